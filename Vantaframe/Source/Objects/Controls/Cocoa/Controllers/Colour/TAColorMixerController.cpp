/*
 * Passes mouse events with their points, unchanged, to the mixer's adapter and fetches its
 * picture. A press sets mTracking and a release clears it, and a drag is passed on only in
 * between; moves, entries and releases do not depend on it.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Colour/TAColorMixerController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorMixerControl.h"

namespace Tavon::Ardenix {

TAColorMixerController::TAColorMixerController(Framework::Object* object)
    : ControllerOf(object)
{
}

void TAColorMixerController::colorMixerMouseDownAtPoint(TAColorMixerView&, Platform::Point point)
{
    // Set even when there is no adapter, so the flag follows the mouse and not the model.
    mTracking = true;
    if (auto* mixer = adapter())
        mixer->mouseButtonDown(point);
}

void TAColorMixerController::colorMixerMouseUpAtPoint(TAColorMixerView&, Platform::Point point)
{
    // Cleared before the adapter is called, so a drag that arrives during that call is already
    // ignored.
    mTracking = false;
    if (auto* mixer = adapter())
        mixer->mouseButtonUp(point);
}

void TAColorMixerController::colorMixerMouseDraggedAtPoint(TAColorMixerView&, Platform::Point point)
{
    if (auto* mixer = adapter(); mixer && mTracking)
        mixer->mouseButtonDrag(point);
}

void TAColorMixerController::colorMixerMouseMoveAtPoint(TAColorMixerView&, Platform::Point point)
{
    if (auto* mixer = adapter())
        mixer->mouseButtonMove(point);
}

void TAColorMixerController::colorMixerMouseEntered(TAColorMixerView&, Platform::Point point)
{
    if (auto* mixer = adapter())
        mixer->mouseEntered(point);
}

Platform::Image TAColorMixerController::mixerForColorMixer(TAColorMixerView&)
{
    auto* mixer = adapter();
    return mixer ? mixer->getMixerImage() : Platform::Image();
}

} // namespace Tavon::Ardenix
