#include "DataBinding/Client/SharedLists.h"
#include "DataBinding/Client/TypedDataSource.h"
#include "Platform/Views/Controls/PopUpButton.h"
#include "Platform/Views/Menus/Menu.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ListBox.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ItemsText.h"
#include "Vantaframe/Source/Objects/Utility/DataSet.h"

#include <malloc.h>

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using Platform::PopUpButton;

/// Many controls that list the same items hold one list between them, so that a file of many preset controls of one
/// kind, or of many copies of one combo box, costs about as much as one.
class SharedListsTest : public FrameworkTest {
protected:
    SharedListsTest()
    {
        // The user's own list holds the presets, and the kind's protected list none.
        userFiles.write(
            "Presets/Grain.xml", R"(<presets ID="Grain"><preset-format><datasource name="grain"/></preset-format>
            <preset-list protected="true"/>
            <preset-list>
                <preset name="Fine" default="true"><datasource name="grain">5</datasource></preset>
                <preset name="Coarse"><datasource name="grain">60</datasource></preset>
            </preset-list></presets>)");
    }

    void choose(Framework::Object& combo, const std::string& title)
    {
        user.meanwhile([title] { chooseFromMenu({title}); });
        user.click(combo);
    }

    static std::vector<std::string> titles(const PopUpButton& popUp)
    {
        std::vector<std::string> texts;
        for (const auto& item : popUp.itemMenu()->itemArray())
            texts.push_back(item->title().utf8());
        return texts;
    }

    DataBinding::TypedDataSource<float>& grain = host.addSource("grain", 0.0f);
};

TEST_F(SharedListsTest, PresetControlsOfOneKindShowOneListAndFollowItsChanges)
{
    auto& ui = show(R"(<container flow="equal-vertical" width="400" height="72">
        <preset-control ID="Grain" caption="none" entire-height="24" combo-height="20" combo-id="first" custom="false"/>
        <preset-control ID="Grain" caption="none" entire-height="24" combo-height="20" combo-id="second" custom="false"/>
        <slider id="slider" data-source="grain" min="0" max="100" height="24"/>
    </container>)");
    auto& first = ui.view<PopUpButton>("first");
    auto& second = ui.view<PopUpButton>("second");
    EXPECT_EQ(first.itemMenu().get(), second.itemMenu().get());
    EXPECT_EQ(titles(first), (std::vector<std::string>{"Fine", "Coarse"}));

    choose(ui["first"], "Coarse");
    EXPECT_EQ(grain.getValue(), 60);
    EXPECT_EQ(second.titleOfSelectedItem().utf8(), "Coarse");

    // The modified copy reaches both lists, which are still one.
    user.click(ui["slider"]);
    EXPECT_EQ(titles(second), (std::vector<std::string>{"Fine", "Coarse", "Coarse (modified)"}));
    EXPECT_EQ(first.itemMenu().get(), second.itemMenu().get());
    EXPECT_EQ(first.titleOfSelectedItem().utf8(), "Coarse (modified)");
}

TEST_F(SharedListsTest, CombosShareOnlyWhatTheyListAlikeAndEachKeepsItsOwnChoice)
{
    auto& one = host.addSource<short>("one", 0);
    auto& two = host.addSource<short>("two", 0);
    host.addSource("flags", Framework::TextList{L"A", L"B"});
    auto& ui = show(R"(<container flow="equal-vertical" width="200" height="96">
        <combo id="one" items="A;B" data-source="one"/>
        <combo id="two" items="A;B" data-source="two"/>
        <combo id="listed" items="data-source:flags;"/>
        <combo id="longer" items="A;B;C"/>
    </container>)");
    EXPECT_EQ(ui.view<PopUpButton>("one").itemMenu().get(), ui.view<PopUpButton>("two").itemMenu().get());
    EXPECT_EQ(ui.view<PopUpButton>("one").itemMenu().get(), ui.view<PopUpButton>("listed").itemMenu().get());
    EXPECT_NE(ui.view<PopUpButton>("one").itemMenu().get(), ui.view<PopUpButton>("longer").itemMenu().get());
    EXPECT_EQ(titles(ui.view<PopUpButton>("longer")), (std::vector<std::string>{"A", "B", "C"}));

    choose(ui["two"], "B");
    EXPECT_EQ(two.getValue(), 1);
    EXPECT_EQ(one.getValue(), 0);
    EXPECT_EQ(ui.view<PopUpButton>("one").titleOfSelectedItem().utf8(), "A");
    EXPECT_EQ(ui.view<PopUpButton>("two").titleOfSelectedItem().utf8(), "B");
}

// A kind's names are held once, in wide text, by its data set, its content source and each of its combo boxes: a file
// of long names would otherwise cost several times its size for each holder.
TEST_F(SharedListsTest, LongPresetNamesAreHeldOnceByTheSetItsSourceAndItsCombos)
{
    constexpr int kPresets = 10;
    constexpr std::size_t kLength = 200'000;
    std::string presets;
    for (int preset = 0; preset < kPresets; ++preset)
        presets += "<preset name=\"" + std::to_string(preset) + std::string(kLength, 'p')
            + "\"><datasource name=\"grain\">5</datasource></preset>";
    userFiles.write("Presets/Grain.xml",
        R"(<presets ID="Grain"><preset-format><datasource name="grain"/></preset-format><preset-list>)" + presets
            + "</preset-list></presets>");
    const auto heapBytes = [] { return static_cast<double>(mallinfo2().uordblks); };
    const double before = heapBytes();
    auto& ui = show(R"(<container flow="equal-vertical" width="400" height="48">
        <preset-control ID="Grain" caption="none" entire-height="24" combo-height="20" combo-id="first" custom="false"/>
        <preset-control ID="Grain" caption="none" entire-height="24" combo-height="20" combo-id="second" custom="false"/>
    </container>)");
    const double grown = heapBytes() - before;

    const auto* content = DataBinding::typedSource<Framework::TextList>(host.getDataSource("Grain-Content", false));
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->getValue().size(), static_cast<std::size_t>(kPresets));
    EXPECT_EQ(&Framework::DataSet::Instance("Grain")->getPresets(), &content->getValue());
    EXPECT_EQ(ui.view<PopUpButton>("first").itemMenu().get(), ui.view<PopUpButton>("second").itemMenu().get());
    // One wide copy, the menu's titles and the file as it was read, with room to spare; three wide copies before.
    const double wide = static_cast<double>(kPresets * kLength * sizeof(wchar_t));
    EXPECT_LT(grown, 2.5 * wide);
}

// Many combo boxes of one long list find their choices in it by one index: each finds the first item of a text, and a
// list that takes its place is searched anew.
TEST_F(SharedListsTest, CombosOfALongListChooseTheFirstItemOfTheirText)
{
    Framework::TextList names;
    for (int name = 0; name < 100; ++name)
        names.emplace_back(L"n" + std::to_wstring(name % 90));
    auto& list = host.addSource("names", names);
    auto& chosen = host.addSource<std::wstring>("chosen", L"n5");
    auto& ui = show(R"(<container flow="equal-vertical" width="200" height="40">
        <combo id="one" items="data-source:names;" data-source="chosen"/>
        <combo id="two" items="data-source:names;" data-source="chosen"/>
    </container>)");
    EXPECT_EQ(ui.view<PopUpButton>("one").indexOfSelectedItem(), 5);
    EXPECT_EQ(ui.view<PopUpButton>("two").indexOfSelectedItem(), 5);

    names[6] = L"first";
    names[95] = L"first";
    list = names;
    chosen = L"first";
    EXPECT_EQ(ui.view<PopUpButton>("one").indexOfSelectedItem(), 6);
    EXPECT_EQ(ui.view<PopUpButton>("two").indexOfSelectedItem(), 6);
}

// However many preset controls of one kind a file shows, the names of their presets are read about as often: the list
// is read when it is held, indexed and made into a menu, never again by each control to find its choice or to check
// its menu.
TEST_F(SharedListsTest, ManyPresetControlsOfALongListReadItAboutOnceBetweenThem)
{
    constexpr int kPresets = 5'000;
    const auto readToShow = [&](const std::string& kind, int controls) {
        std::string presets;
        for (int index = 0; index < kPresets; ++index)
            presets += "<preset name=\"" + kind + std::to_string(index) + "\"/>";
        userFiles.write("Presets/" + kind + ".xml",
            "<presets ID=\"" + kind + "\"><preset-format><datasource name=\"grain\"/></preset-format><preset-list>"
                + presets + "</preset-list></presets>");
        std::string markup = R"(<container flow="top-to-bottom" width="300">)";
        for (int control = 0; control < controls; ++control)
            markup += "<preset-control ID=\"" + kind + "\" caption=\"none\" custom=\"false\" entire-height=\"22\"/>";
        const std::size_t before = DataBinding::textsRead();
        show(markup + "</container>");
        return DataBinding::textsRead() - before;
    };
    const std::size_t few = readToShow("Few", 5);
    const std::size_t many = readToShow("Many", 45);
    EXPECT_LT(many, few + kPresets) << "40 controls more read " << (many - few) / kPresets << " lists more";
}

std::string itemsText(const std::string& prefix, int count)
{
    std::string items;
    for (int item = 0; item < count; ++item)
        items += (item == 0 ? "" : ";") + prefix + std::to_string(item);
    return items;
}

std::string comboOfItems(const std::string& id, const std::string& prefix, int count)
{
    return R"(<combo id=")" + id + R"(" height="20" items=")" + itemsText(prefix, count) + R"("/>)";
}

// A list file is read once for the many combo boxes that name it, and as it is now for one made after it changed.
TEST_F(SharedListsTest, ComboBoxesOfOneListFileShowItAsItWasWhenEachWasMade)
{
    const auto list = [](const std::string& items) {
        std::string text = "<list>";
        for (const char item : items)
            text += R"(<item key="k" value=")" + std::string(1, item) + R"("/>)";
        return text + "</list>";
    };
    uiFiles.write("data-sources/letters.xml", list("ab"));
    const std::string combos = R"(<combo id="one" items="file:letters"/><combo id="two" items="file:letters"/>)";
    auto& ui = show(R"(<container flow="top-to-bottom" width="200">)" + combos + "</container>");
    EXPECT_EQ(titles(ui.view<PopUpButton>("two")), (std::vector<std::string>{"a", "b"}));

    uiFiles.write("data-sources/letters.xml", list("xyz"));
    auto& later = show(R"(<combo id="three" items="file:letters"/>)");
    EXPECT_EQ(titles(later.view<PopUpButton>("three")), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(titles(ui.view<PopUpButton>("one")), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SharedListsTest, TheItemsThatTheUsersFilesGiveAreBoundedTogetherAndToldOnceByTheFile)
{
    // 22 lists of 9,000 items fill all but 2,000 of the room; one that is shared costs nothing more.
    constexpr int kItems = 9'000;
    std::string markup = R"(<ardenix-ui><container flow="top-to-bottom" width="200">)";
    for (int combo = 0; combo < 24; ++combo)
        markup += comboOfItems("c" + std::to_string(combo), "c" + std::to_string(combo) + "-", kItems);
    markup += comboOfItems("again", "c0-", kItems);
    const std::string file = userFiles.write("UI/Mine.xml", markup + "</container></ardenix-ui>");
    auto& ui = showFile(file);
    const auto items = [&](const std::string& id) { return ui.view<PopUpButton>(id).numberOfItems(); };
    EXPECT_EQ(items("c21"), kItems);
    EXPECT_EQ(items("c22"), 2'000);
    EXPECT_EQ(items("c23"), 0);
    EXPECT_EQ(items("again"), kItems);
    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines.front(), testing::StartsWith(file + ", line "));
    EXPECT_THAT(lines.front(),
        testing::HasSubstr("the combo box lists only the first 2000 of its 9000 items: the combo boxes of the user's "
                           "files list at most 200000 items together."));

    // The host's own files are not held back by the user's, and what a combo box held is free again once it is gone.
    EXPECT_EQ(show(comboOfItems("host", "host-", kItems)).view<PopUpButton>("host").numberOfItems(), kItems);
    ui.destroy("c1");
    const std::string later =
        userFiles.write("UI/Later.xml", "<ardenix-ui>" + comboOfItems("later", "later-", kItems) + "</ardenix-ui>");
    EXPECT_EQ(showFile(later).view<PopUpButton>("later").numberOfItems(), kItems);
}

TEST_F(SharedListsTest, ListBoxesShareWhatTheyListAndTheUsersFilesAreBoundedTogether)
{
    auto& ui = show(R"(<container flow="top-to-bottom" width="200">
        <list id="one" height="60" items="Red;Green;Blue"/>
        <list id="two" height="60" items="Red;Green;Blue"/>
        <list id="narrowed" height="60" items="Red;Green;Blue" filter="r"/>
    </container>)");
    const auto shown = [&](const std::string& id) -> auto&
    {
        return ui.get<Framework::ListBox>(id).shownItems();
    };
    EXPECT_EQ(&shown("one"), &shown("two"));
    EXPECT_THAT(shown("narrowed"), testing::ElementsAre(L"Red", L"Green"));
    EXPECT_THAT(shown("one"), testing::ElementsAre(L"Red", L"Green", L"Blue"));

    constexpr int kItems = 9'000;
    std::string markup = R"(<ardenix-ui><container flow="top-to-bottom" width="200">)";
    for (int list = 0; list < 24; ++list) {
        const std::string id = "l" + std::to_string(list);
        markup += R"(<list id=")" + id + R"(" height="20" items=")" + itemsText(id + "-", kItems) + R"("/>)";
    }
    const std::string file = userFiles.write("UI/Lists.xml", markup + "</container></ardenix-ui>");
    auto& lists = showFile(file);
    const auto rows = [&](const std::string& id) { return lists.get<Framework::ListBox>(id).shownItems().size(); };
    EXPECT_EQ(rows("l21"), kItems);
    EXPECT_EQ(rows("l22"), 2'000u);
    EXPECT_EQ(rows("l23"), 0u);
    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines.front(), testing::StartsWith(file + ", line "));
    EXPECT_THAT(lines.front(),
        testing::HasSubstr("the list box lists only the first 2000 of its 9000 items: the list boxes of the user's "
                           "files list at most 200000 items together."));

    // Once the room is taken, the line of the next file says that its list box lists nothing.
    const std::string full = userFiles.write("UI/Full.xml",
        R"(<ardenix-ui><list id="late" height="20" items=")" + itemsText("late-", 10) + R"("/></ardenix-ui>)");
    EXPECT_EQ(showFile(full).get<Framework::ListBox>("late").shownItems().size(), 0u);
    const std::vector<std::string> fullLines = takeLog();
    ASSERT_EQ(fullLines.size(), 1u);
    EXPECT_THAT(fullLines.front(),
        testing::HasSubstr("the list box lists none of its 10 items: the list boxes of the user's files list at most "
                           "200000 items together, which those before it hold already."));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
