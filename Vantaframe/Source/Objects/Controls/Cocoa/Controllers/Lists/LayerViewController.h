// The controller of the layer list. It builds the themed outline in its scroll view, owns the top level of the wrapper
// tree and is that level's container, mirrors the host's selection into the outline, and hands the user's selection,
// eye, lock, name, clicks and drops to the host's items after the host has agreed. The host answers with changes,
// which the adapter applies here.
#pragma once

#include "Platform/Views/Dragging.h"
#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Lists/TALayerListItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TALayerCellViews.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAOutlineView.h"

namespace Tavon::Ardenix {

namespace Framework::Cocoa {
class LayerView;
}

class TAScrollView;

class LayerViewController : public Platform::ViewController,
                            public ControllerOf<Framework::Cocoa::LayerView>,
                            public TALayerContainer,
                            public Platform::OutlineViewDataSource,
                            public Platform::OutlineViewDelegate,
                            public TAOutlineViewDelegate,
                            public TALayerVisibilityCellViewDelegate,
                            public TALayerDetailCellViewDelegate,
                            public TALayerLockingCellViewDelegate {
public:
    enum Column { kVisibilityColumn, kInfoColumn, kLockingColumn };

    /// The type under which a row travels; only this list takes it.
    static constexpr char kLayerPasteboardType[] = "TavonArdenixLayerPasteboard";
    static constexpr double kRowHeight = 18;
    static constexpr double kLockingColumnWidth = 16;

    explicit LayerViewController(Framework::Object* object);

    TAOutlineView& layerOutlineView() const { return *mOutline; }
    /// The adapter; null once detached.
    Framework::Cocoa::LayerView* layerView() const { return adapter(); }
    TAScrollView& scrollView() const { return *mScrollView; }

    // Appearance.
    void setNormalTextColor(const Platform::Color& color) { mNormalTextColor = color; }
    void setSelectedItemTextColor(const Platform::Color& color) { mSelectedItemTextColor = color; }
    void setBoundingBoxColor(const Platform::Color& color) { mBoundingBoxColor = color; }
    void setVerticalSeparatorColor(const Platform::Color& color) { mVerticalSeparatorColor = color; }
    void setGridlineColor(const Platform::Color& color) { mGridlineColor = color; }
    void setScrollerBackgroundColor(const Platform::Color& color) { mScrollerBackgroundColor = color; }
    void setScrollerKnobColor(const Platform::Color& color) { mScrollerKnobColor = color; }
    void setScrollerBezelsColor(const Platform::Color& color) { mScrollerBezelsColor = color; }
    void updateColors();
    void setPreviewsEnabled(bool enabled);
    /// 0 turns the thumbnails off.
    void setPreviewSize(double size);

    // The wrapper tree.
    TALayerContainer* parentContainer() const override { return nullptr; }
    bool isDescendantOf(const TALayerContainer*) const override { return false; }
    void removeLayerItem(const TALayerListItem& item) override;
    /// Searches the whole tree. Null for null, and when absent.
    std::shared_ptr<TALayerListItem> wrapperLookupForNativeItem(const DataBinding::ILayerListItem* item) const;

    // Selection and reloading, as the adapter applies the host's changes.
    void clearSelection();
    /// Shows the wrapper's row selected or not, as its host item is.
    void updateSelectionFor(const std::shared_ptr<TALayerListItem>& wrapper);
    void dropSelections();
    void stopTextEditing();
    /// Detaches every wrapper and drops them.
    void reset();
    void reloadDataValidateGroupState(bool validateGroupState, bool validateSelectedState);
    void setInterpretSelectionState(bool interprets) { mInterpretSelectionState = interprets; }
    void layerViewSelectionChangedFor(const TALayerListItem& wrapper, bool select, bool extend);

    void detach() override;

    // The outline's data source and delegate.
    void outlineViewWillReload(const Platform::OutlineView&) override;
    int numberOfChildrenOfItem(const Platform::OutlineItem& item) override;
    Platform::OutlineItem outlineViewChildOfItem(int index, const Platform::OutlineItem& item) override;
    bool isItemExpandable(const Platform::OutlineItem& item) override;
    Platform::String objectValueForTableColumn(int column, const Platform::OutlineItem& item) override;
    /// One row at a time, and neither an open group nor a layer of the fixed kind.
    bool writeItems(Platform::OutlineView&, const std::vector<Platform::OutlineItem>& items,
        Platform::Pasteboard& pasteboard) override;
    Platform::DragOperation validateDrop(Platform::OutlineView& outline, const Platform::DraggingInfo& info,
        const Platform::OutlineItem& item, int index) override;
    /// Asks the host to move the row, which it then reports.
    bool acceptDrop(Platform::OutlineView& outline, const Platform::DraggingInfo& info,
        const Platform::OutlineItem& item, int index) override;
    /// Whether the wrapper is one of the items, or inside one of their groups.
    static bool itemIsPresentInContainer(const TALayerListItem& wrapper, const TALayerItems& items);

    std::shared_ptr<Platform::TableCellView> viewForItem(
        Platform::OutlineView& outline, int column, const Platform::OutlineItem& item) override;
    std::shared_ptr<Platform::TableRowView> rowViewForItem(
        Platform::OutlineView& outline, const Platform::OutlineItem& item) override;
    std::optional<double> heightOfRowByItem(const Platform::OutlineView&, const Platform::OutlineItem& item) override;
    void outlineViewItemWillExpand(Platform::OutlineView&, const Platform::OutlineItem& item) override;
    void outlineViewItemWillCollapse(Platform::OutlineView&, const Platform::OutlineItem& item) override;
    /// Clicks on an eye or a lock leave the selection alone.
    bool shouldSelectRow(const Platform::TableView& table, int row) override;
    void tableViewSelectionDidChange(Platform::TableView& table) override;

    // What the outline asks of its delegate.
    bool handleChordedLeftClickForEvent(const Platform::Event& event, const Platform::OutlineItem& item, bool control,
        bool shift, bool option) override;
    bool acceptSelectionChangeForEvent(const Platform::Event& event, const Platform::OutlineItem& item) override;
    bool shouldProcessContextMenuForEvent(const Platform::Event& event) override;
    bool handleContextMenu(const Platform::Event& event, const Platform::OutlineItem& item, TAOutlineView& outline,
        Platform::TableCellView* cell, const Platform::Rect& cellFrame) override;
    std::optional<bool> shouldHightlightCellForTableColumn(
        TAOutlineView&, int column, const Platform::OutlineItem&) override;

    // The cells.
    void visibilityCellViewDidChangeTo(TALayerVisibilityCellView& cell, bool visible) override;
    void lockingCellViewDidChangeTo(TALayerLockingCellView& cell, bool locked) override;
    void detailCellViewDidChangeNameTo(TALayerDetailCellView& cell, const Platform::String& name) override;
    void doubleAction(Platform::TableView& outline);

    static Platform::OutlineItem outlineItem(const std::shared_ptr<TALayerListItem>& wrapper) { return wrapper; }
    static std::shared_ptr<TALayerListItem> wrapperOf(const Platform::OutlineItem& item)
    {
        return std::static_pointer_cast<TALayerListItem>(item);
    }

protected:
    void loadView() override;

private:
    /// Keeps the outline's selection notices from the host for as long as it lives, also when an exception passes.
    class SelectionMessagesSuppressed {
    public:
        explicit SelectionMessagesSuppressed(LayerViewController& controller);
        ~SelectionMessagesSuppressed();

    private:
        LayerViewController& mController;
    };

    TALayerContainer* containerOf(const Platform::OutlineItem& item);
    std::shared_ptr<TALayerListItem> wrapperAtRowOf(const Platform::View& cell) const;
    void invalidateThumbnailsAndMasks(const TALayerItems& items);
    void detachAll(const TALayerItems& items);

    std::shared_ptr<TAOutlineView> mOutline = std::make_shared<TAOutlineView>();
    std::shared_ptr<TAScrollView> mScrollView;
    Platform::IndexSet mSelectedIndexes;
    /// The rows of the drag under way.
    TALayerItems mDraggedItems;
    bool mSuppressSelectionMessages = false;
    bool mInterpretSelectionState = true;
    /// Of a layer; a group's is always kRowHeight.
    double mLayerRowHeight = kRowHeight;

    Platform::Color mNormalTextColor;
    Platform::Color mSelectedItemTextColor;
    Platform::Color mBoundingBoxColor;
    Platform::Color mVerticalSeparatorColor;
    Platform::Color mGridlineColor;
    Platform::Color mScrollerBackgroundColor;
    Platform::Color mScrollerKnobColor;
    Platform::Color mScrollerBezelsColor;
};

} // namespace Tavon::Ardenix
