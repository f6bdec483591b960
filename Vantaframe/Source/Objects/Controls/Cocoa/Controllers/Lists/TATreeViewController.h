// Mirrors the host's tree for an outline view, anew at each reload, and reports double clicks back.
#pragma once

#include "Platform/Views/Tables/OutlineView.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_TreeView.h"

namespace Tavon::Ardenix {

/// An item of the outline. It borrows the host's node.
struct TANode {
    const DataBinding::ITreeData* treeData = nullptr;
    std::vector<std::shared_ptr<TANode>> children;
};

class TATreeViewController : public ControllerOf<Framework::TreeView>, public Platform::OutlineViewDataSource {
public:
    using ControllerOf::ControllerOf;

    void outlineViewWillReload(const Platform::OutlineView&) override;
    int numberOfChildrenOfItem(const Platform::OutlineItem& item) override;
    Platform::OutlineItem outlineViewChildOfItem(int index, const Platform::OutlineItem& item) override;
    bool isItemExpandable(const Platform::OutlineItem& item) override { return numberOfChildrenOfItem(item) > 0; }
    Platform::String objectValueForTableColumn(int, const Platform::OutlineItem& item) override;
    void performDoubleAction() const;

private:
    using Nodes = std::map<const DataBinding::ITreeData*, std::shared_ptr<TANode>>;

    /// Takes the nodes over from `former` where it can, so that they stay expanded.
    std::shared_ptr<TANode> buildTree(const DataBinding::ITreeData& data, Nodes& former);
    const TANode* nodeOf(const Platform::OutlineItem& item) const;

    std::shared_ptr<TANode> mRoot;
    Nodes mNodes;
};

} // namespace Tavon::Ardenix
