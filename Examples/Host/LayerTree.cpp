/*
 * Keeps a tree of layers and groups and tells listeners of its changes one at a time. Changes come
 * from a list through the LayerNode overrides, or from the document through LayerTree's own
 * methods, and both lead to report(), which sets the current description and notifies. mNodes owns
 * the nodes, while the top level and the groups hold plain pointers in list order, so a node must
 * leave those before it is freed. A listener that registers late gets the tree replayed as a
 * series of insertions and selections.
 */
#include "Examples/Host/LayerTree.h"

#include "DataBinding/Client/IDataListener.h"
#include "Vantaframe/Public/Host/IDataSourceRegistry.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <functional>

namespace Tavon::Ardenix::Example {

using DataBinding::IGroupItem;
using DataBinding::ILayerListItem;

// One struct serves all kinds of change. The accessors are views of the same few fields, and those
// that report() was not given keep neutral values, so a reader should go by changeType() first.
struct LayerTree::Change final : DataBinding::Layers::IChangeDescription {
    std::size_t invalidIndex() const override { return kNoIndex; }
    ChangeType changeType() const override { return type; }
    ILayerListItem* item() const override { return subject; }
    std::pair<ILayerListItem*, std::size_t> insertion() const override { return {subject, index}; }
    Move move() const override { return {subject, group, index}; }
    std::pair<ILayerListItem*, bool> itemAndFlag() const override { return {subject, flag}; }

    ChangeType type = ChangeType::Clear;
    ILayerListItem* subject = nullptr;
    IGroupItem* group = nullptr;
    std::size_t index = 0;
    bool flag = false;
};

// Nodes

LayerNode::LayerNode(LayerTree& tree, std::wstring name)
    : text(std::move(name))
    , mTree(tree)
{
}

IGroupItem* LayerNode::parent() const
{
    return mGroup;
}

void LayerNode::called(const std::string& operation)
{
    // Recorded before onCall runs, since the handler may delete this node. For the same reason the
    // callers make called() their last statement and touch no member after it.
    mTree.mCalls.push_back(operation + " " + w_to_utf8(text));
    if (mTree.onCall)
        mTree.onCall(*this, operation);
}

void LayerNode::setFocus(bool layerMask)
{
    maskFocused = layerMask;
    mTree.refreshLayerMask(*this);
    called(layerMask ? "focusMask" : "focusLayer");
}

void LayerNode::setName(const std::wstring& name)
{
    // A refused edit is still recorded as a call. An accepted one is recorded under the new name,
    // because the rename comes first.
    if (!refusesEdits)
        mTree.rename(*this, name);
    called("setName");
}

void LayerNode::setVisible(bool shown)
{
    if (!refusesEdits)
        mTree.show(*this, shown);
    called(shown ? "show" : "hide");
}

void LayerNode::setLocked(bool lock)
{
    if (!refusesEdits)
        mTree.lock(*this, lock);
    called(lock ? "lock" : "unlock");
}

void LayerNode::setExpanded(bool open)
{
    // Set before the report, so that a listener asking isExpanded() gets the new state.
    expanded = open;
    mTree.report(LayerTree::ChangeType::ExpandedChanged, this, open);
    called(open ? "expand" : "collapse");
}

void LayerNode::select(bool chosen)
{
    if (chosen)
        mTree.selectOnly(*this);
    else
        mTree.setSelected(*this, false);
    // Recorded as "select" even when the node was deselected.
    called("select");
}

void LayerNode::extendSelection()
{
    mTree.setSelected(*this, true);
    called("extend");
}

void LayerNode::retractSelection()
{
    mTree.setSelected(*this, false);
    called("retract");
}

void LayerNode::doubleClick()
{
    called("doubleClick");
}

void LayerNode::controlClick()
{
    called("controlClick");
}

void LayerNode::controlShiftClick()
{
    called("controlShiftClick");
}

void LayerNode::controlOptionClick()
{
    called("controlOptionClick");
}

void LayerNode::controlShiftOptionClick()
{
    called("controlShiftOptionClick");
}

// The tree

LayerTree::LayerTree(std::string name, IDataSourceRegistry& registry)
    : mName(std::move(name))
    , mRegistry(registry)
{
    // The registry is kept by reference and used again in the destructor, so it must outlive the
    // tree.
    mRegistry.registerDataSource(this);
}

LayerTree::~LayerTree()
{
    mRegistry.unregisterDataSource(this);
}

template <class Node>
Node& LayerTree::insert(std::unique_ptr<Node> node, LayerGroup* group, std::size_t index)
{
    Node& inserted = *node;
    auto& siblings = childrenOf(group);
    // An index past the end is cut to the end: 9 among three siblings becomes 3. kNoIndex inserts
    // at 0 but is passed on as kNoIndex.
    const std::size_t reported = index == kNoIndex ? kNoIndex : std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(reported == kNoIndex ? 0 : reported), &inserted);
    // The group is set and the node owned before the report, so listeners can already ask for its
    // parent.
    inserted.mGroup = group;
    mNodes.push_back(std::move(node));
    report(ChangeType::ItemInserted, &inserted, false, reported);
    return inserted;
}

Layer& LayerTree::addLayer(std::wstring name, LayerGroup* group, std::size_t index)
{
    return insert(std::make_unique<Layer>(*this, std::move(name)), group, index);
}

LayerGroup& LayerTree::addGroup(std::wstring name, LayerGroup* group, std::size_t index, bool expanded)
{
    auto node = std::make_unique<LayerGroup>(*this, std::move(name));
    node->expanded = expanded;
    return insert(std::move(node), group, index);
}

void LayerTree::remove(LayerNode& node)
{
    // The node is out of its siblings but still alive, with its group set, while listeners hear of
    // the deletion. Only then is it freed. What a group holds goes with it, without notices of its
    // own.
    auto& siblings = childrenOf(node.mGroup);
    std::erase(siblings, &node);
    report(ChangeType::ItemDeleted, &node);
    free(node);
}

void LayerTree::free(LayerNode& node)
{
    if (auto* group = dynamic_cast<LayerGroup*>(&node)) {
        // Emptying the list first keeps the loop away from a vector that belongs to a dying group.
        // Children are freed before the group itself.
        for (LayerNode* child : std::exchange(group->mChildren, {}))
            free(*child);
    }
    std::erase_if(mNodes, [&](const auto& each) { return each.get() == &node; });
}

void LayerTree::move(LayerNode& node, LayerGroup* group, std::size_t index)
{
    std::erase(childrenOf(node.mGroup), &node);
    auto& siblings = childrenOf(group);
    // The index counts the siblings after the node was taken out: in A, B, C, moving A to 2 gives
    // B, C, A. Here kNoIndex means the end, unlike in insert().
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), &node);
    // The list finds the row under the group that the node comes from.
    report(ChangeType::ItemMoved, &node, false, index, group);
    node.mGroup = group;
}

void LayerTree::clear()
{
    // The nodes outlive the notice, so pointers that listeners hold remain valid until it returns.
    mTopLevel.clear();
    report(ChangeType::Clear, nullptr);
    mNodes.clear();
}

void LayerTree::show(LayerNode& node, bool visible)
{
    node.visible = visible;
    report(ChangeType::VisibilityChanged, &node, visible);
}

void LayerTree::lock(LayerNode& node, bool locked)
{
    node.locked = locked;
    report(ChangeType::LockedChanged, &node, locked);
}

void LayerTree::expand(LayerGroup& group, bool expanded)
{
    // Leaves the group's flag alone. LayerNode::setExpanded() sets it and sends a report of its
    // own.
    report(ChangeType::ExpandedChanged, &group, expanded);
}

void LayerTree::rename(LayerNode& node, std::wstring name)
{
    node.text = std::move(name);
    report(ChangeType::NameChanged, &node);
}

void LayerTree::selectOnly(LayerNode& node)
{
    // Goes through the nodes in closed groups too, and sends one notice for the whole sweep.
    forEachNode([&](LayerNode& each) { each.selected = &each == &node; });
    report(ChangeType::SetSelection, &node);
}

void LayerTree::setSelected(LayerNode& node, bool selected)
{
    node.selected = selected;
    // Serves for deselecting as well; listeners learn which it was from the node's isSelected().
    report(ChangeType::ExtendSelection, &node);
}

void LayerTree::invalidateThumbnail(LayerNode& node, bool layerMask)
{
    report(ChangeType::InvalidateThumbnail, &node, layerMask);
}

void LayerTree::refreshLayerMask(LayerNode& node)
{
    report(ChangeType::RefreshLayerMask, &node);
}

void LayerTree::setThumbnailSize(std::int16_t size)
{
    mThumbnailSize = size;
    report(ChangeType::ThumbnailSizeChanged, nullptr);
}

void LayerTree::setInterpretsSelection(bool interprets)
{
    report(ChangeType::NotifyInterpretSelection, nullptr, interprets);
}

void LayerTree::reportUnknownChange()
{
    report(static_cast<ChangeType>(99), nullptr);
}

void LayerTree::moveItems(ILayerListItem* const* items, std::size_t count, IGroupItem* group, std::size_t index)
{
    mCalls.push_back("moveItems " + std::to_string(count) + " to " + (group ? w_to_utf8(group->name()) : "top") + " at "
        + std::to_string(index));
    // Each item is placed one further than the last, so two items from another group sent to index
    // 1 land at 1 and 2 in the order given. A null group means the top level. An item that is not
    // a LayerNode is skipped but still uses up its place.
    for (std::size_t each = 0; each < count; ++each) {
        if (auto* node = dynamic_cast<LayerNode*>(items[each]))
            move(*node, dynamic_cast<LayerGroup*>(group), index + each);
    }
}

void LayerTree::report(ChangeType type, ILayerListItem* item, bool flag, std::size_t index, IGroupItem* group)
{
    // The description lives only as long as the notification. Afterwards currentChange() returns
    // the outer change, or null when there is none, so listeners must not keep the pointer.
    auto change = std::make_unique<Change>();
    change->type = type;
    change->subject = item;
    change->flag = flag;
    change->index = index;
    change->group = group;
    // A listener may report a change of its own meanwhile; each keeps its description until it is through.
    auto former = std::exchange(mCurrent, std::move(change));
    notify(nullptr);
    mCurrent = std::move(former);
}

void LayerTree::registerForChangeNotifications(DataBinding::IDataListener* listener, bool notifyNow)
{
    // The replay goes to the new listener alone; those already registered hear nothing of it.
    DataSourceBase::registerForChangeNotifications(listener, notifyNow);
    if (listener && !mTopLevel.empty())
        reportTreeTo(*listener);
}

void LayerTree::reportTreeTo(DataBinding::IDataListener& listener)
{
    // All changes are gathered before the first is sent, so that the last one is known.
    std::vector<std::unique_ptr<Change>> changes;
    const auto add = [&changes](ChangeType type, LayerNode* node, std::size_t index) {
        auto& change = *changes.emplace_back(std::make_unique<Change>());
        change.type = type;
        change.subject = node;
        change.index = index;
    };
    const std::function<void(const std::vector<LayerNode*>&)> insertAll = [&](const std::vector<LayerNode*>& nodes) {
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            // A group comes before its children, so a parent is known when they arrive. A group G
            // holding X, followed by Y, gives G at 0, X at 0 and Y at 1.
            add(ChangeType::ItemInserted, nodes[index], index);
            if (const auto* group = dynamic_cast<const LayerGroup*>(nodes[index]))
                insertAll(group->children());
        }
    };
    insertAll(mTopLevel);
    bool isFirst = true;
    forEachNode([&](LayerNode& node) {
        // The first selected node found replaces the selection and the others extend it.
        if (node.selected)
            add(std::exchange(isFirst, false) ? ChangeType::SetSelection : ChangeType::ExtendSelection, &node, 0);
    });

    // Only the last one reloads the list.
    const bool wasInBatch = mBatchInProgress;
    for (auto& change : changes) {
        // With three changes the listener sees the batch flag as true, true, false. If a batch was
        // already in progress it stays true throughout. The comparison is by the element's
        // address, which moving its content out does not alter.
        mBatchInProgress = wasInBatch || &change != &changes.back();
        auto former = std::exchange(mCurrent, std::move(change));
        listener.onSourceChanged(this);
        mCurrent = std::move(former);
    }
    mBatchInProgress = wasInBatch;
}

const DataBinding::Layers::IChangeDescription* LayerTree::currentChange() const
{
    return mCurrent.get();
}

std::vector<LayerTree::Row> LayerTree::rows() const
{
    std::vector<Row> rows;
    // Walks depth first. An open group "Sketch" holding "Lines" gives level 0 "Sketch" and level 1
    // "Lines"; a closed group gives only its own row.
    appendRows(mTopLevel, 0, rows);
    return rows;
}

void LayerTree::appendRows(const std::vector<LayerNode*>& nodes, int level, std::vector<Row>& rows) const
{
    for (const LayerNode* node : nodes) {
        rows.emplace_back(level, node->text);
        if (const auto* group = dynamic_cast<const LayerGroup*>(node); group && group->expanded)
            appendRows(group->children(), level + 1, rows);
    }
}

void LayerTree::forEachNode(const std::function<void(LayerNode&)>& visit) const
{
    // Runs in order of creation, not list order. The visitor must not add or remove nodes, which
    // would upset the loop.
    for (const auto& node : mNodes)
        visit(*node);
}

} // namespace Tavon::Ardenix::Example
