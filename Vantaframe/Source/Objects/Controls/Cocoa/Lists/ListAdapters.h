// What the adapters of the lists that stand in a scroll view share. The adapter's view is the scroll view, so the
// table or outline inside it must be told of the enabled state too: disabled, its rows fade and it takes no click.
#pragma once

#include "Platform/Views/Tables/TableView.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"

namespace Tavon::Ardenix::Framework::Cocoa {

template <class Model, class Controller>
class ScrolledListAdapter : public CallAdapter<Model, Platform::View, Controller> {
    using Adapter = CallAdapter<Model, Platform::View, Controller>;

public:
    using Adapter::Adapter;

    void enable() override
    {
        const auto alive = this->livenessToken();
        Adapter::enable();
        if (alive && this->mController)
            innerList().setEnabled(true);
    }

    void disable() override
    {
        const auto alive = this->livenessToken();
        Adapter::disable();
        if (alive && this->mController)
            innerList().setEnabled(false);
    }

protected:
    /// The table or outline in the scroll view. Asked only once there is a controller.
    virtual Platform::TableView& innerList() const = 0;

    /// For postCreate(): the element may have disabled the list before there was a table.
    void showEnabledStateInList()
    {
        if (this->mController)
            innerList().setEnabled(Framework::Object::isEnabled());
    }
};

/// A list of the host's items, whose controller keeps the rows of an item list.
template <class Model, class Controller>
class ItemListAdapter : public ScrolledListAdapter<Model, Controller> {
public:
    using ScrolledListAdapter<Model, Controller>::ScrolledListAdapter;

    void updateSelection() override { this->mController->updateSelection(); }
    void updateIcon() override { this->mController->refreshIcons(); }

protected:
    Platform::TableView& innerList() const override { return this->mController->tableView(); }
};

} // namespace Tavon::Ardenix::Framework::Cocoa
