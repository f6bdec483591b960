// The behaviour of the menu item that stands for one entry of a host's list. A dynamic node owns it, and drops it
// before the list goes; it keeps its menu item in turn.
#pragma once

#include "Vantaframe/Public/IMenu.h"

namespace Tavon::Ardenix::DataBinding {
class IListDataSource;
}

namespace Tavon::Ardenix::Framework {

class DynamicItem : public IDynamicMenuItemInfo {
public:
    /// The behaviour of that name, with a menu item that is in no menu yet. Null for an unknown name.
    static std::shared_ptr<DynamicItem> create(
        const std::string& behavior, DataBinding::IListDataSource& source, std::size_t index);

    DynamicItem(DataBinding::IListDataSource& source, std::size_t index);

    /// The entry's text when the item was made.
    const std::wstring& caption() const { return mCaption; }
    const std::shared_ptr<MenuItem>& menuItem() const { return mMenuItem; }
    void leaveMenu();

    std::wstring getItemCaption() const override { return {}; }
    void Sever(MenuItem* item) override;

protected:
    virtual Menu* submenu() const { return nullptr; }

    /// Whether the command that the list names is enabled; `otherwise` for a list that names none.
    bool isListCommandEnabled(bool otherwise) const;
    bool isEntrySelected() const;

    DataBinding::IListDataSource& mSource;
    const std::size_t mIndex;

private:
    std::wstring mCaption;
    std::shared_ptr<MenuItem> mMenuItem;
};

} // namespace Tavon::Ardenix::Framework
