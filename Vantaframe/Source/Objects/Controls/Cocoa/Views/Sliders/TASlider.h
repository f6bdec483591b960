// The standard slider with extended tool-tips, and a cell for it that fills the track up to the knob.
#pragma once

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Views/Controls/Slider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

#include <functional>

namespace Tavon::Ardenix {

class TAFilledSliderCell : public Platform::SliderCell {
public:
    void setFillColor(const Platform::Color& color) { change(mFillColor, color); }
    /// Is told where the knob is after every step of a drag.
    void setPreviewHandler(std::function<void(double)> handler) { mPreviewHandler = std::move(handler); }
    void reportPreview() const;

    Platform::BezierPath horizontalBarPathInFrame(const Platform::Rect& frame) const;
    Platform::BezierPath verticalBarPathInFrame(const Platform::Rect& frame) const;

    void drawBarInside(const Platform::Rect& rect, bool flipped) override;

private:
    double barThickness() const;

    Platform::Color mFillColor = Platform::Color::keyboardFocusIndicatorColor();
    std::function<void(double)> mPreviewHandler;
};

class TASlider : public FadesWhileDisabled<WithExtendedToolTip<Platform::Slider>> {
public:
    using FadesWhileDisabled::FadesWhileDisabled;

    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;

private:
    /// A linked field shows where the knob has gone, not where it was when the step began.
    void previewWhileTracking() const;
};

} // namespace Tavon::Ardenix
