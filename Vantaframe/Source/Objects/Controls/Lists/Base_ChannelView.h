// Lists a document's channels, each with an eye, an icon and its name.
#pragma once

#include "DataBinding/Client/IChannel.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ItemListView.h"

namespace Tavon::Ardenix::Framework {

class ChannelView : public ItemListView {
public:
    using List = DataBinding::ListDataSource<DataBinding::IChannel*>;

    explicit ChannelView(IFrameworkObject* parent);

    List* getItems() const override { return dynamic_cast<List*>(getDataSource()); }
    virtual void updateVisibility() = 0;

protected:
    void propertyDidChange(const std::string& name) override;

    // Every new channel list loads these again.
    static Utility::ImageBuffer mChannelViewItemLayerInvisibleImage;
    static Utility::ImageBuffer mChannelViewItemLayerVisibleImage;

    ColorAttribute mSeparator{"separator-color", traitColor(*this, Trait::LayerviewSeparatorColor, 0x000000), this};
};

} // namespace Tavon::Ardenix::Framework
