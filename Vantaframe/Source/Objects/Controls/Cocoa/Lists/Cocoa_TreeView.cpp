/*
 * Reloads the tree on a fill and reports the selection as the id of the selected node's data.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_TreeView.h"

#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<TreeView> sCreator{"tree"};
}

TreeView::TreeView(IFrameworkObject* parent)
    : CallAdapter(parent, true)
{
}

void TreeView::fillList()
{
    if (mView)
        mView->reloadData();
}

short TreeView::getSelectedItem()
{
    // The cast is unchecked, so the view's items must be TANode objects. No view gives null and
    // thus -1.
    const auto node = std::static_pointer_cast<TANode>(mView ? mView->selectedItem() : nullptr);
    return node && node->treeData && rootNode() ? node->treeData->id() : short{-1};
}

} // namespace Tavon::Ardenix::Framework::Cocoa
