// Turns what the wheel view reports into calls on its adapter: a new colour, a step of a drag and the end of one.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorWheelView.h"

namespace Tavon::Ardenix::Framework::Cocoa {
class ColorWheel;
}

namespace Tavon::Ardenix {

class TAColorWheelController : public ControllerOf<Framework::Cocoa::ColorWheel>, public TAColorWheelDelegate {
public:
    explicit TAColorWheelController(Framework::Object* object);

    void colorWheelDidChangeColor(TAColorWheelView& view) override;
    void colorWheelContinueDrag(TAColorWheelView& view) override;
    void colorWheelDragCompleted(TAColorWheelView& view) override;
};

} // namespace Tavon::Ardenix
