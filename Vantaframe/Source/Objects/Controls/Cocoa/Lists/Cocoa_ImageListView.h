// The "imagelistview" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TAItemListController.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ImageListView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class ImageListView final : public CallAdapter<Framework::ImageListView, Platform::View, TAImageListViewController> {
public:
    explicit ImageListView(IFrameworkObject* parent);

    void postCreate() override;
    /// The table takes the state: disabled, its rows fade and it takes no click.
    void enable() override;
    void disable() override;
    void updateItemsList() override;
    void updateSelection() override { mController->updateSelection(); }
    void updateIcon() override { mController->refreshIcons(); }
};

} // namespace Tavon::Ardenix::Framework::Cocoa
