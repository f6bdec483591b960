/*
 * Keeps a tree of TANode objects beside the host's and answers the outline from it. Each reload
 * rebuilds the tree but reuses the node of every host address it meets again, so the outline sees
 * the same item as before. Child counts and captions hold only as of the last reload, or follow
 * borrowed host nodes.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TATreeViewController.h"

#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

namespace Tavon::Ardenix {

void TATreeViewController::outlineViewWillReload(const Platform::OutlineView&)
{
    // The former host nodes may have been freed: their addresses are compared, and never followed.
    Nodes former = std::exchange(mNodes, {});
    const DataBinding::ITreeData* root = adapter() ? adapter()->rootNode() : nullptr;
    mRoot = root ? buildTree(*root, former) : nullptr;
}

std::shared_ptr<TANode> TATreeViewController::buildTree(const DataBinding::ITreeData& data, Nodes& former)
{
    // Extracting takes the node out of the former map, so it is reused once at most. What stays
    // behind belongs to addresses no longer met and is let go after the reload.
    const auto known = former.extract(&data);
    auto node = known ? known.mapped() : std::make_shared<TANode>();
    mNodes.emplace(&data, node);
    node->treeData = &data;
    // A reused node still lists its former children.
    node->children.clear();
    for (const DataBinding::ITreeData* child : data.children()) {
        if (child)
            node->children.push_back(buildTree(*child, former));
    }
    return node;
}

const TANode* TATreeViewController::nodeOf(const Platform::OutlineItem& item) const
{
    return item ? static_cast<const TANode*>(item.get()) : mRoot.get();
}

int TATreeViewController::numberOfChildrenOfItem(const Platform::OutlineItem& item)
{
    const TANode* node = nodeOf(item);
    return node ? static_cast<int>(node->children.size()) : 0;
}

Platform::OutlineItem TATreeViewController::outlineViewChildOfItem(int index, const Platform::OutlineItem& item)
{
    // A missing node counts 0 children, so this check also guards the dereference below.
    if (index < 0 || index >= numberOfChildrenOfItem(item))
        return nullptr;
    return nodeOf(item)->children[static_cast<std::size_t>(index)];
}

Platform::String TATreeViewController::objectValueForTableColumn(int, const Platform::OutlineItem& item)
{
    const TANode* node = nodeOf(item);
    return stringWithWString(
        node && node->treeData && adapter() && adapter()->rootNode() ? node->treeData->caption() : L"?");
}

void TATreeViewController::performDoubleAction() const
{
    if (auto* tree = adapter())
        tree->onDoubleClick(tree->getSelectedItem());
}

} // namespace Tavon::Ardenix
