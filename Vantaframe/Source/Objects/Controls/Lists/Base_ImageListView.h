// Lists the host's open images, each with an icon and a name that the user can edit.
#pragma once

#include "DataBinding/Client/IImageListItem.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ItemListView.h"

namespace Tavon::Ardenix::Framework {

class ImageListView : public ItemListView {
public:
    using List = DataBinding::ListDataSource<DataBinding::IImageListItem*>;

    explicit ImageListView(IFrameworkObject* parent)
        : Object(parent)
        , ItemListView(parent,
              {"selected-background-start-color", "selected-background-end-color", "active-background-start-color",
                  "active-background-end-color", "selected-text-color", "active-text-color"})
    {
    }

    List* getItems() const override { return dynamic_cast<List*>(getDataSource()); }
};

} // namespace Tavon::Ardenix::Framework
