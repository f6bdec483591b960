/*
 * Forwards the wheel's three reports to its adapter, or drops them if there is none. The calls
 * carry no colour, so the adapter has to get the new one by itself.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Colour/TAColorWheelController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorWheel.h"

namespace Tavon::Ardenix {

TAColorWheelController::TAColorWheelController(Framework::Object* object)
    : ControllerOf(object)
{
}

void TAColorWheelController::colorWheelDidChangeColor(TAColorWheelView&)
{
    if (auto* wheel = adapter())
        wheel->colorDidChange();
}

void TAColorWheelController::colorWheelContinueDrag(TAColorWheelView&)
{
    if (auto* wheel = adapter())
        wheel->onColorWheelContinueDrag();
}

void TAColorWheelController::colorWheelDragCompleted(TAColorWheelView&)
{
    if (auto* wheel = adapter())
        wheel->onColorWheelCompleteDrag();
}

} // namespace Tavon::Ardenix
