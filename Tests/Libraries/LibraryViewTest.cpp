// A library's view: its items, the selection that it shares with the host, its display modes and its colours.

#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_RecentItemView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemView.h"

#include <functional>

namespace Tavon::Ardenix::Testing {
namespace {

using Adapter = Framework::Cocoa::LibraryView;

class LibraryViewTest : public FrameworkTest {
protected:
    Adapter& showLibrary(const std::string& attributes = {}, const std::string& place = R"(x="0" y="0")")
    {
        auto& ui = show(R"(<libraryview id="lib" width="200" height="150" data-source="papers" )" + place + " "
            + attributes + "/>");
        return ui.get<Adapter>("lib");
    }

    static TALibraryView& viewOf(Adapter& library) { return library.controller()->libraryView(); }

    /// The item view of the row, once it is in sight.
    static TALibraryImageView& itemView(Adapter& library, int row)
    {
        TALibraryView& view = viewOf(library);
        view.layoutSubtreeIfNeeded();
        auto* item = dynamic_cast<TALibraryImageView*>(view.viewAtIndex(row));
        if (!item)
            throw std::runtime_error("no view for row " + std::to_string(row));
        return *item;
    }

    static std::vector<std::string> shownIds(Adapter& library)
    {
        std::vector<std::string> ids;
        for (const auto& item : library.controller()->libraryContent())
            ids.push_back(item->UUID().utf8());
        return ids;
    }

    /// A right click chooses quietly; a left click on that item then chooses it aloud, once. A selection that the
    /// host made is no quiet choice of the user's.
    void expectAQuietChoiceToBeMadeAloudByALeftClick(
        const std::string& attributes, const std::function<void(int)>& hostSelects)
    {
        int events = 0;
        host.addResponder("picked", [&] { ++events; });
        Adapter& library = showLibrary(R"(on-user-left-clicked-something="picked" )" + attributes);

        user.rightClick(itemView(library, 1));
        EXPECT_EQ(library.getSelectedIndex(false), 1);
        EXPECT_EQ(events, 0);
        user.click(itemView(library, 1));
        EXPECT_EQ(events, 1);
        user.click(itemView(library, 1));
        EXPECT_EQ(events, 1);

        user.rightClick(itemView(library, 2));
        user.click(itemView(library, 3));
        user.click(itemView(library, 2));
        EXPECT_EQ(events, 3);

        user.rightClick(itemView(library, 4));
        hostSelects(0);
        user.click(itemView(library, 0));
        EXPECT_EQ(events, 3);
    }

    Example::Library& papers = host.addLibrary(L"Papers", L"paper", "papers", 5);
};

TEST_F(LibraryViewTest, RowsCountTheVisibleItemsOnly)
{
    papers.setVisible(L"papers2", false);
    papers.items()->setSelectedIndex(2);
    Adapter& library = showLibrary();
    EXPECT_EQ(shownIds(library), (std::vector<std::string>{"papers1", "papers3", "papers4", "papers5"}));
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{1});
    EXPECT_TRUE(itemView(library, 1).isSelected());
    // The selected item's border, in the theme's colour when no trait gives one.
    const Platform::Color border = user.pixel({itemView(library, 1), {0.5, 18}});
    EXPECT_NEAR(border.red(), 0xB8 / 255.0, 0.02);
    EXPECT_NEAR(border.green(), 0xEA / 255.0, 0.02);
    EXPECT_NEAR(border.blue(), 0x4C / 255.0, 0.02);

    user.click(itemView(library, 2));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 3U);
    EXPECT_EQ(library.getVisibleIndex(), 2);

    // A hidden item that the host selects shows no selection.
    papers.items()->setSelectedIndex(1);
    EXPECT_EQ(library.getVisibleIndex(), -1);
    EXPECT_EQ(library.getSelectedIndex(false), 1);
    EXPECT_TRUE(viewOf(library).collectionView()->selectionIndexes().empty());
}

TEST_F(LibraryViewTest, ArrowKeysChooseAsClicksDo)
{
    Example::Library& many = host.addLibrary(L"Brushes", L"brush", "many", 12);
    int events = 0;
    host.addResponder("picked", [&] { ++events; });
    auto& library = show(R"(<libraryview id="lib" width="200" height="150" data-source="many"
        on-user-left-clicked-something="picked"/>)")
                        .get<Adapter>("lib");
    const Platform::CollectionView& grid = *viewOf(library).collectionView();
    int columns = 1;
    while (columns < grid.numberOfItems() && grid.frameForItemAtIndex(columns).y() == grid.frameForItemAtIndex(0).y())
        ++columns;
    ASSERT_LT(columns, grid.numberOfItems()) << "more than one row";

    user.click(itemView(library, 0));
    const struct {
        char16_t key;
        std::size_t chosen;
    } steps[] = {{Platform::KeyCharacter::RightArrow, 1}, {Platform::KeyCharacter::LeftArrow, 0},
        {Platform::KeyCharacter::LeftArrow, 0}, {Platform::KeyCharacter::DownArrow, std::size_t(columns)},
        {Platform::KeyCharacter::UpArrow, 0}, {Platform::KeyCharacter::End, 11}, {Platform::KeyCharacter::Home, 0}};
    int choices = 1;
    for (const auto& step : steps) {
        const std::size_t before = many.items()->getSelectedIndex();
        user.pressKey(step.key);
        EXPECT_EQ(many.items()->getSelectedIndex(), step.chosen) << static_cast<int>(step.key);
        choices += step.chosen != before ? 1 : 0;
        EXPECT_EQ(events, choices) << static_cast<int>(step.key);
    }

    // After an item chosen quietly by a right click, a key's choice is heard as a click's is.
    user.rightClick(itemView(library, 3));
    EXPECT_EQ(events, choices);
    user.pressKey(Platform::KeyCharacter::RightArrow);
    EXPECT_EQ(many.items()->getSelectedIndex(), 4U);
    EXPECT_EQ(events, choices + 1);
}

TEST_F(LibraryViewTest, AHostThatKeepsTheSelectionAsAnIdHearsOfEachNewChoice)
{
    auto& selection = host.addSource("brush", L"");
    for (const auto* id : {L"papers1", L"papers2", L"papers3"})
        host.setLibraryOfItem(id, L"Papers");
    std::vector<std::wstring> chosen;
    int nullArguments = 0;
    host.addResponder("picked", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        if (const auto* choice = dynamic_cast<const DataBinding::SelectItemChangedArguments*>(arguments))
            chosen.push_back(choice->item->uniqueId());
        else
            ++nullArguments;
    });
    Adapter& library = showLibrary(R"(library-name="Papers" overrideSelectionChanged="data-source:brush;"
        on-user-left-clicked-something="picked")");

    user.click(itemView(library, 2));
    EXPECT_EQ(selection.getValue(), L"papers3");
    EXPECT_EQ(chosen, std::vector<std::wstring>{L"papers3"});
    EXPECT_EQ(papers.items()->getSelectedIndex(), DataBinding::IListDataSource::kNoSelection);

    // The same item again changes nothing, unless the library reselects.
    user.click(itemView(library, 2));
    EXPECT_EQ(chosen.size() + nullArguments, 1U);
    library.setForceReselect(true);
    std::vector<std::wstring> written;
    struct Recorder : DataBinding::IDataListener {
        std::vector<std::wstring>* values;
        void onSourceChanged(const DataBinding::IDataSource* source) override
        {
            values->push_back(dynamic_cast<const DataBinding::DataSource<std::wstring>*>(source)->getValue());
        }
    } recorder;
    recorder.values = &written;
    selection.registerForChangeNotifications(&recorder, false);
    user.click(itemView(library, 2));
    EXPECT_EQ(written, (std::vector<std::wstring>{L"", L"papers3"}));
    EXPECT_EQ(nullArguments, 1);
    selection.unregisterForChangeNotifications(&recorder);

    // An id that the host places in another library shows no selection here.
    selection = L"papers4";
    EXPECT_TRUE(viewOf(library).collectionView()->selectionIndexes().empty());
    selection = L"papers1";
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{0});
}

TEST_F(LibraryViewTest, AReselectOfTheListsItemSetsTheListAgainAndTellsNoResponder)
{
    int events = 0;
    host.addResponder("picked", [&] { ++events; });
    Adapter& library = showLibrary(R"(force-reselect="true" on-user-left-clicked-something="picked")");
    papers.items()->setSelectedIndex(1);
    struct Recorder : DataBinding::IDataListener {
        std::vector<std::size_t> selected;
        void onSourceChanged(const DataBinding::IDataSource* source) override
        {
            selected.push_back(dynamic_cast<const DataBinding::IListDataSource*>(source)->getSelectedIndex());
        }
    } recorder;
    papers.items()->registerForChangeNotifications(&recorder, false);

    user.click(itemView(library, 1));
    EXPECT_EQ(recorder.selected, (std::vector<std::size_t>{DataBinding::IListDataSource::kNoSelection, 1}));
    EXPECT_EQ(events, 0);
    user.click(itemView(library, 2));
    EXPECT_EQ(recorder.selected.back(), 2U);
    EXPECT_EQ(events, 1);
    papers.items()->unregisterForChangeNotifications(&recorder);
}

TEST_F(LibraryViewTest, ALibraryWithoutANameShowsTheHostsSelectionWhereverTheHostPlacesIt)
{
    auto& selection = host.addSource("brush", L"papers2");
    host.setLibraryOfItem(L"papers2", L"Elsewhere");
    host.setLibraryOfItem(L"papers4", L"Papers");
    Adapter& library = showLibrary(R"(overrideSelectionChanged="data-source:brush;")");
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{1});
    selection = L"papers4";
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{3});
}

TEST_F(LibraryViewTest, TheLibrarysMenuOpensOverEachItem)
{
    const auto write = [this](const char* file, const std::string& section, const std::string& content) {
        uiFiles.write(file, "<uiConfig><" + section + ">" + content + "</" + section + "></uiConfig>");
    };
    write("CommandBars.xml", "commandBars",
        "<commandBarData type='menu' guid='M'><item guidRef='Tidy'/></commandBarData>");
    write("ItemData.xml", "items", "");
    write("Framework/ItemData.xml", "items", "");
    write("ShortcutKeyTable.xml", "shortcutKeyTables", "");
    Adapter& library = showLibrary(R"(menu="M")");
    for (const int row : {0, 4}) {
        user.meanwhile([] {
            EXPECT_EQ(openMenuItems(), std::vector<std::string>{"Tidy"});
            dismissMenu();
        });
        user.rightClick(itemView(library, row));
        EXPECT_EQ(papers.items()->getSelectedIndex(), static_cast<std::size_t>(row));
    }

    // Disabled, neither an item nor the view around the items opens it: a menu would block with nothing planned.
    library.disable();
    user.rightClick(itemView(library, 1));
    user.rightClick(Spot(viewOf(library), {190, 140}));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 4U);
}

TEST_F(LibraryViewTest, ARightClickSelectsQuietlyAndADoubleOrCommandClickGoesToTheItem)
{
    int events = 0;
    host.addResponder("picked", [&] { ++events; });
    Adapter& library = showLibrary(R"(on-user-left-clicked-something="picked")");
    auto* first = papers.findItem(L"papers1");
    auto* second = papers.findItem(L"papers2");

    user.rightClick(itemView(library, 1));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 1U);
    EXPECT_EQ(events, 0);
    user.click(itemView(library, 0));
    EXPECT_EQ(events, 1);

    user.doubleClick(itemView(library, 1));
    EXPECT_EQ(second->doubleClicks, 1);
    EXPECT_EQ(papers.items()->getSelectedIndex(), 1U);

    // A command click that the host claims still selects on release; one it leaves selects too.
    first->claimsCommandClick = true;
    user.click(itemView(library, 0), Platform::kCommandKeyMask);
    EXPECT_EQ(first->commandClicks, 1);
    EXPECT_EQ(papers.items()->getSelectedIndex(), 0U);

    library.disable();
    user.click(itemView(library, 1));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 0U);
}

TEST_F(LibraryViewTest, ALeftClickOnTheItemThatARightClickSelectedFiresTheEvent)
{
    expectAQuietChoiceToBeMadeAloudByALeftClick({}, [&](int index) { papers.items()->setSelectedIndex(index); });
}

TEST_F(LibraryViewTest, ALeftClickOnTheItemThatARightClickSelectedFiresTheEventWhereTheHostKeepsAnId)
{
    auto& selection = host.addSource("brush", L"");
    expectAQuietChoiceToBeMadeAloudByALeftClick(R"(overrideSelectionChanged="data-source:brush;")",
        [&](int index) { selection = L"papers" + std::to_wstring(index + 1); });
}

TEST_F(LibraryViewTest, AClickIntoAnInactiveWindowChoosesAtOnce)
{
    Adapter& library = showLibrary();
    const auto other = std::make_shared<Platform::Window>(
        Platform::Rect(1200, 600, 200, 100), Platform::Window::Titled | Platform::Window::Closable);
    other->makeKeyAndOrderFront();
    ASSERT_FALSE(itemView(library, 3).window()->isKeyWindow());

    user.click(itemView(library, 3));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 3U);
    other->close();
}

TEST_F(LibraryViewTest, TheHoveredItemIsReportedOnlyWithAHoverHandler)
{
    std::vector<std::wstring> hovered;
    host.addResponder("preview", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        if (const auto* item = dynamic_cast<const Framework::LibraryItemPreviewEventArgs*>(arguments))
            hovered.push_back(item->itemId());
    });
    Adapter& quiet = showLibrary();
    user.hover(itemView(quiet, 1));
    EXPECT_TRUE(hovered.empty());
    EXPECT_EQ(itemView(quiet, 1).hoverTrackingArea(), nullptr);

    Adapter& library = showLibrary(R"(onHover="preview")");
    user.hover(itemView(library, 0));
    user.hover(itemView(library, 3));
    ASSERT_FALSE(hovered.empty());
    EXPECT_EQ(hovered.front(), L"papers1");
    EXPECT_EQ(hovered.back(), L"papers4");
}

TEST_F(LibraryViewTest, ADropBeforeOrAfterAnIconIsMarkedAlongItsLeftOrRightEdge)
{
    Adapter& library = showLibrary();
    TALibraryImageView& target = itemView(library, 2);
    const Platform::Color focus = Platform::Color::keyboardFocusIndicatorColor();
    const double width = target.bounds().width();
    const double middle = target.bounds().height() / 2;
    const auto marked = [&](double x) { return isNear(user.pixel({target, {x, middle}}), focus); };

    // A bar four wide along the edge that the drop goes to.
    target.setInsertionPoint(TALibraryView::kInsertBefore);
    EXPECT_TRUE(marked(0.5) && marked(3.5));
    EXPECT_FALSE(marked(4.5) || marked(width - 0.5));
    target.setInsertionPoint(TALibraryView::kInsertAfter);
    EXPECT_TRUE(marked(width - 0.5) && marked(width - 3.5));
    EXPECT_FALSE(marked(width - 4.5) || marked(0.5));
    target.setInsertionPoint(TALibraryView::kNoInsertion);
    EXPECT_FALSE(marked(0.5) || marked(width - 0.5));
}

TEST_F(LibraryViewTest, TheDisplayModeSetsTheSizeOfTheItems)
{
    using DataBinding::LibraryDisplayMode::DisplayParams;
    auto& mode = host.addSource<DisplayParams>("mode", {.mode = DataBinding::LibraryDisplayMode::LargeIcons});
    Adapter& library = showLibrary(R"(display-mode="data-source:mode")");
    const auto& grid = *viewOf(library).collectionView();
    EXPECT_EQ(grid.frameForItemAtIndex(0).size, Platform::Size(68, 68));

    const struct {
        DataBinding::LibraryDisplayMode::Mode mode;
        Platform::Size item;
        bool listMode;
    } cases[] = {
        {DataBinding::LibraryDisplayMode::List, {200, 20}, true},
        {DataBinding::LibraryDisplayMode::Stroke, {193, 56}, false},
        {DataBinding::LibraryDisplayMode::SmallIcons, {20, 20}, false},
        {DataBinding::LibraryDisplayMode::MediumIcons, {36, 36}, false},
        {DataBinding::LibraryDisplayMode::Unspecified, {20, 20}, false},
    };
    for (const auto& each : cases) {
        mode = DisplayParams{.mode = each.mode};
        viewOf(library).layoutSubtreeIfNeeded();
        EXPECT_EQ(grid.frameForItemAtIndex(1).size, each.item) << each.mode;
        EXPECT_EQ(viewOf(library).isListMode(), each.listMode) << each.mode;
    }

    // A keyword that is none of the modes shows small icons.
    Adapter& unknown = showLibrary(R"(display-mode="huge")");
    EXPECT_EQ(viewOf(unknown).collectionView()->frameForItemAtIndex(0).size, Platform::Size(20, 20));
}

TEST_F(LibraryViewTest, TheKindOfLibraryChoosesItsColours)
{
    host.setTraitColor(Utility::Trait::ColorSetsLibraryBackgroundColor, Utility::Color::FromPixel(0x00112233));
    host.setDefault("library-selected-item-thickness", "2.5");
    auto& bound = host.addSource<unsigned int>("text", 0xFF00FF00);
    const struct {
        const char* type;
        unsigned int background;
    } cases[] = {
        {"paper", 0xFFEDEDED},
        {"colors", 0xFF112233},
        // The kinds that have colours of their own are told apart by case.
        {"Colors", 0xFFEDEDED},
        // Brush libraries fall back to a background that is transparent.
        {"brush-categories", 0x00EDEDED},
        {"", 0xFFEDEDED},
    };
    for (const auto& each : cases) {
        Adapter& library =
            showLibrary(std::string(R"(library-type=")") + each.type + R"(" text-color="data-source:text")");
        EXPECT_EQ(library.colors().background, each.background) << each.type;
        EXPECT_EQ(library.colors().itemBorderStart, 0xFFB8EA4CU) << each.type;
        EXPECT_FLOAT_EQ(library.getSelectedItemThickness(), 2.5f);
    }
    // The theme's colour goes into the host's source that the attribute is bound to.
    EXPECT_EQ(bound.getValue(), 0xFF000000U);
}

TEST_F(LibraryViewTest, TheHeaderShowsTheNameAboveTheItemsWhereverTheViewStands)
{
    Adapter& library = showLibrary(R"(library-name="Papers")", R"(x="30" y="40")");
    TALibraryView& view = viewOf(library);
    EXPECT_FALSE(view.titleView()->isHidden());
    EXPECT_EQ(view.titleView()->caption(), "Papers");
    EXPECT_EQ(view.collectionView()->frame().origin, Platform::Point(0, TALibraryHeaderView::kHeight));

    library.setLibraryName(L"Paper textures");
    EXPECT_EQ(view.titleView()->caption(), "Paper textures");
    EXPECT_EQ(view.collectionView()->frame().origin, Platform::Point(0, TALibraryHeaderView::kHeight));

    library.setLibraryName(L"");
    EXPECT_TRUE(view.titleView()->isHidden());
    EXPECT_EQ(view.collectionView()->frame(), Platform::Rect(0, 0, 200, 150));
}

// The header of a library and that of the recent items run from their start colour at the top to their end colour at
// the bottom.
TEST_F(LibraryViewTest, AHeadersGradientRunsFromItsStartColourAtTheTop)
{
    host.addLibrary(L"Recent", L"brushes", "recent", 3);
    const struct {
        const char* markup;
        std::function<TALibraryHeaderView&(LoadedUI&)> header;
    } headers[] = {
        {R"(<libraryview id="h" width="200" height="150" data-source="papers" library-name="Papers"
            library-header-start-color="4294901760" library-header-end-color="4278190335"/>)",
            [](LoadedUI& ui) -> TALibraryHeaderView& { return *viewOf(ui.get<Adapter>("h")).titleView(); }},
        {R"(<recent-items id="h" width="200" height="150" data-source="recent" caption="Recent"
            header-color-start="4294901760" header-color-end="4278190335"/>)",
            [](LoadedUI& ui) -> TALibraryHeaderView& {
                return ui.get<Framework::Cocoa::RecentItemView>("h").controller()->recentItemView().titleView();
            }},
    };
    for (const auto& each : headers) {
        SCOPED_TRACE(each.markup);
        TALibraryHeaderView& header = each.header(show(each.markup));
        const Platform::Rect box = header.bounds();
        ASSERT_FALSE(header.isHidden());
        const Platform::Color top = user.pixel({header, {box.maxX() - 2, box.maxY() - 0.5}});
        const Platform::Color bottom = user.pixel({header, {box.maxX() - 2, box.minY() + 0.5}});
        EXPECT_GT(top.red(), 0.9);
        EXPECT_LT(top.blue(), 0.1);
        EXPECT_GT(bottom.blue(), 0.9);
        EXPECT_LT(bottom.red(), 0.1);
    }
}

TEST_F(LibraryViewTest, TheItemGridTakesTheViewBelowTheHeaderHoweverManyItemsItHolds)
{
    using DataBinding::LibraryDisplayMode::DisplayParams;
    using DataBinding::LibraryDisplayMode::Mode;
    host.addLibrary(L"Brushes", L"brush", "many", 20);
    auto& mode = host.addSource<DisplayParams>("mode", {.mode = Mode::LargeIcons});
    Adapter& library = show(R"(<libraryview id="lib" width="200" height="300" data-source="many"
        display-mode="data-source:mode"/>)")
                           .get<Adapter>("lib");
    TALibraryView& view = viewOf(library);

    // Twenty items need 680 points large and 40 small: the grid is the view below the header either way.
    for (const Mode each : {Mode::LargeIcons, Mode::SmallIcons, Mode::MediumIcons, Mode::List, Mode::Stroke}) {
        for (const std::wstring& caption : {std::wstring(), std::wstring(L"Brushes")}) {
            mode = DisplayParams{.mode = each};
            library.setLibraryName(caption);
            view.layoutSubtreeIfNeeded();
            const double header = caption.empty() ? 0 : TALibraryHeaderView::kHeight;
            const Platform::Rect grid = view.collectionView()->frame();
            EXPECT_EQ(grid.height(), 300 - header) << each << (caption.empty() ? " without" : " with") << " a name";
            EXPECT_EQ(grid.origin, Platform::Point(0, header)) << each;
            EXPECT_EQ(grid.width(), 200) << each;
        }
    }
}

TEST_F(LibraryViewTest, AScrollableLibraryIsAsHighAsItsItemsNeed)
{
    Adapter& library = showLibrary(R"(scrollable="true" library-name="Papers")");
    TALibraryView& view = viewOf(library);
    ASSERT_NE(view.enclosingScrollView(), nullptr);
    // Five items of 36 points in a row of five at most: one row, under the header.
    EXPECT_EQ(view.desiredHeightForWidth(190), 36 + TALibraryHeaderView::kHeight);
    EXPECT_EQ(view.desiredHeightForWidth(40), 5 * 36 + TALibraryHeaderView::kHeight);
    // An unsized scroll view asks with a negative width, and gets one column, however negative the width.
    EXPECT_EQ(view.desiredHeightForWidth(-2), 5 * 36 + TALibraryHeaderView::kHeight);
    EXPECT_EQ(view.desiredHeightForWidth(-100), 5 * 36 + TALibraryHeaderView::kHeight);
    EXPECT_EQ(view.frame().height(), view.desiredHeightForWidth(view.frame().width()));

    // The rows of list display span the width: their items are 0 wide.
    Adapter& list = showLibrary(R"(scrollable="true" display-mode="list")");
    for (const double width : {190.0, 0.0, -2.0})
        EXPECT_EQ(viewOf(list).desiredHeightForWidth(width), 5 * 20) << width;

    papers.takeItem(L"papers1");
    EXPECT_EQ(library.controller()->libraryContent().size(), 4U);
    auto& empty = host.addList<DataBinding::ILibraryItem*>("empty");
    library.setItems(&empty);
    library.updateItemsList();
    EXPECT_EQ(view.desiredHeightForWidth(190), TALibraryHeaderView::kHeight);
}

TEST_F(LibraryViewTest, AListThatTheHostDestroysIsForgotten)
{
    auto& first = host.addList<DataBinding::ILibraryItem*>("first", {{papers.findItem(L"papers1")}});
    auto& second = host.addList<DataBinding::ILibraryItem*>("second", {{papers.findItem(L"papers2")}});
    auto& ui = show(R"(<libraryview id="lib" width="200" height="150" items="data-source:second;"/>)");
    auto& library = ui.get<Adapter>("lib");
    ASSERT_EQ(library.getItems(), &second);

    // A library collection hands its views their lists, which the host may destroy before it says so.
    library.setItems(&first);
    library.updateItemsList();
    EXPECT_EQ(shownIds(library), std::vector<std::string>{"papers1"});
    host.removeSource("first");
    EXPECT_EQ(library.getItems(), nullptr);
    library.setItems(&second);
    library.updateItemsList();
    EXPECT_EQ(shownIds(library), std::vector<std::string>{"papers2"});
    second.setItems({});
    EXPECT_TRUE(shownIds(library).empty());
}

TEST_F(LibraryViewTest, ASelectionOverrideThatTheHostDestroysIsForgotten)
{
    host.addSource("brush", L"papers2");
    auto& ui = show(R"(<libraryview id="lib" width="200" height="150" data-source="papers"
        overrideSelectionChanged="data-source:brush;"/>)");
    auto& library = ui.get<Adapter>("lib");
    EXPECT_EQ(library.getSelectedIndex(false), 1);

    // Without the host's source the choice is the list's, as in a library that never had one.
    host.removeSource("brush");
    user.click(itemView(library, 3));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 3U);
    EXPECT_EQ(library.getSelectedIndex(false), 3);
    ui.destroy("lib");
}

} // namespace
} // namespace Tavon::Ardenix::Testing
