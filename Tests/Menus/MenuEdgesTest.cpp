/*
 * Checks the limits of menus built from described bars: who owns a menu, which parts of the files
 * are read, which item holds a key, and where a list's entries go. Most tests describe bars and
 * keys, let the factory build the menu on request, then edit it, its list or the key table and
 * compare titles and keys. The menus and the key manager keep separate state, so a change to one
 * is checked against the other.
 */
#include "Tests/Menus/MenusTest.h"
#include "Vantaframe/Public/KeyCodes.h"

namespace Tavon::Ardenix::Testing {

using Framework::MenuItem;
using Framework::KeyCodes::kCommand;
using MenuEdgesTest = MenusTest;

namespace {

constexpr KeyEquivalent kNone;

// The form in which menu items carry a Command key; the shortcut table instead keeps kCommand
// combined with the character in one number.
constexpr KeyEquivalent command(char16_t character)
{
    return {character, kCommandKeyMask};
}

} // namespace

TEST_F(MenuEdgesTest, AFinalizedMenuOfTheCallersKeepsItsEntriesAndOneOfTheFactorysIsForgotten)
{
    describe(bar("tools", items({"Pen", "Brush"})));
    std::unique_ptr<Menu> own(Menu::create("tools", L"Tools"));
    const auto pen = MenuItem::create("Pen", L"Pen", nullptr);
    own->append(pen);
    // It has the GUID of a described bar but was made by the test, so finalizing it leaves pen
    // inside.
    own->Finalize();
    EXPECT_THAT(titles(own.get()), ElementsAre("Pen"));
    EXPECT_EQ(pen->getParent(), own.get());

    // The factory's own is emptied and forgotten; whoever finalized it deletes it, and the next request builds anew.
    std::unique_ptr<Menu> cached(menu("tools"));
    cached->Finalize();
    EXPECT_EQ(cached->size(), 0U);
    // The old menu is still allocated here, so a new one cannot have been given its address and
    // the comparison means something.
    EXPECT_NE(menu("tools"), cached.get());
    EXPECT_THAT(titles(menu("tools")), ElementsAre("Pen", "Brush"));
    cached.reset();
    own.reset();
    EXPECT_EQ(pen->getParent(), nullptr);
}

TEST_F(MenuEdgesTest, ReadingStartsAtTheFirstUiConfigWhicheverFileHoldsIt)
{
    describe({});
    // The result depends on the order of reading. The uiConfig stands in the key table, so the bar
    // early comes before it and is skipped, while late, from a context menu file, is read although
    // no uiConfig encloses it.
    uiFiles.write("ItemData.xml", "<items>" + flyout("A", "late") + "</items>");
    uiFiles.write("CommandBars.xml", "<other><commandBars>" + bar("early", items({"A"})) + "</commandBars></other>");
    uiFiles.write("ShortcutKeyTable.xml", "<uiConfig/>");
    uiFiles.write(
        "Framework/Context Menus/a.xml", "<x><commandBars>" + bar("late", items({"B"})) + "</commandBars></x>");
    EXPECT_EQ(menu("early"), nullptr);
    EXPECT_THAT(titles(menu("late")), ElementsAre("B"));
}

TEST_F(MenuEdgesTest, TheTitleOfABarsMenuIsItsTextInTheMenuStrings)
{
    host.addStrings("Menus", {{"edit", "Edit"}, {"cut", "Cut"}});
    // The part before the upright stroke names the string table and the rest the entry in it. A
    // name without one, such as plain, is its own title.
    describe(bar("Menus|edit", items({"Menus|cut"})) + bar("plain", {}));
    EXPECT_EQ(menu("Menus|edit")->title(), L"Edit");
    EXPECT_THAT(titles(menu("Menus|edit")), ElementsAre("Cut"));
    EXPECT_EQ(menu("plain")->title(), L"plain");
}

// A key combination goes to one item at a time; a cleared table leaves the menus as they are until keys come again.
TEST_F(MenuEdgesTest, EachKeyBelongsToOneItemAndClearingTheKeysLeavesTheMenusAlone)
{
    describe(bar("edit", items({"Cut", "Copy", kSeparator, "Paste"})), {}, table(key("Cut", "x")));
    ASSERT_THAT(keysOf("edit"), ElementsAre(command('x'), kNone, kNone, kNone));

    // Command with x belongs to Cut, so giving it to Copy takes it from Cut.
    menus().updateSck("Copy", {.cmd = true, .code = 'x'});
    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, command('x'), kNone, kNone));
    menus().deleteSck("Copy");
    menus().deleteSck("Nothing");
    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, kNone, kNone, kNone));

    menus().addSck("Paste", {.cmd = true, .code = 'v'});
    menus().clearSck();
    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, kNone, kNone, command('v')));
    EXPECT_THAT(menus().itemsWithSck(), IsEmpty());
}

TEST_F(MenuEdgesTest, WithoutACurrentTableLookupsFindNothingAndEditsCallNothing)
{
    describe(bar("edit", items({"Cut"})), {}, table(key("Cut", "x")));
    ASSERT_TRUE(keys().InitSCKHandlers());
    // From here on there is no current table, so the edits below reach no menu and Cut still shows
    // its x.
    keys().FinalizeSCKManager();
    EXPECT_EQ(keys().GetSCKMap(), nullptr);
    EXPECT_EQ(keys().GetSCKey("Cut"), 0U);
    EXPECT_EQ(keys().GetSCKGuid(kCommand | 'x'), "");

    keys().UpdateSCK(kCommand | 'y', "Cut");
    CSCKManager::AddHandler(kCommand | 'z', "Cut");
    EXPECT_EQ(keys().DeleteKey(kCommand | 'x'), 1);
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('x')));
    EXPECT_FALSE(keys().SwitchTable(nullptr));
    EXPECT_FALSE(keys().SwitchTable("main"));
}

// An entry removed before a list moves the list up with it; one removed after it leaves it where it is.
TEST_F(MenuEdgesTest, RemovingAnEntryMovesOnlyTheListsAfterIt)
{
    auto& sizes = host.addTextList("sizes", {L"Small"});
    describe(bar("view", items({"A", "B", "C", "D"}) + list("sizes", "select") + items({"E", "F"})));
    Menu* view = menu("view");
    ASSERT_THAT(titles(view), ElementsAre("A", "B", "C", "D", "Small", "E", "F"));

    view->remove(std::size_t{1});
    sizes.setItems({{0, L"Small"}, {1, L"Large"}});
    EXPECT_THAT(titles(view), ElementsAre("A", "C", "D", "Small", "Large", "E", "F"));
    // Index 5 is E, now that Large has come in at 4. Tiny then replaces both Small and Large, and
    // F follows directly.
    view->remove(std::size_t{5});
    sizes.setItems({{0, L"Tiny"}});
    EXPECT_THAT(titles(view), ElementsAre("A", "C", "D", "Tiny", "F"));
}

// A list's items keep what still reads as the list does from its top; a change of the selection rebuilds nothing.
TEST_F(MenuEdgesTest, AListFillsThePlacesAfterTheFixedItemsAndKeepsWhatStillMatches)
{
    auto& sizes = host.addTextList("sizes", {L"S", L"M", L"L"});
    describe(bar("view", items({"A", "B"}) + list("sizes", "select")));
    Menu* view = menu("view");
    ASSERT_THAT(titles(view), ElementsAre("A", "B", "S", "M", "L"));
    // The pointers are weak because a shared one would keep a dropped item alive, and expired
    // could not show that it went.
    const auto itemAt = [&](std::size_t index) { return dynamic_cast<MenuItem*>((*view)[index])->weak_from_this(); };

    const auto before = std::vector{itemAt(2), itemAt(3), itemAt(4)};
    dynamic_cast<MenuItem*>((*view)[3])->performAction();
    EXPECT_EQ(sizes.getSelectedIndex(), 1U);
    view->refreshItemProperties();
    EXPECT_TRUE((*view)[3]->isSelected());
    EXPECT_FALSE((*view)[2]->isSelected());
    // An item that had been replaced would lock to null in before and so differ from the live one
    // in the menu.
    EXPECT_EQ(std::vector({itemAt(2).lock(), itemAt(3).lock(), itemAt(4).lock()}),
        std::vector({before[0].lock(), before[1].lock(), before[2].lock()}));

    sizes.setItems({{0, L"S"}, {1, L"Medium"}, {2, L"L"}});
    EXPECT_THAT(titles(view), ElementsAre("A", "B", "S", "Medium", "L"));
    EXPECT_EQ(itemAt(2).lock(), before[0].lock());
    EXPECT_TRUE(before[1].expired());
    // L reads the same in both lists but comes after the first difference, Medium for M, so it is
    // rebuilt too.
    EXPECT_TRUE(before[2].expired());

    sizes.setItems({{0, L"S"}});
    EXPECT_THAT(titles(view), ElementsAre("A", "B", "S"));
    sizes.setItems({});
    EXPECT_THAT(titles(view), ElementsAre("A", "B"));
}

// The host judges every "os" that is given, an empty one too, for the menus and the shortcut tables alike.
TEST_F(MenuEdgesTest, AnItemOrKeyForAnotherSystemIsLeftOut)
{
    // The host takes mac and refuses win and the empty name. The sequence that would give Cut the
    // key y is left out, so its earlier x stands.
    describe(bar("edit",
                 items({"Cut"}) + "<item guidRef='Mac' os='mac'/><item guidRef='Win' os='win'/>"
                     + "<item guidRef='None' os=''/>"),
        {},
        table(key("Cut", "x") + "<keySequence itemRef='Cut' os=''><key cmd='true'>y</key></keySequence>"
            + "<keySequence itemRef='Mac' os='mac'><key cmd='true'>m</key></keySequence>"));
    EXPECT_THAT(titles(menu("edit")), ElementsAre("Cut", "Mac"));
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('x'), command('m')));

    ASSERT_TRUE(keys().InitSCKHandlers());
    EXPECT_THAT(CSCKManager::GetBarData("edit")->entries, ElementsAre("Cut", "Mac"));
    EXPECT_EQ(*keys().GetSCKMap(), (Framework::ShortcutTable{{kCommand | 'm', "Mac"}, {kCommand | 'x', "Cut"}}));
}

} // namespace Tavon::Ardenix::Testing
