// The "label" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Text/TALabelController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class Label final : public CallAdapter<Framework::Label, TALabel, TALabelController> {
public:
    using CallAdapter::CallAdapter;

    void enable() override;
    void disable() override;
    /// Measures one line, even of a caption that wraps, and tells the view whether it does.
    Utility::Size measureCaption() override;
    void setFontStyle(int size, Utility::TextAlignment::TextAlignmentOptions options) override;

    /// Without a positive size the label takes the font of its control size when it is created.
    void setFontSize(double size);
    void setFontColor(const Utility::Color& color);
    void setFontJustification(const Utility::TextAlignment& alignment);

private:
    void initializeControl() override;
    void setHoverState(HoverState state) override;
    Utility::Color enabledColor() const;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
