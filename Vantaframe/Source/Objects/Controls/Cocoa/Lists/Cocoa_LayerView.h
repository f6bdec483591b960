// The "layerview" element. It follows the host's layer tree one change at a time: each notice of the bound layer
// source names one change, which becomes an edit of the controller's wrapper tree and a reload of the rows.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/LayerViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/ListAdapters.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_LayerView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class LayerView final : public ScrolledListAdapter<Framework::LayerView, LayerViewController> {
public:
    explicit LayerView(IFrameworkObject* parent);

    void onSourceChanged(const DataBinding::IDataSource* source) override;
    void postCreate() override;
    /// Only a menu of the platform reaches the outline.
    void setContextMenu(Framework::Menu* menu) override;
    void enableLayerThumbnail();
    void disableLayerThumbnail();
    bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) override;
    int getDefaultWidth() const override { return kDefaultSide; }
    int getDefaultHeight() const override { return kDefaultSide; }

    /// The container of the item's wrapper, as the item's parent is now. Null for null, and for a group that has no
    /// wrapper.
    TALayerContainer* TAParentContainerForNativeItem(const DataBinding::ILayerListItem* item) const;

    // The eyes and the lock of the latest layer list. Null before the first.
    static const Platform::Image& getVisibleImage() { return sVisibleImage; }
    static const Platform::Image& getInvisibleImage() { return sInvisibleImage; }
    static const Platform::Image& getLockImage() { return sLockImage; }

protected:
    Platform::TableView& innerList() const override { return mController->layerOutlineView(); }

private:
    static constexpr int kDefaultSide = 100;

    void apply(const DataBinding::Layers::IChangeDescription& change);
    void insertItem(DataBinding::ILayerListItem* item, std::size_t index, std::size_t invalidIndex);
    void removeItem(DataBinding::ILayerListItem* item);
    void moveItem(const DataBinding::Layers::IChangeDescription::Move& move);
    void applyTheme();

    static inline Platform::Image sVisibleImage;
    static inline Platform::Image sInvisibleImage;
    static inline Platform::Image sLockImage;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
