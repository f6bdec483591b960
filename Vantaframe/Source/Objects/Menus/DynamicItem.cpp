/*
 * Makes the menu item for one entry of a host's list and answers for its action, enabled state and
 * check mark, in one of four behaviours chosen by name. create() makes the behaviour first,
 * because the menu item takes it as its info. Only the caption is copied from the list, so that
 * DynamicNode can later tell whether the entry still reads the same; flags and selection are read
 * from the source when asked for.
 */
#include "Vantaframe/Source/Objects/Menus/DynamicItem.h"

#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantaframe/Source/Objects/Menus/MenuItem.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::IListDataSource;

namespace {

/// A check mark for each entry's own flag.
class EnableTogglingDynamicItem : public DynamicItem {
public:
    using DynamicItem::DynamicItem;

    // The entry's visible flag is the check mark, and choosing the item flips it.
    void performAction() override { mSource.setItemVisible(mIndex, !isItemChecked()); }
    // Without a command the item is enabled even when its entry is hidden; otherwise a hidden
    // entry could never be switched on again.
    bool isCommandEnabled() const override { return isListCommandEnabled(true); }
    bool isItemChecked() const override { return mSource.isItemVisible(mIndex); }
};

/// One check mark, at the selected entry.
class SelectionTogglingDynamicItem final : public DynamicItem {
public:
    using DynamicItem::DynamicItem;

    void performAction() override { mSource.setSelectedIndex(mIndex); }
    // If the list names no command, a hidden entry cannot be chosen. If it names one, that command
    // alone decides and visibility does not count.
    bool isCommandEnabled() const override { return isListCommandEnabled(mSource.isItemVisible(mIndex)); }
    bool isItemChecked() const override { return isEntrySelected(); }
};

/// Reports every choice as a change of the selection, also that of the entry which is selected already.
class ClickNotifyDynamicItem final : public EnableTogglingDynamicItem {
public:
    using EnableTogglingDynamicItem::EnableTogglingDynamicItem;

    // The check mark is inherited and goes on showing the visible flag, not the selection.
    void performAction() override
    {
        if (isEntrySelected())
            mSource.notifyPropertyChanged(DataBinding::PropertyNames::kSelection);
        else
            mSource.setSelectedIndex(mIndex);
    }
};

/// Opens a list of its own, which is named by this list's command and the entry's number: "brushes1", "brushes2".
class FlyoutsDynamicItem final : public DynamicItem {
public:
    FlyoutsDynamicItem(IListDataSource& source, std::size_t index)
        : DynamicItem(source, index)
        , mSubmenu(MenuFactory::instance()->produceDynamicMenu(source.command() + std::to_string(index + 1)))
    {
    }

    void performAction() override {}
    bool isCommandEnabled() const override { return true; }
    bool isItemChecked() const override { return false; }

private:
    // The behaviour owns the submenu; the menu item is given a plain pointer.
    Menu* submenu() const override { return mSubmenu.get(); }

    std::unique_ptr<Menu> mSubmenu;
};

// Names must match exactly. Null for any other makes DynamicNode stop filling the menu.
std::shared_ptr<DynamicItem> makeBehavior(const std::string& name, IListDataSource& source, std::size_t index)
{
    if (name == "toggle-enable")
        return std::make_shared<EnableTogglingDynamicItem>(source, index);
    if (name == "select")
        return std::make_shared<SelectionTogglingDynamicItem>(source, index);
    if (name == "click-notify")
        return std::make_shared<ClickNotifyDynamicItem>(source, index);
    if (name == "flyouts")
        return std::make_shared<FlyoutsDynamicItem>(source, index);
    return nullptr;
}

} // namespace

std::shared_ptr<DynamicItem> DynamicItem::create(
    const std::string& behavior, IListDataSource& source, std::size_t index)
{
    auto item = makeBehavior(behavior, source, index);
    // Only now can submenu() be asked: in the base constructor the call would not reach the
    // derived class.
    if (item)
        item->mMenuItem = MenuItem::createDynamic(item, item->mCaption, item->submenu());
    return item;
}

DynamicItem::DynamicItem(IListDataSource& source, std::size_t index)
    : mSource(source)
    , mIndex(index)
    , mCaption(source.itemText(index))
{
}

// Does nothing for an item that is in no menu. The item outlives its removal, as mMenuItem still
// holds it.
void DynamicItem::leaveMenu()
{
    if (mMenuItem && mMenuItem->getParent())
        mMenuItem->getParent()->remove(mMenuItem.get());
}

// Another item's pointer changes nothing. After its own, menuItem() is null and leaveMenu() has no
// effect.
void DynamicItem::Sever(MenuItem* item)
{
    if (item == mMenuItem.get())
        mMenuItem.reset();
}

bool DynamicItem::isListCommandEnabled(bool otherwise) const
{
    const std::string command = mSource.command();
    return command.empty() ? otherwise : _AppServices()->isCommandEnabled(command, {});
}

bool DynamicItem::isEntrySelected() const
{
    return mIndex == mSource.getSelectedIndex();
}

} // namespace Tavon::Ardenix::Framework
