// A preview of one dab of the brush. The host answers "onLoad" by putting a picture into the "data-source".
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantakit/Public/ImageBuffer.h"

namespace Tavon::Ardenix::Framework {

class BrushDabPreview : public Object, public DataBinding::IEventSender, public IButton {
public:
    static constexpr int BrushDabWidth = 128;
    static constexpr int BrushDabHeight = 128;

    explicit BrushDabPreview(IFrameworkObject* parent);

    /// Reads the declared attributes only.
    void initializeAttributes(AttributeMap& attributes) override { initAttributes(attributes); }
    void create() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) override;

    DataBinding::IEvent* clickEvent() override { return &mClickEvent; }
    virtual void DabPreviewLoaded() { mLoadedEvent.fireEvent(this); }
    /// Reports the preview's top left corner on the screen.
    virtual void DabPreviewClicked();
    /// As 0xAARRGGBB.
    virtual unsigned int GetBackgroundColor() const { return 0xFFE3E3E3; }
    /// The picture's values are 0xTTRRGGBB, with a transparency on top.
    virtual void RenderBrushDabPreview(const Utility::ImageBuffer* dab) const = 0;

private:
    DataBinding::Attribute<std::string> mOnLoad{"onLoad", {}, this};
    DataBinding::Attribute<std::string> mOnClick{"onClick", {}, this};
    DataBinding::EventLoaded mLoadedEvent;
    DataBinding::EventClick mClickEvent;
};

} // namespace Tavon::Ardenix::Framework
