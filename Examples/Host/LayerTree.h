#pragma once

#include "DataBinding/Client/DataSourceBase.h"
#include "DataBinding/Client/ILayersDataSource.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix {
class IDataSourceRegistry;
}

namespace Tavon::Ardenix::Example {

class LayerGroup;
class LayerTree;

/// A layer or a group of the example document. The user's edits through the list change it and are reported as a
/// real document would report them, unless it refuses them.
class LayerNode : public virtual DataBinding::ILayerListItem {
public:
    LayerNode(LayerTree& tree, std::wstring name);

    std::wstring text;
    bool visible = true;
    bool locked = false;
    bool selected = false;
    bool floating = false;
    bool expanded = false;
    bool maskApplied = false;
    bool maskFocused = false;
    bool maskDisabled = false;
    int type = 0;
    /// The eye, the lock and the name stay as they are, and nothing is reported.
    bool refusesEdits = false;
    Utility::ImageBuffer preview;
    Utility::ImageBuffer maskPreview;
    Utility::ImageBuffer typeIcon;
    Utility::ImageBuffer maskIcon;

    DataBinding::IGroupItem* parent() const override;
    LayerGroup* group() const { return mGroup; }
    std::wstring name() const override { return text; }
    bool isVisible() const override { return visible; }
    bool isLocked() const override { return locked; }
    bool isSelected() const override { return selected; }
    bool isFloatingPicture() const override { return floating; }
    bool isExpanded() const override { return expanded; }
    bool isLayerMaskApplied() const override { return maskApplied; }
    bool isLayerMaskFocused() const override { return maskFocused; }
    bool isLayerMaskDisabled() const override { return maskDisabled; }
    int layerType() const override { return type; }
    Utility::ImageBuffer* layerTypeImage() override { return &typeIcon; }
    Utility::ImageBuffer* layerMaskFallbackImage() override { return &maskIcon; }
    Utility::ImageBuffer* thumbnail(bool layerMask) override { return layerMask ? &maskPreview : &preview; }

    void setFocus(bool layerMask) override;
    void setName(const std::wstring& name) override;
    void setVisible(bool visible) override;
    void setLocked(bool locked) override;
    void setExpanded(bool expanded) override;
    void select(bool selected) override;
    void extendSelection() override;
    void retractSelection() override;
    void doubleClick() override;
    void controlClick() override;
    void controlShiftClick() override;
    void controlOptionClick() override;
    void controlShiftOptionClick() override;

private:
    friend class LayerTree;

    /// Tells the tree what the list asked for.
    void called(const std::string& operation);

    LayerTree& mTree;
    LayerGroup* mGroup = nullptr;
};

class Layer final : public LayerNode, public DataBinding::ILayerItem {
public:
    using LayerNode::LayerNode;
};

class LayerGroup final : public LayerNode, public DataBinding::IGroupItem {
public:
    using LayerNode::LayerNode;

    const std::vector<LayerNode*>& children() const { return mChildren; }

private:
    friend class LayerTree;

    std::vector<LayerNode*> mChildren;
};

/// A document's layers, which report each change to the listeners of the source, one notice a change:
///
///     auto& layers = host.addLayerTree("layers");
///     auto& background = layers.addLayer(L"Background");
///     auto& sketch = layers.addGroup(L"Sketch", nullptr, 0);
///     layers.addLayer(L"Lines", &sketch);
///
/// Indexes count the children of the group, or the top level, from the top of the list.
class LayerTree : public DataBinding::ILayersDataSource, public DataBinding::DataSourceBase {
public:
    using ChangeType = DataBinding::Layers::ChangeType;
    /// A row as the list should show it: its nesting level and its name.
    using Row = std::pair<int, std::wstring>;
    /// An index that names no place. A node inserted there comes first, and is reported without an index.
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    LayerTree(std::string name, IDataSourceRegistry& registry);
    ~LayerTree() override;

    Layer& addLayer(std::wstring name, LayerGroup* group = nullptr, std::size_t index = 0);
    LayerGroup& addGroup(std::wstring name, LayerGroup* group = nullptr, std::size_t index = 0, bool expanded = true);
    /// Reports the deletion, then deletes the node and what it holds.
    void remove(LayerNode& node);
    void move(LayerNode& node, LayerGroup* group, std::size_t index);
    /// Reports it, and deletes every node.
    void clear();

    // Changes that the document makes on its own.
    void show(LayerNode& node, bool visible);
    void lock(LayerNode& node, bool locked);
    /// Reports the change before it is made, and lets the list make it.
    void expand(LayerGroup& group, bool expanded);
    void rename(LayerNode& node, std::wstring name);
    /// The node becomes the only selected one.
    void selectOnly(LayerNode& node);
    void setSelected(LayerNode& node, bool selected);
    void invalidateThumbnail(LayerNode& node, bool layerMask);
    void refreshLayerMask(LayerNode& node);
    void setThumbnailSize(std::int16_t size);
    void setInterpretsSelection(bool interprets);
    /// Any other change code, which lists ignore.
    void reportUnknownChange();

    /// While a batch is in progress the lists do not reload after each change.
    void setBatchInProgress(bool inProgress) { mBatchInProgress = inProgress; }

    const std::vector<LayerNode*>& topLevel() const { return mTopLevel; }
    /// The rows of the open groups, in order.
    std::vector<Row> rows() const;
    /// What the lists have asked of the nodes, as "operation name", and forgets it.
    std::vector<std::string> takeCalls() { return std::exchange(mCalls, {}); }
    /// Runs after each call of a list on a node, which it may delete.
    std::function<void(LayerNode& node, const std::string& operation)> onCall;
    int selectAllCount() const { return mSelectAllCount; }

    std::string getName() const override { return mName; }
    /// A list learns of the layers from the notices alone, so one that starts listening to a tree that is not empty,
    /// as every list does that a layout load or a palette opened for the first time makes, is told the whole tree.
    void registerForChangeNotifications(DataBinding::IDataListener* listener, bool notifyNow) override;
    const DataBinding::Layers::IChangeDescription* currentChange() const override;
    bool isBatchInProgress() const override { return mBatchInProgress; }
    std::int16_t thumbnailSize() const override { return mThumbnailSize; }
    void moveItems(DataBinding::ILayerListItem* const* items, std::size_t count, DataBinding::IGroupItem* group,
        std::size_t index) override;
    void selectAllLayerContent() override { ++mSelectAllCount; }

private:
    friend class LayerNode;
    struct Change;

    template <class Node>
    Node& insert(std::unique_ptr<Node> node, LayerGroup* group, std::size_t index);
    std::vector<LayerNode*>& childrenOf(LayerGroup* group) { return group ? group->mChildren : mTopLevel; }
    void report(ChangeType type, DataBinding::ILayerListItem* item, bool flag = false, std::size_t index = 0,
        DataBinding::IGroupItem* group = nullptr);
    void free(LayerNode& node);
    void reportTreeTo(DataBinding::IDataListener& listener);
    void appendRows(const std::vector<LayerNode*>& nodes, int level, std::vector<Row>& rows) const;
    void forEachNode(const std::function<void(LayerNode&)>& visit) const;

    std::string mName;
    IDataSourceRegistry& mRegistry;
    std::vector<std::unique_ptr<LayerNode>> mNodes;
    std::vector<LayerNode*> mTopLevel;
    std::unique_ptr<Change> mCurrent;
    std::vector<std::string> mCalls;
    std::int16_t mThumbnailSize = 32;
    int mSelectAllCount = 0;
    bool mBatchInProgress = false;
};

} // namespace Tavon::Ardenix::Example
