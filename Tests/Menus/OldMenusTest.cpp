/*
 * Checks how bars become menus known by number, with a factory and a menu that record what is done
 * to them. OldMenuContainers works on the bars and items of the shortcut manager, so the files are
 * described and InitSCKHandlers has run before insert. The factory keeps the menus it makes, and
 * the tests read titles, keys, submenu ids, listing and reference counts from them afterwards.
 */
#include "Tests/Menus/MenusTest.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/OldMenuContainers.h"

#include <list>

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using OldMenusTest = MenusTest;

namespace {

struct NumberedMenu final : IOldMenu {
    struct Item {
        std::wstring title;
        std::uint32_t key = 0;
        short submenu = 0;

        bool operator==(const Item&) const = default;
    };

    void release() override { --references; }
    void* getMenuHandle() override { return this; }
    void insertSeparator(int position) override { insertItem(L"-", position); }
    void insertItem(const std::wstring& title, int position) override
    {
        items.insert(items.begin() + position, {title});
    }
    void setItemData(int, ItemData*) override {}
    // Items are addressed from 1 here, so index 1 is items[0], and at() throws for an index out of
    // range. insertItem differs: its position is the number of items before the new one, 0 for the
    // front.
    void setItemShortcut(int index, std::uint32_t keyCode) override { items.at(index - 1).key = keyCode; }
    void setItemCommandChar(int, char) override {}
    void setItemMark(int index, short menuId) override { items.at(index - 1).submenu = menuId; }
    short getMenuID() override { return id; }
    void enableItem(int, bool enable) override { enabled = enable; }

    short id = 0;
    std::vector<Item> items;
    // The creator holds the first reference. release and attachOldMenu just count, so a menu can
    // still be read when its count has come to 0.
    int references = 1;
    bool enabled = true;
    bool listed = false;
};

/// The factory of a platform that has such menus.
struct NumberedMenus final : IOldMenuFactory {
    using IOldMenuFactory::attachOldMenu;

    IOldMenu* createOldMenu(short id, const std::wstring&) override
    {
        made.emplace_back().id = id;
        return &made.back();
    }
    IOldMenu* attachOldMenu(void* handle, short) override
    {
        auto* menu = static_cast<NumberedMenu*>(handle);
        if (menu)
            ++menu->references;
        return menu;
    }
    void addToOldMenuList(IOldMenu* menu, bool) override { static_cast<NumberedMenu*>(menu)->listed = true; }
    void deleteOldMenu(IOldMenu* menu) override { static_cast<NumberedMenu*>(menu)->listed = false; }

    // A list, because the pointers that createOldMenu hands out have to stay valid while further
    // menus are added.
    std::list<NumberedMenu> made;
};

} // namespace

TEST_F(OldMenusTest, ContainersBecomeNumberedMenusWhereAFactoryMakesThem)
{
    describe(
        bar("top", items({"File"})) + bar("files", items({"Save", kSeparator, "More"})) + bar("more", items({"File"})),
        flyout("File", "files") + flyout("More", "more") + "<itemData guid='Save'/>", table(key("Save", "s", "")));
    ASSERT_TRUE(keys().InitSCKHandlers());

    // The item factory makes none, yet an id is used up.
    keys().InsertContainer("top", true, false);
    keys().AddMenuBar("top");
    EXPECT_EQ(keys().GetMenuInfo("File").handle, nullptr);

    NumberedMenus factory;
    OldMenuContainers containers(factory);
    containers.insert("top", true, true);
    ASSERT_EQ(factory.made.size(), 2U);
    const NumberedMenu& file = factory.made.front();
    const NumberedMenu& more = factory.made.back();
    using Item = NumberedMenu::Item;
    EXPECT_THAT(file.items, ElementsAre(Item{L"Save", 's'}, Item{L"-"}, Item{L"More", 0, 100}));
    // The bar more lists File again, which would lead back to the menu above it. The item is there
    // with submenu 0, so the chain ends.
    EXPECT_THAT(more.items, ElementsAre(Item{L"File"}));
    EXPECT_EQ(keys().GetMenuInfo("File").id, 217);
    EXPECT_TRUE(more.listed);
    EXPECT_FALSE(file.listed);

    containers.addMenuBar("top");
    containers.setEnabled("top", false);
    EXPECT_TRUE(file.listed);
    EXPECT_FALSE(file.enabled);
    containers.removeMenuBar("top");
    EXPECT_FALSE(file.listed);
    // A sum of 0 means that the references from creation and from attaching have been given back.
    EXPECT_EQ(file.references + more.references, 0);
}

TEST_F(OldMenusTest, AnItemWhoseFlyoutNamesNoBarIsMarkedButGetsNoContent)
{
    describe(bar("top", items({"File"})) + bar("files", items({"Lost", "Open"})),
        flyout("File", "files") + flyout("Lost", "nowhere") + "<itemData guid='Open'/>");
    ASSERT_TRUE(keys().InitSCKHandlers());

    NumberedMenus factory;
    // The containers object is a temporary and ends with this line. The menus stay readable
    // because the factory keeps them.
    OldMenuContainers(factory).insert("top", true, false);
    ASSERT_EQ(factory.made.size(), 2U);
    const NumberedMenu& file = factory.made.front();
    const NumberedMenu& lost = factory.made.back();
    using Item = NumberedMenu::Item;
    EXPECT_THAT(file.items, ElementsAre(Item{L"Lost", 0, lost.id}, Item{L"Open"}));
    EXPECT_TRUE(lost.items.empty());
    EXPECT_FALSE(lost.listed);
    EXPECT_TRUE(file.listed);
    EXPECT_EQ(keys().GetMenuInfo("Lost").handle, nullptr);
}

} // namespace Tavon::Ardenix::Testing
