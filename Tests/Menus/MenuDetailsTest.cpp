#include "Tests/Menus/MenusTest.h"

namespace Tavon::Ardenix::Testing {

using Framework::MenuItem;
using MenuDetailsTest = MenusTest;
using Request = Example::Commands::Request;

namespace {

constexpr KeyEquivalent kNone;

} // namespace

// The last word on an item's key is the last sequence that names it, even one that gives no key; a key element
// outside a sequence, a later item data of the same GUID and a bar's untranslated name change nothing else.
TEST_F(MenuDetailsTest, TheLastSequenceForAnItemDecidesItsKeyAndTheLastItemDataItsFlyout)
{
    describe(bar("edit", items({"Cut", "Copy", "Paste"})) + bar("one", items({"A"}))
            + "<commandBarData type='menu' guid='two' nonLocalizableName='Two'>" + items({"B"}) + "</commandBarData>",
        flyout("Paste", "one") + flyout("Paste", "two"),
        table(key("Cut", "x") + "<keySequence itemRef='Cut'/>" + key("Copy", "c") + "<key cmd='true'>v</key>"));

    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, KeyEquivalent{'c', kCommandKeyMask}, kNone));
    auto* paste = (*menu("edit"))[2];
    ASSERT_TRUE(paste->getSubmenu());
    EXPECT_EQ(paste->getSubmenu(), menu("two"));
    EXPECT_EQ(menus().menuWithGUIDAndTitle("two", "Paste"), menu("two"));
    EXPECT_THAT(titles(menu("two")), ElementsAre("B"));

    // Keys cleared stay on the menus already built, and a menu built afterwards has none.
    menus().clearSck();
    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, KeyEquivalent{'c', kCommandKeyMask}, kNone));
    menus().deleteMenuWithGUID("edit");
    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, kNone, kNone));
    menus().showMenuWithGUID("no such bar");
}

// The menu model's own edits: removals by item, all at once and of what another menu lent it.
TEST_F(MenuDetailsTest, AnItemLeftOutsideAnyMenuRunsWithoutAMenuAndRemovalsOfWhatIsNotThereChangeNothing)
{
    const std::unique_ptr<Menu> tools(Menu::create("tools", L"Tools"));
    const auto pen = MenuItem::create("Pen", L"Pen", nullptr);
    const std::unique_ptr<Menu> flyout(Menu::create("sub", L"Sub"));
    const auto brush = MenuItem::create("Brush", L"Brush", flyout.get());
    EXPECT_EQ(brush->getSubmenu(), flyout.get());
    tools->append(pen);
    tools->append(brush);

    const auto stranger = MenuItem::create("Other", L"Other", nullptr);
    tools->remove(stranger.get());
    EXPECT_FALSE(logged("Out of range"));
    EXPECT_THAT(titles(tools.get()), ElementsAre("Pen", "Brush"));

    tools->remove(pen.get());
    EXPECT_EQ(pen->menuGuid(), "");
    pen->performAction();
    EXPECT_THAT(host.commandRequests(), ElementsAre(Request{"Pen", ""}));

    const std::unique_ptr<Menu> lender(Menu::create("lender", L""));
    tools->appendTemporaryItems(lender.get());
    EXPECT_THAT(titles(tools.get()), ElementsAre("Brush"));
    lender->append(pen);
    tools->appendTemporaryItems(lender.get());
    tools->removeTemporaryItems();
    EXPECT_EQ(lender->size(), 0U);
    tools->removeAll();
    EXPECT_EQ(tools->size(), 0U);
    EXPECT_FALSE(logged("Out of range"));
}

} // namespace Tavon::Ardenix::Testing
