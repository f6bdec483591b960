// The "tree" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TATreeViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TATreeView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Shows the tree model in a tree view fed by its controller. This class updates the view only by a
// full reload in fillList(); the using declaration keeps the base's other onNodeChanged()
// overloads from being hidden by the empty one.
class TreeView final : public CallAdapter<Framework::TreeView, TATreeView, TATreeViewController> {
public:
    explicit TreeView(IFrameworkObject* parent);

    void fillList() override;
    short getSelectedItem() override;
    using CallAdapter::onNodeChanged;
    /// The change shows with the next reload.
    void onNodeChanged(const DataBinding::ITreeData*) override {}
};

} // namespace Tavon::Ardenix::Framework::Cocoa
