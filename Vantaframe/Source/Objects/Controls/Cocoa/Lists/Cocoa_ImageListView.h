// The "imagelistview" element.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TAItemListController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/ListAdapters.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ImageListView.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Shows the host's items as image rows. The selection, icon and enabled-state handling comes from
// ItemListAdapter, so only the set-up after creation and the making of rows are special here.
class ImageListView final : public ItemListAdapter<Framework::ImageListView, TAImageListViewController> {
public:
    explicit ImageListView(IFrameworkObject* parent);

    void postCreate() override;
    void updateItemsList() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
