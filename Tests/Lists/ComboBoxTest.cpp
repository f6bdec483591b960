/*
 * Checks what a combo box offers, which item it shows and what a choice writes back, with both the
 * items and the bound value coming from the host's sources. A test registers its sources, shows
 * markup that names them, and then either changes a source and reads the selection, or picks from
 * the open menu and reads the source. An open menu holds up the click that opened it, so whatever
 * is to happen in the menu is queued with meanwhile before the click.
 */
#include "Platform/Views/Controls/PopUpButton.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Tables/TableView.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/MenuFiles.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ComboBox.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::ComboBox;
using Framework::TextList;

class ComboBoxTest : public FrameworkTest {
protected:
    void choose(Framework::Object& combo, const std::string& title)
    {
        user.meanwhile([title] { chooseFromMenu({title}); });
        user.click(combo);
    }
};

TEST_F(ComboBoxTest, ASeparatorTakesAnIndexAndAnIndexOutOfRangeSelectsNothing)
{
    auto& index = host.addSource<short>("index", 0);
    auto& combo = show(R"(<combo id="c" items="A;-,B" data-source="index"/>)").get<ComboBox>("c");
    EXPECT_EQ(combo.getSelectedLabel(), L"A");

    choose(combo, "B");
    // The separator takes index 1, so B is 2 and not 1.
    EXPECT_EQ(index.getValue(), 2);

    index.setValue(5, nullptr);
    // Valid indexes are 0 to 2; 5 clears the selection rather than keeping the last one.
    EXPECT_EQ(combo.getSelectedItem(), -1);
}

TEST_F(ComboBoxTest, TheItemsTextSaysWhereTheItemsComeFrom)
{
    host.addSource("items", TextList{L"Oil", L"Ink"});
    host.addSource("named", TextList{L"A|B"});
    host.addStrings("Media", {{"1", "Chalk"}});
    // The closing ';' counts: with it a source is used and the text behind it dropped, without it
    // there are no items. A named source beats a string table, and ';', ':' and ',' all part a
    // literal list.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"data-source:items; Red Blue", {"Oil", "Ink"}},
        {"data-source:items", {}},
        {"string-table:Media", {"Chalk"}},
        {"string-table:Media;data-source:items;", {"Oil", "Ink"}},
        {"A;B:C,D", {"A", "B", "C", "D"}},
        // Every text with a '|' is looked up, a host's too, and one that the table lacks shows its key between question
        // marks.
        {"Media|1;-;Lost|Key", {"Chalk", "-", "?Key?"}},
        {"data-source:named;", {"?B?"}},
    };
    for (const auto& [items, shown] : cases) {
        auto& ui = show(R"(<combo id="c" items=")" + items + R"("/>)");
        // An empty menu does not open.
        if (shown.empty()) {
            EXPECT_EQ(ui.view<Platform::PopUpButton>("c").numberOfItems(), 0) << items;
            continue;
        }
        auto& combo = ui.get<ComboBox>("c");
        // Named, since clang captures no structured binding.
        user.meanwhile([&, &items = items, &shown = shown] {
            EXPECT_EQ(openMenuItems(), shown) << items;
            dismissMenu();
        });
        user.click(combo);
    }

    // A list looks for a string table first, and takes all that follows the ':' as its name.
    auto& ui = show(R"(<list id="l" items="string-table:Media;data-source:items;"/>)");
    // The name asked for is thus "Media;data-source:items;", which no table has, while the combo
    // box above takes Oil and Ink from the same text.
    EXPECT_EQ(ui.view<Platform::TableView>("l").numberOfRows(), 0);
}

TEST_F(ComboBoxTest, AListFilesKeysAreWhatATextSourceHolds)
{
    uiFiles.write("data-sources/units.xml",
        R"(<list><item key="mm" value="Millimetres"/><item key="pc" value="Picas" enabled="false"/>)"
        R"(<item key="" value="Points"/></list>)");
    auto& unit = host.addSource("unit", L"pc");
    auto& combo = show(R"(<combo id="c" items="file:units" data-source="unit"/>)").get<ComboBox>("c");
    EXPECT_EQ(combo.getSelectedLabel(), L"Picas");

    choose(combo, "Millimetres");
    // The key is written, not the text chosen.
    EXPECT_EQ(unit.getValue(), L"mm");
    // A text that is no key is looked for among the items.
    unit.setValue(L"Points", nullptr);
    // Points has an empty key, so it is found by its shown text.
    EXPECT_EQ(combo.getSelectedItem(), 2);
    user.meanwhile([] {
        // Brackets mark a disabled item and the star the chosen one.
        EXPECT_EQ(openMenuItems(), (std::vector<std::string>{"Millimetres", "(Picas)", "*Points"}));
        dismissMenu();
    });
    user.click(combo);

    // A word of a literal list that names a file makes the whole text name that file.
    EXPECT_EQ(show(R"(<combo id="d" items="Red;file:units"/>)").view<Platform::PopUpButton>("d").numberOfItems(), 3);
}

TEST_F(ComboBoxTest, ALegacySourceChoosesTheFirstRowOfAListAndIsFollowedButNeverWritten)
{
    auto& legacy = host.addSource<short>("legacy", 1);
    auto& list = host.addList<int>("list", {{0, L"A"}, {1, L"B"}, {2, L"C"}});
    auto& combo =
        show(R"(<combo id="c" data-source="list" legacy-data-source="data-source:legacy"/>)").get<ComboBox>("c");
    EXPECT_EQ(combo.getSelectedItem(), 1);

    legacy.setValue(2, nullptr);
    EXPECT_EQ(combo.getSelectedItem(), 2);
    choose(combo, "A");
    EXPECT_EQ(list.getSelectedIndex(), 0U);
    // The choice goes to the list's own index; the legacy source keeps its 2.
    EXPECT_EQ(legacy.getValue(), 2);
}

TEST_F(ComboBoxTest, NewItemsKeepTheBoundText)
{
    auto& items = host.addSource("items", TextList{L"Oil", L"Ink"});
    auto& medium = host.addSource("medium", L"Ink");
    auto& combo = show(R"(<combo id="c" items="data-source:items;" data-source="medium"/>)").get<ComboBox>("c");
    EXPECT_EQ(combo.getSelectedItem(), 1);

    items.setValue({L"Chalk", L"Oil", L"Ink"}, nullptr);
    // The text decides, not the position: Ink moved from 1 to 2 and the selection went with it.
    EXPECT_EQ(combo.getSelectedItem(), 2);

    choose(combo, "Chalk");
    EXPECT_EQ(medium.getValue(), L"Chalk");
}

TEST_F(ComboBoxTest, AListsFlagsStayWithItsItemsAndANewListReplacesAllItems)
{
    auto& list = host.addList<int>("list", {{0, L"Off", false}, {1, L"On"}});
    auto& combo = show(R"(<combo id="c" items="Front" data-source="list"/>)").get<ComboBox>("c");
    user.meanwhile([] {
        // Front shifts the list's items by one, and the flag for Off has to move along: it sits at
        // 0 in the list and at 1 in the menu.
        EXPECT_EQ(openMenuItems(), (std::vector<std::string>{"Front", "(Off)", "On"}));
        dismissMenu();
    });
    user.click(combo);

    list.setItems({{0, L"X"}, {1, L"Y"}});
    // Front is gone with the old items, so Y is at 1 in the menu as in the list.
    choose(combo, "Y");
    EXPECT_EQ(list.getSelectedIndex(), 1U);
}

TEST_F(ComboBoxTest, ItsItemsAndItsContextMenuAreKeptApartThroughARefill)
{
    writeMenuFiles(uiFiles, "M", "<item guidRef='Tidy'/>");
    auto& items = host.addSource("items", TextList{L"A", L"B"});
    auto& combo = show(R"(<combo id="c" items="data-source:items;" menu="M"/>)").get<ComboBox>("c");

    // Without a source of its own, the combo box shows the first of the new items.
    for (const auto& shown : {std::vector<std::string>{"A", "B"}, std::vector<std::string>{"*C"}}) {
        // The first round sees the items from the start, the second those set at the end of the
        // first; the context menu must show Tidy both times.
        user.meanwhile([&] {
            EXPECT_EQ(openMenuItems(), shown);
            dismissMenu();
        });
        user.click(combo);
        user.meanwhile([] {
            EXPECT_EQ(openMenuItems(), std::vector<std::string>{"Tidy"});
            dismissMenu();
        });
        user.rightClick(combo);
        items.setValue({L"C"}, nullptr);
    }
}

TEST_F(ComboBoxTest, AChoiceSwapsTheExternsPageAndAFilteredListGivesItTheItemsIndex)
{
    writeUI("Framework/A.xml", R"(<container id="a"/>)");
    writeUI("Framework/B.xml", R"(<container id="b"/>)");
    host.addStrings("Pages", {{"1", "A.xml"}, {"2", "B.xml"}});
    host.addSource<short>("page", 0);
    auto& filter = host.addSource("filter", L"");
    auto& ui = show(R"(<container width="160" height="120" flow="equal-vertical"><extern id="page" src="A.xml"/>
        <combo id="c" items="A;B" data-source="page" extern="id:page;src:string-table:Pages;"/>
        <list items="A;B" filter="data-source:filter;" extern="id:page;src:string-table:Pages;"/></container>)");

    choose(ui["c"], "B");
    EXPECT_NE(ui.find("b"), nullptr);
    choose(ui["c"], "A");
    EXPECT_EQ(ui.find("b"), nullptr);

    filter.setValue(L"B", nullptr);
    // Filtering leaves B as row 0, but its index among the items is still 1, and that picks B.xml;
    // the row number would have kept A.xml.
    EXPECT_NE(ui.find("b"), nullptr);
}

TEST_F(ComboBoxTest, ANumberSourceIsShownAndWrittenThroughTheFormatter)
{
    auto& number = host.addSource("number", 0.0f);
    auto& combo = show(R"(<combo id="c" items="1,2,3" data-source="number" format="float" precision="0" max="10"/>)")
                      .get<ComboBox>("c");
    number = 2.0f;
    // Without decimals 2.0 becomes "2", the text of item 1.
    EXPECT_EQ(combo.getSelectedItem(), 1);

    choose(combo, "3");
    // On the way back the formatter reads "3" as 3.0.
    EXPECT_EQ(number.getValue(), 3.0f);
}

TEST_F(ComboBoxTest, EnabledFlagsGoByPositionSeparatorsIncludedAndOnlyBlackIsDark)
{
    host.addList<int>("list", {{0, L"A"}, {1, L"-", false}, {2, L"C"}});
    // A separator is exactly "-"; these two come close and stay ordinary items.
    host.addSource("texts", TextList{L"--", L" -"});
    auto& ui = show(R"(<combo id="flags" data-source="list" combobox-appearance="black"/>
                       <combo id="texts" items="data-source:texts;" combobox-appearance="Black"/>)");
    const auto& flags = ui.view<Platform::PopUpButton>("flags");
    ASSERT_EQ(flags.numberOfItems(), 3);
    EXPECT_TRUE(flags.itemMenu()->itemAtIndex(1)->isSeparatorItem());
    // The false flag belongs to the separator at 1. Counted without separators it would fall on C.
    EXPECT_TRUE(flags.itemMenu()->itemAtIndex(2)->isEnabled());
    EXPECT_EQ(flags.appearance(), Platform::Appearance::VibrantDark);

    const auto& texts = ui.view<Platform::PopUpButton>("texts");
    ASSERT_EQ(texts.numberOfItems(), 2);
    EXPECT_FALSE(texts.itemMenu()->itemAtIndex(0)->isSeparatorItem());
    EXPECT_FALSE(texts.itemMenu()->itemAtIndex(1)->isSeparatorItem());
    // The value is compared with its case: "Black" is not "black" and leaves the standard look.
    EXPECT_EQ(texts.appearance(), Platform::Appearance::Standard);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
