// The "channelview" element.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TAItemListController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/ListAdapters.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ChannelView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Ties the framework's channel list to its controller through the common list adapter, and keeps
// the two eye images for all channel views together, so that they can be had without an instance.
class ChannelView final : public ItemListAdapter<Framework::ChannelView, TAChannelViewController> {
public:
    explicit ChannelView(IFrameworkObject* parent);

    void postCreate() override;
    void updateItemsList() override;
    void updateVisibility() override { mController->updateVisibility(); }

    // The eyes of the latest channel list. Null before the first.
    static const Platform::Image& getVisibleImage() { return sVisibleImage; }
    static const Platform::Image& getInvisibleImage() { return sInvisibleImage; }

private:
    // Each postCreate overwrites both images, and they stay after the view that set them is gone.
    static inline Platform::Image sVisibleImage;
    static inline Platform::Image sInvisibleImage;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
