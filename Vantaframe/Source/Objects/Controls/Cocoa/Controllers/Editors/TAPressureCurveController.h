// Answers a pressure-curve view from its model.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAPressureCurveView.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_PressureCurve.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

// Nothing is cached: each answer is read from the model when the view asks, so a changed model
// shows at the next request.
class TAPressureCurveController : public ControllerOf<Framework::PressureCurve>, public TAPressureCurveDelegate {
public:
    using ControllerOf::ControllerOf;

    Platform::Color backgroundColor() const override
    {
        // The model gives its colours as pixel values, which are converted for the view; with no
        // adapter a default colour is returned.
        return adapter() ? colorWithPixel(adapter()->BackgroundColor()) : Platform::Color();
    }

    Platform::Color axisColor() const override
    {
        return adapter() ? colorWithPixel(adapter()->AxisColor()) : Platform::Color();
    }

    // With no adapter, scale and power are both 0.
    float scaleVale() const override { return adapter() ? adapter()->GetScale() : 0.0f; }
    float powerValue() const override { return adapter() ? adapter()->GetPower() : 0.0f; }
};

} // namespace Tavon::Ardenix
