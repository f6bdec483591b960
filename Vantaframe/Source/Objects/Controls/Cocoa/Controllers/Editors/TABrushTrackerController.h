// Hands the scratch pad's pointer events to the host's raw handlers, which is where the pen's pressure is to be had.
// The model hears of the press alone.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TABrushTrackerView.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_BrushTracker.h"

namespace Tavon::Ardenix {

class TABrushTrackerController : public ControllerOf<Framework::BrushTracker>, public TABrushTrackerDelegate {
public:
    using ControllerOf::ControllerOf;

    Platform::String labelText() const override;
    Platform::Color backgroundColor() const override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDrag(const Platform::Event& event) override { forward(event); }
    void mouseMove(const Platform::Event& event) override { forward(event); }
    void mouseUp(const Platform::Event& event) override { forward(event); }

private:
    static void forward(const Platform::Event& event);
};

} // namespace Tavon::Ardenix
