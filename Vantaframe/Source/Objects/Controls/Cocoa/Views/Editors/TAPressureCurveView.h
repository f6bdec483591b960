// Draws the pressure curve that its delegate describes.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

namespace Tavon::Ardenix {

class TAPressureCurveDelegate {
public:
    virtual ~TAPressureCurveDelegate() = default;

    // The view asks for these values while it draws and keeps none, so a change shows only after a
    // redraw.
    virtual Platform::Color backgroundColor() const = 0;
    virtual Platform::Color axisColor() const = 0;
    // The pressure at which the response reaches its full height.
    virtual float scaleVale() const = 0;
    // The exponent of the curve: 1 gives a straight rise, and more than 1 a slow start.
    virtual float powerValue() const = 0;
};

class TAPressureCurveView : public TakesEnabledState<Platform::View>,
                            public Platform::HasDelegate<TAPressureCurveDelegate> {
public:
    using TakesEnabledState::TakesEnabledState;

    // Puts y 0 at the top; drawRect relies on this to place the horizontal axis at the bottom.
    bool isFlipped() const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;
};

} // namespace Tavon::Ardenix
