// The channel list and the image list.

#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/MenuFiles.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ChannelView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ImageListView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListCellViews.h"

#include <array>
#include <functional>
#include <optional>

namespace Tavon::Ardenix::Testing {
namespace {

using DataBinding::IChannel;
using DataBinding::IImageListItem;

// One object plays both the channel and the image, so a single set of fields backs either kind of
// list. Its counter lets a test tell "selected once" from "selected twice" or "not told at all",
// which a plain flag would hide.
struct Item : IChannel, IImageListItem {
    std::wstring name() const override { return text; }
    void setName(const std::wstring& newName) override { text = newName; }
    bool isVisible() const override { return visible; }
    // A locked item ignores the wanted value and keeps its old one, as a host does that turns a
    // change down. No error is raised, so the list can learn of the refusal by reading isVisible()
    // again.
    void setVisible(bool wanted) override { visible = locked ? visible : wanted; }
    bool isSelected() const override { return timesSelected > 0; }
    // The argument is not looked at: setSelected(false) counts as well. A test that expects 0 thus
    // also proves that no deselection was reported, and isSelected() stays true until a test sets
    // the count back to 0.
    void setSelected(bool) override { ++timesSelected; }
    Utility::ImageBuffer* icon(int) override { return nullptr; }

    std::wstring text = L"Old";
    bool visible = true;
    bool locked = false;
    int timesSelected = 0;
};

class ItemListTest : public FrameworkTest {
protected:
    // Builds one list element with the id "l" over the host list named "list", which the tests add
    // before they call this. The control type must fit the element name, since the controller and
    // its table are fetched through that type. Further attributes go in as markup at the end of
    // the tag. The grid line colour 4294901760 is 0xFFFF0000, the opaque red that the first test
    // looks for.
    template <class Control>
    TATableView& showList(const std::string& element, const std::string& attributes = {})
    {
        auto& ui = show("<" + element + R"( id="l" width="200" height="150" data-source="list"
            gridline-color="4294901760" )"
            + attributes + "/>");
        return ui.get<Control>("l").controller()->tableView();
    }

    // The eye sits in column 0 of the channel list. Both the dereference and the cast need a row
    // that has a view at the moment; a cell of another type throws std::bad_cast and fails the
    // test.
    static Platform::Button& eyeOf(const TATableView& table, int row)
    {
        return dynamic_cast<TAVisibilityCellView&>(*table.viewAtColumn(0, row)).button();
    }

    // The host lists are given pointers to these, so a test can change an item behind the list's
    // back. GoogleTest builds a new fixture for each test, so the names start as "Old" and the
    // counters at 0.
    std::array<Item, 3> items;
};

TEST_F(ItemListTest, AClickSelectsAChannelAndARefusedEyeSpringsBack)
{
    auto& list = host.addList<IChannel*>("list", {{&items[0]}, {&items[1]}, {&items[2]}});
    auto& table = showList<Framework::Cocoa::ChannelView>("channelview", R"(separator-color="4278190335")");
    ASSERT_EQ(table.numberOfRows(), 3);
    // Half a point above the row's lower edge lies the middle of its last point, where the grid
    // line is drawn.
    EXPECT_EQ(user.pixel({table, {100, table.rectOfRow(0).maxY() - 0.5}}), Platform::Color::redColor());
    // The line between the eye and the icon.
    EXPECT_EQ(user.pixel({table, {18.5, table.rectOfRow(1).midY()}}), Platform::Color::blueColor());

    // Column 2 holds the channel's name. The count must be exactly 1, so a click that reported its
    // selection twice would fail here.
    user.click(*table.viewAtColumn(2, 1));
    EXPECT_EQ(items[1].timesSelected, 1);

    // Both eyes start switched on and are clicked once. Item 0 accepts and goes dark; item 2
    // refuses, so its button, which the click had switched off, has to come back on to match the
    // item.
    items[2].locked = true;
    user.click(eyeOf(table, 0));
    user.click(eyeOf(table, 2));
    EXPECT_FALSE(items[0].visible);
    EXPECT_FALSE(eyeOf(table, 0).isOn());
    EXPECT_TRUE(eyeOf(table, 2).isOn());

    // Writing the field directly tells the list nothing. The eye follows after the notice that the
    // "visibility" property changed, which makes the list read the items again.
    items[0].visible = true;
    list.notifyPropertyChanged("visibility");
    EXPECT_TRUE(eyeOf(table, 0).isOn());

    // Row 1 was selected for item 1, which the new contents lack, so no row is selected
    // afterwards.
    list.setItems({{&items[2]}, {&items[0]}});
    EXPECT_EQ(table.selectedRow(), -1);
    // Item 1 is left out because it was clicked above. For the other two the sum shows that
    // neither the clicks on their eyes nor the new contents counted as a selection.
    EXPECT_EQ(items[0].timesSelected + items[2].timesSelected, 0);
}

TEST_F(ItemListTest, TheSelectedChannelsNameTakesTheSelectedTextColour)
{
    auto& list = host.addList<IChannel*>("list", {{&items[0]}, {&items[1]}});
    // These colours carry no alpha byte: 16711680 is 0xFF0000 and 65280 is 0x00FF00. They still
    // have to come out as opaque red and green.
    auto& table = showList<Framework::Cocoa::ChannelView>(
        "channelview", R"(regular-text-color="16711680" selected-item-text-color="65280")");
    // Fetches the cell anew at each call, so that it reads the view the row has now and not one
    // kept from before a selection change.
    const auto nameColour = [&](int row) {
        return dynamic_cast<TAChannelDetailCellView&>(*table.viewAtColumn(2, row)).textField().textColor();
    };
    EXPECT_EQ(nameColour(0), Platform::Color::redColor());

    // The selection first comes from the host and then, below, from a click. Both ways must
    // recolour two rows: the one that gains the selection and the one that loses it.
    list.setSelectedIndex(1);
    user.settle();
    EXPECT_EQ(nameColour(1), Platform::Color::greenColor());
    EXPECT_EQ(nameColour(0), Platform::Color::redColor());
    user.click(*table.viewAtColumn(2, 0));
    EXPECT_EQ(nameColour(0), Platform::Color::greenColor());
    EXPECT_EQ(nameColour(1), Platform::Color::redColor());
}

TEST_F(ItemListTest, AChannelIsRenamedInTheListAlone)
{
    auto& list = host.addList<IChannel*>("list", {{&items[0]}});
    auto& table = showList<Framework::Cocoa::ChannelView>("channelview");
    auto& cell = dynamic_cast<TAChannelDetailCellView&>(*table.viewAtColumn(2, 0));
    // Clicks alone do not open a channel's name, as a later test shows, so the field is made
    // editable by hand to reach the rename at all.
    cell.textField().setEditable(true);

    // With the row selected beforehand a single click opens the name. On an unselected row the
    // first click goes to the selection.
    list.setSelectedIndex(0);
    user.click(cell);
    // Command-A selects the whole old name, so that the typed text replaces it and is not added to
    // it.
    user.pressKey(u'a', Platform::kCommandKeyMask);
    user.type("New");
    user.pressKey(Platform::KeyCharacter::Return);
    // The reload makes the table ask for its contents again. The new name has to survive this
    // although the item still says "Old", so the list must be keeping the name itself.
    table.reloadData();
    user.settle();
    EXPECT_EQ(dynamic_cast<TAChannelDetailCellView&>(*table.viewAtColumn(2, 0)).textField().stringValue(), "New");
    EXPECT_EQ(items[0].text, L"Old");
}

TEST_F(ItemListTest, AnImageIsRenamedAndStaysSelectedThroughARefill)
{
    auto& list = host.addList<IImageListItem*>("list", {{&items[0]}, {&items[1]}});
    // An image list has its name in column 1, where a channel list has it in column 2.
    auto& table = showList<Framework::Cocoa::ImageListView>("imagelistview");
    list.setSelectedIndex(1);

    user.click(*table.viewAtColumn(1, 1));
    user.pressKey(u'a', Platform::kCommandKeyMask);
    user.type("New");
    user.pressKey(Platform::KeyCharacter::Return);
    // Unlike a channel's name, this one goes through to the item by setName().
    EXPECT_EQ(items[1].text, L"New");
    // An empty name goes to the host too, which decides what becomes of it.
    user.click(*table.viewAtColumn(1, 1));
    user.pressKey(u'a', Platform::kCommandKeyMask);
    user.pressKey(Platform::KeyCharacter::Backspace);
    user.pressKey(Platform::KeyCharacter::Return);
    EXPECT_EQ(items[1].text, L"");

    // Item 1 is again at index 1 of the longer list, and its row remains selected.
    list.setItems({{&items[0]}, {&items[1]}, {&items[2]}});
    EXPECT_EQ(table.selectedRow(), 1);

    // Three ways to name no row: -1 as an unsigned 32-bit value, the index just past the last of
    // three items, and the list's own constant. Row 1 is selected anew before each of them;
    // otherwise the second and third pass would find the -1 left by the one before.
    for (const std::size_t none : {std::size_t{0xFFFFFFFF}, std::size_t{3}, list.kNoSelection}) {
        list.setSelectedIndex(1);
        list.setSelectedIndex(none);
        EXPECT_EQ(table.selectedRow(), -1);
    }
    EXPECT_EQ(items[0].timesSelected + items[2].timesSelected, 0);
}

// What the host selects is shown, and not told back to the host as the user's choice; a click still is told.
TEST_F(ItemListTest, TheHostsOwnSelectionIsShownAndNotEchoedBackToIt)
{
    // Both lists show the same three items, so a selection in either one raises the same counters.
    // That is why the loop below sets them to 0 before it turns to the next list.
    auto& channels = host.addList<IChannel*>("channels", {{&items[0]}, {&items[1]}, {&items[2]}});
    auto& images = host.addList<IImageListItem*>("images", {{&items[0]}, {&items[1]}, {&items[2]}});
    auto& ui = show(R"(<container><channelview id="c" width="200" height="150" data-source="channels"/>
        <imagelistview id="i" width="200" height="150" data-source="images"/></container>)");
    // The two host lists and the two controls have different types. The closure and the table
    // reference hide that, so one loop body can test both; what differs otherwise is the column of
    // the name.
    const struct {
        const char* list;
        TATableView& table;
        std::function<void(std::size_t)> select;
        int nameColumn;
    } lists[] = {
        {"channels", ui.get<Framework::Cocoa::ChannelView>("c").controller()->tableView(),
            [&](std::size_t index) { channels.setSelectedIndex(index); }, 2},
        {"images", ui.get<Framework::Cocoa::ImageListView>("i").controller()->tableView(),
            [&](std::size_t index) { images.setSelectedIndex(index); }, 1},
    };
    for (const auto& each : lists) {
        SCOPED_TRACE(each.list);
        for (Item& item : items)
            item.timesSelected = 0;
        // The order 1, 2, 0 changes the selection at each step and ends on row 0. The click on row
        // 2 that follows is then a real change, which the item must hear of once.
        for (const std::size_t index : {std::size_t{1}, std::size_t{2}, std::size_t{0}}) {
            each.select(index);
            EXPECT_EQ(each.table.selectedRow(), static_cast<int>(index));
        }
        EXPECT_EQ(items[0].timesSelected + items[1].timesSelected + items[2].timesSelected, 0);

        user.click(*each.table.viewAtColumn(each.nameColumn, 2));
        EXPECT_EQ(items[2].timesSelected, 1);
    }
}

// Each list names its colours in its own words; either draws rows of 32 over its themed background, from the start
// colour at the top to the end colour at the bottom, and its selected row in the gradient of its selection colours.
TEST_F(ItemListTest, BothListsDrawTheirThemeBehindRowsOf32AndTheSelectionInItsGradient)
{
    auto& channels = host.addList<IChannel*>("channels", {{&items[0]}, {&items[1]}});
    auto& images = host.addList<IImageListItem*>("images", {{&items[0]}, {&items[1]}});
    // Red to blue behind the rows, green to black over the selection, blue names and red selected ones.
    const struct {
        // The table is found by a function and not held as a reference, because the markup is not
        // shown until the loop runs. Both elements can then use the same id "l".
        const char* list;
        std::string markup;
        std::function<TATableView&(LoadedUI&)> table;
        std::function<void(std::size_t)> select;
        int nameColumn;
    } lists[] = {
        {"channels", R"(<channelview id="l" width="200" height="150" data-source="channels"
            background-start-color="4294901760" background-end-color="4278190335"
            selected-item-highlight-start-color="4278255360" selected-item-highlight-end-color="4278190080"
            regular-text-color="4278190335" selected-item-text-color="4294901760"/>)",
            [](LoadedUI& ui) -> TATableView& {
                return ui.get<Framework::Cocoa::ChannelView>("l").controller()->tableView();
            },
            [&](std::size_t index) { channels.setSelectedIndex(index); }, 2},
        {"images", R"(<imagelistview id="l" width="200" height="150" data-source="images"
            active-background-start-color="4294901760" active-background-end-color="4278190335"
            selected-background-start-color="4278255360" selected-background-end-color="4278190080"
            active-text-color="4278190335" selected-text-color="4294901760"/>)",
            [](LoadedUI& ui) -> TATableView& {
                return ui.get<Framework::Cocoa::ImageListView>("l").controller()->tableView();
            },
            [&](std::size_t index) { images.setSelectedIndex(index); }, 1},
    };
    for (const auto& each : lists) {
        SCOPED_TRACE(each.list);
        TATableView& table = each.table(show(each.markup));
        ASSERT_EQ(table.numberOfRows(), 2);
        // Rows of 32 with the spacing between them.
        const double spacing = table.intercellSpacing().height;
        // The row's rectangle takes in the spacing, so the expected height is worked out from the
        // table's own value. The first row starts at the very top, with no margin.
        EXPECT_EQ(table.rectOfRow(0), Platform::Rect(0, 0, table.frame().width(), 32 + spacing));
        EXPECT_EQ(table.rectOfRow(1).height(), 32 + spacing);

        // Four points in from the right edge the samples meet the background and not the short
        // names.
        const double right = table.frame().width() - 4;
        // Just below the last of two rows lies about 64 of the 150 points down, in the upper half,
        // so red must still outweigh blue. The second sample, one point above the lower edge, must
        // be mostly blue. Comparing the channels avoids fixing exact shades.
        const Platform::Color high = user.pixel({table, {right, table.rectOfRow(1).maxY() + 1}});
        const Platform::Color low = user.pixel({table, {right, table.visibleRect().maxY() - 1}});
        EXPECT_GT(high.red(), high.blue());
        EXPECT_GT(low.blue(), low.red());

        each.select(1);
        user.settle();
        const Platform::Rect row = table.rectOfRow(1);
        // If the green falls evenly over 32 points, half a point down it is still about 0.98, well
        // over the 0.9 asked for. The lower sample stays 2.5 points off the edge because the
        // rectangle includes the spacing under the row.
        const Platform::Color top = user.pixel({table, {right, row.minY() + 0.5}});
        const Platform::Color bottom = user.pixel({table, {right, row.maxY() - 2.5}});
        EXPECT_GT(top.green(), 0.9);
        EXPECT_LT(bottom.green(), 0.2);
        EXPECT_LT(std::max(top.red(), top.blue()), 0.1);

        const auto nameColour = [&](int index) {
            return dynamic_cast<TAChannelDetailCellView&>(*table.viewAtColumn(each.nameColumn, index))
                .textField()
                .textColor();
        };
        EXPECT_EQ(nameColour(0), Platform::Color::blueColor());
        EXPECT_EQ(nameColour(1), Platform::Color::redColor());
    }
}

// The element's menu opens over the rows of either list, also for a list that the element made disabled and that was
// enabled later.
TEST_F(ItemListTest, ARightClickOnARowOpensTheListsMenu)
{
    // The menu must be written before the element is shown, as the element refers to it by the
    // name "M".
    writeMenuFiles(uiFiles, "M", "<item guidRef='Tidy'/>");
    host.addList<IChannel*>("channels", {{&items[0]}, {&items[1]}});
    host.addList<IImageListItem*>("images", {{&items[0]}, {&items[1]}});
    for (const std::string element : {"channelview", "imagelistview"}) {
        for (const std::string enabled : {"true", "false"}) {
            SCOPED_TRACE(element + " enabled=" + enabled);
            auto& ui = show("<" + element + R"( id="l" width="200" height="150" data-source=")"
                + (element == "channelview" ? "channels" : "images") + R"(" menu="M" enabled=")" + enabled + R"("/>)");
            // The common base is enough to enable either list, so the kind matters again just for
            // finding the table.
            auto& list = ui.get<Framework::ItemListView>("l");
            list.enable();
            const TATableView& table = element == "channelview"
                ? ui.get<Framework::Cocoa::ChannelView>("l").controller()->tableView()
                : ui.get<Framework::Cocoa::ImageListView>("l").controller()->tableView();
            // The expectation on the menu's items sits inside the callback. If no menu opened, it
            // would not run and nothing would fail, so the count is what proves that one menu came
            // up.
            int menus = 0;
            // Set up before the right click, since it has to act while the menu is open, and it
            // closes the menu again.
            user.meanwhile([&] {
                ++menus;
                EXPECT_EQ(openMenuItems(), std::vector<std::string>{"Tidy"});
                dismissMenu();
            });
            // Taking the last column from the table's own count lets one line serve both kinds of
            // list.
            user.rightClick(*table.viewAtColumn(table.numberOfColumns() - 1, 1));
            EXPECT_EQ(menus, 1);
        }
    }
}

// No click on a channel's name edits it, however often it comes; the host keeps the names of its channels.
TEST_F(ItemListTest, AChannelsNameIsNotEditedByClicks)
{
    host.addList<IChannel*>("list", {{&items[0]}});
    auto& table = showList<Framework::Cocoa::ChannelView>("channelview");
    auto& name = dynamic_cast<TAChannelDetailCellView&>(*table.viewAtColumn(2, 0)).textField();
    user.click(name);
    user.click(name);
    user.doubleClick(name);
    // Two single clicks and a double click cover the ways in which a second click on a selected
    // row could open an edit.
    EXPECT_FALSE(name.currentEditor());
    // Nor does the table itself take the keyboard.
    EXPECT_NE(table.window()->firstResponder(), &table);
    // Typed with no edit open, the letters must reach neither the item nor the cell. Both are
    // checked because a list can show a name that its item does not have, as in the rename test
    // above.
    user.type("New\n");
    EXPECT_EQ(items[0].text, L"Old");
    EXPECT_EQ(name.stringValue(), "Old");
}

TEST_F(ItemListTest, ScrollBarsTakeTheTraitsColoursUnlessTheElementGivesItsOwn)
{
    // The trait is given as 0x123456 and read back as 0xFF123456, made opaque. The image list's
    // own knob-color, 0xFF0000FF, wins over it. No border colour is set here, so the last line
    // checks the default.
    host.setTraitColor(Utility::Trait::ScrollerKnobColor, Utility::Color::FromPixel(0x123456));
    auto& ui = show(R"(<container><channelview id="a"/><imagelistview id="b" knob-color="4278190335"/></container>)");
    EXPECT_EQ(ui.get<Framework::ChannelView>("a").getScrollerKnobColor(), 0xFF123456U);
    EXPECT_EQ(ui.get<Framework::ImageListView>("b").getScrollerKnobColor(), 0xFF0000FFU);
    EXPECT_EQ(ui.get<Framework::ChannelView>("a").getScrollerBorderColor(), 0xFF909090U);
}

TEST_F(ItemListTest, OnlyTheRowsInViewHaveViews)
{
    // A thousand rows share one item, as just their number matters here.
    host.addList<IChannel*>("list").setItems({1000, {&items[0]}});
    auto& table = showList<Framework::Cocoa::ChannelView>("channelview");

    table.scrollRectToVisible(table.rectOfRow(700));
    user.settle();
    EXPECT_NE(table.viewAtColumn(2, 700), nullptr);
    // Rows are at least 32 high and the list is 150, so at most six can touch the visible part:
    // parts of two at the ends and four whole ones between them.
    EXPECT_LE(table.subviews().size(), 6U);
}

TEST_F(ItemListTest, ReturnEndsAnImagesRenameSoThatNoEditOutlivesItsImage)
{
    // Held in an optional so that the test can destroy the item at a chosen moment while the
    // others live on.
    std::optional<Item> closed{std::in_place};
    auto& list = host.addList<IImageListItem*>("list", {{&*closed}, {&items[1]}});
    auto& table = showList<Framework::Cocoa::ImageListView>("imagelistview");
    // Looks the field up at each call, because the row may have another cell after the list is
    // refilled.
    const auto name = [&](int row) -> Platform::TextField& {
        return dynamic_cast<TAImageListDetailCellView&>(*table.viewAtColumn(1, row)).textField();
    };
    list.setSelectedIndex(0);
    user.click(name(0));
    // No Command-A is needed: the name becomes "New", so typing into a freshly opened edit
    // replaced the old text.
    user.type("New\n");
    EXPECT_EQ(closed->text, L"New");
    EXPECT_FALSE(name(0).currentEditor());

    // An edit under way when the host replaces its list reaches neither the image that went nor the one in its row.
    user.click(name(0));
    // There is no Return, so the edit is still open when row 0 passes from one image to the other.
    // Had the text been taken late, "Mid" would land in items[1].
    user.type("Mid");
    list.setItems({{&items[1]}});
    user.settle();
    EXPECT_FALSE(name(0).currentEditor());
    EXPECT_EQ(items[1].text, L"Old");

    // The host lets an image go that the window, closing later, must not end an edit on.
    list.setItems({{&*closed}});
    user.settle();
    user.click(name(0));
    user.type("Last\n");
    // The list still holds a pointer to this item when it is destroyed. Return has ended the edit
    // before that; one left open would be ended as the window closes and would write its name
    // through the dead pointer.
    closed.reset();
    restart();
}

// The lists refuse the keyboard: Tab passes their rows by, so that it opens no name for the next letters to replace.
// A name is still renamed where it is clicked.
TEST_F(ItemListTest, TabPassesTheRowsByAndOpensNoNameForTheNextLettersToReplace)
{
    host.addList<IImageListItem*>("list", {{&items[0]}, {&items[1]}});
    auto& ui = show(R"(<container flow="vertical"><list id="box" width="160" height="60" items="Oil;Ink"/>
        <imagelistview id="l" width="200" height="100" data-source="list"/></container>)");
    auto& box = ui.view<Platform::TableView>("box");
    auto& table = ui.get<Framework::Cocoa::ImageListView>("l").controller()->tableView();
    auto& name = dynamic_cast<TAImageListDetailCellView&>(*table.viewAtColumn(1, 0)).textField();
    Platform::Window& window = *box.window();

    // Both directions start from the plain list and must come back to it. A stop at the image
    // list's rows would show as another first responder, and the letters typed next would
    // overwrite a name.
    for (const bool forwards : {true, false}) {
        window.makeFirstResponder(&box);
        user.pressKey(Platform::KeyCharacter::Tab, forwards ? 0 : Platform::kShiftKeyMask);
        EXPECT_EQ(window.firstResponder(), &box) << (forwards ? "Tab" : "Shift-Tab");
        user.type("Xy");
        EXPECT_FALSE(name.currentEditor());
        EXPECT_EQ(items[0].text, L"Old");
    }

    // The first click selects the row and the second opens its name.
    user.click(name);
    user.click(name);
    ASSERT_TRUE(name.currentEditor());
    user.type("New");
    // From an edit Tab goes on, and the name is taken.
    user.pressKey(Platform::KeyCharacter::Tab);
    EXPECT_EQ(window.firstResponder(), &box);
    EXPECT_EQ(items[0].text, L"New");
}

} // namespace
} // namespace Tavon::Ardenix::Testing
