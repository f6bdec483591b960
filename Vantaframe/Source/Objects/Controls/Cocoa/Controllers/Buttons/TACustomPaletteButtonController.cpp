/*
 * Passes mouse events and drops from the button's view to its model, and answers the view's
 * request for a picture. The model is asked for anew through adapter() in each method, and an
 * event that finds none is dropped. No state is kept here: whether the mouse is over the button is
 * read from the model whenever a picture is wanted.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Buttons/TACustomPaletteButtonController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_CustomPaletteButton.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

namespace Tavon::Ardenix {

void TACustomPaletteButtonController::didReceiveMouseDown(TACustomPaletteButton&)
{
    if (auto* button = adapter())
        button->mouseDown();
}

void TACustomPaletteButtonController::didReceiveMouseUp(TACustomPaletteButton&)
{
    if (auto* button = adapter())
        button->mouseUp();
}

void TACustomPaletteButtonController::didReceiveRightMouseDown(TACustomPaletteButton&)
{
    if (auto* button = adapter())
        button->onRightClick();
}

void TACustomPaletteButtonController::didReceiveMouseEntered(TACustomPaletteButton&)
{
    if (auto* button = adapter())
        button->mouseEntered();
}

void TACustomPaletteButtonController::didReceiveMouseExited(TACustomPaletteButton&)
{
    if (auto* button = adapter())
        button->mouseExited();
}

Platform::Image TACustomPaletteButtonController::currentImageForCustomPaletteButton(TACustomPaletteButton&)
{
    const auto* button = adapter();
    // Without a model the view gets a default-constructed image.
    if (!button)
        return {};
    return button->isHovering() ? button->colorImage() : button->desaturatedImage();
}

void TACustomPaletteButtonController::didDropCustomPaletteButton(TACustomPaletteButton&, Platform::Point location)
{
    // The view reports a platform point, while the model moves by the framework's own coordinates,
    // so the point is converted first.
    const Utility::Point point = TavonPointFromNSPoint(location);
    if (auto* button = adapter())
        button->moveCustomPaletteButton(point.x, point.y);
}

} // namespace Tavon::Ardenix
