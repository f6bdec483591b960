// A strip of colour swatches from a host list whose item texts carry the colours, "R: 255, G: 0, B: 0". It decides
// which swatches fit into the strip's width and reports a pressed swatch to a host responder. Its parent owns it.
#pragma once

#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

/// One swatch for the adapter to show.
struct ColorSwatchParams {
    /// 0xRRGGBB as read; the numbers are not cut to a byte.
    std::uint32_t color = 0;
    /// In the host's list.
    int index = 0;
    /// Shown as the swatch's tool-tip.
    std::wstring text;

    bool operator==(const ColorSwatchParams&) const = default;
};

class ColorSwatchStrip : public Object, public DataBinding::IEventSender {
public:
    explicit ColorSwatchStrip(IFrameworkObject* parent);

    void create() override;
    void postCreate() override;

    virtual void onPropertyChanged(
        const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments);
    /// Fires the click; a Command-click asks the host not to push the colour. This may delete the strip.
    virtual void onSwatchMouseDown(int index, bool commandDown);
    /// The list indices to show in room for `slots` swatches: the first ones, the anchor, and the last ones.
    virtual std::vector<int> filterSwatches(int slots);
    virtual void rebuildSwatches();
    /// Shows these swatches in place of the earlier ones.
    virtual void feedSwatches(const std::vector<ColorSwatchParams>& swatches) = 0;

private:
    DataBinding::IListDataSource* listSource() const;

    DataBinding::EventHandler<ColorSwatchStrip> mListChanges{this, &ColorSwatchStrip::onPropertyChanged};
    DataBinding::Attribute<std::string> mOnClick{"onClick", {}, this};
    DataBinding::EventClick mClickEvent;
    /// The list index of the swatch that always shows.
    DataBinding::Attribute<int> mBlackAnchor{"_blackAnchor", 34, this};
};

} // namespace Tavon::Ardenix::Framework
