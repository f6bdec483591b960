// The standard slider with extended tool-tips, and a cell for it that fills the track up to the knob.
#pragma once

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Views/Controls/Slider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

#include <functional>

namespace Tavon::Ardenix {

class TAFilledSliderCell : public Platform::SliderCell {
public:
    void setFillColor(const Platform::Color& color) { change(mFillColor, color); }
    /// Is told the value at the start of every step of a drag.
    void setPreviewHandler(std::function<void(double)> handler) { mPreviewHandler = std::move(handler); }

    Platform::BezierPath horizontalBarPathInFrame(const Platform::Rect& frame) const;
    Platform::BezierPath verticalBarPathInFrame(const Platform::Rect& frame) const;

    void drawBarInside(const Platform::Rect& rect, bool flipped) override;
    bool continueTracking(Platform::Point lastPoint, Platform::Point point, Platform::View& view) override;

private:
    double barThickness() const;

    Platform::Color mFillColor = Platform::Color::keyboardFocusIndicatorColor();
    std::function<void(double)> mPreviewHandler;
};

class TASlider : public WithExtendedToolTip<Platform::Slider> {
public:
    using WithExtendedToolTip::WithExtendedToolTip;

    void mouseUp(const Platform::Event& event) override;
};

} // namespace Tavon::Ardenix
