/*
 * Forwards five kinds of click from the indicator's view to its model, one call for each. What the
 * view calls foreground and background is primary and secondary in the model. No state is kept,
 * and a click that finds no adapter is dropped.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Colour/TAColorIndicatorController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorIndicator.h"

namespace Tavon::Ardenix {

TAColorIndicatorController::TAColorIndicatorController(Framework::Object* object)
    : ControllerOf(object)
{
}

void TAColorIndicatorController::colorIndicatorDidSwitch(TAColorIndicator&)
{
    if (auto* indicator = adapter())
        indicator->notify_SwitchSwatchesClick();
}

void TAColorIndicatorController::colorIndicatorDidSelectForegroundColor(TAColorIndicator&)
{
    if (auto* indicator = adapter())
        indicator->notify_PrimaryColorClick();
}

void TAColorIndicatorController::colorIndicatorDidSelectBackgroundColor(TAColorIndicator&)
{
    if (auto* indicator = adapter())
        indicator->notify_SecondaryColorClick();
}

// A double click has a notification of its own; the single-click one is not sent from here as
// well.
void TAColorIndicatorController::colorIndicatorDidDoubleSelectForegroundColor(TAColorIndicator&)
{
    if (auto* indicator = adapter())
        indicator->notify_PrimaryColorDoubleClick();
}

void TAColorIndicatorController::colorIndicatorDidDoubleSelectBackgroundColor(TAColorIndicator&)
{
    if (auto* indicator = adapter())
        indicator->notify_SecondaryColorDoubleClick();
}

} // namespace Tavon::Ardenix
