// A menu without its view: items, separators and the dynamic nodes that fill stretches of it from the host's lists.
// The menu factory owns the menus that it keeps; one from create() is the caller's. A menu shares its items.
#pragma once

#include "Platform/Foundation/Liveness.h"
#include "Platform/Foundation/Signal.h"
#include "Vantaframe/Public/IMenu.h"

#include <vector>

namespace Tavon::Ardenix::Framework {

class Menu : public IMenu {
public:
    /// A stretch of a menu that shows one of the host's lists.
    struct DynamicMenuComponent {
        std::string datasource;
        /// "toggle-enable", "select", "click-notify" or "flyouts".
        std::string behavior;

        bool operator==(const DynamicMenuComponent&) const = default;
    };
    class DynamicNode;

    /// A new menu that can be shown.
    static Menu* create(const std::string& guid, const std::wstring& title);
    /// The factory's menu bar; null if the host's files describe none.
    static Menu* mainMenu();

    Menu(std::string guid, std::wstring title);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu() override;

    /// The argument of its items' commands.
    const std::string& guid() const { return mGuid; }
    const std::wstring& title() const { return mTitle; }

    std::size_t size() const override { return mEntries.size(); }
    IMenuItem* operator[](std::size_t index) override;
    const IMenuItem* operator[](std::size_t index) const override;
    /// 0 for an item that is not in the menu, too.
    std::size_t index_of(const MenuItem* item) const;

    void insertSeparator(std::size_t index) override;
    void insert(std::shared_ptr<MenuItem> item, std::size_t index) override;
    void append(std::shared_ptr<MenuItem> item);
    void appendSeparator();
    /// The list's items appear at once, and follow the list from then on.
    void append_dynamic(const DynamicMenuComponent& component);

    void remove(std::size_t index) override;
    void remove(const MenuItem* item);
    void removeAll();

    /// Moves all entries of `other` to the end of this menu, where they stay until removeTemporaryItems().
    void appendTemporaryItems(Menu* other);
    void removeTemporaryItems();

    void refreshItemProperties() override;

    /// Has the factory forget the menu, and empties it when the factory held it; a menu of the caller's keeps its
    /// entries until it is deleted.
    void Finalize();

    /// For those who borrow the menu, since the host may delete it at any time.
    Platform::Liveness::Token livenessToken() const { return mLiveness.token(); }
    Platform::Handle observeDeletion(std::function<void()> observer) { return mDeleted.connect(std::move(observer)); }

protected:
    /// Releases the dynamic nodes, then removes every entry from the last to the first. The destructor of a derived
    /// class calls it, to see the entries go.
    void releaseEntries();

private:
    struct MenuEntry {
        std::shared_ptr<MenuItem> item;
        /// Tells one separator of the menu from another.
        unsigned separatorNumber = 0;

        bool isSeparator() const { return !item; }
        bool operator==(const MenuEntry&) const = default;
    };

    void insertEntry(MenuEntry entry, std::size_t index);
    /// size() for an item that is not in the menu.
    std::size_t find(const MenuItem* item) const;
    void insertDynamicItem(const DynamicNode& node, std::shared_ptr<MenuItem> item, std::size_t index);

    std::string mGuid;
    std::wstring mTitle;
    std::vector<MenuEntry> mEntries;
    std::vector<std::shared_ptr<DynamicNode>> mDynamicNodes;
    std::vector<MenuEntry> mTemporaryItems;
    unsigned mSeparatorsMade = 0;
    Platform::Signal<> mDeleted;
    Platform::Liveness mLiveness;
};

} // namespace Tavon::Ardenix::Framework
