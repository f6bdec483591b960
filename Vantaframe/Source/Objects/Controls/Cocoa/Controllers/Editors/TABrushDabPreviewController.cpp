/*
 * Answers the dab view from the adapter: the image is fetched anew at each request, and a click
 * goes on without its position. With no adapter the view gets a default image and clicks are
 * dropped.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TABrushDabPreviewController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_BrushDabPreview.h"

namespace Tavon::Ardenix {

TABrushDabPreviewController::TABrushDabPreviewController(Framework::Object* object)
    : ControllerOf(object)
{
}

Platform::Image TABrushDabPreviewController::dabPreviewForView(TABrushDabPreviewView&)
{
    return adapter() ? adapter()->getPreviewBitmap()->image() : Platform::Image();
}

void TABrushDabPreviewController::brushDabPreviewMouseClickAtPoint(TABrushDabPreviewView&, Platform::Point)
{
    if (auto* preview = adapter())
        preview->DabPreviewClicked();
}

} // namespace Tavon::Ardenix
