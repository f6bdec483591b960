/*
 * Supplies the tracker view's label and colour from the model, and sends its pointer events to the
 * application's raw handlers. A press takes both routes, the raw event first and then the model
 * with its screen position; without an adapter only the raw route is left.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TABrushTrackerController.h"

#include "Platform/Views/Application.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <cmath>

namespace Tavon::Ardenix {

namespace {
// Turns the event's seconds into whole ticks: a timestamp of 2.5 becomes 150.
constexpr double kTicksPerSecond = 60;
}

Platform::String TABrushTrackerController::labelText() const
{
    return adapter() ? adapter()->LabelText() : Platform::String();
}

Platform::Color TABrushTrackerController::backgroundColor() const
{
    return adapter() ? colorWithPixel(adapter()->BackgroundColor()) : Platform::Color();
}

void TABrushTrackerController::mouseDown(const Platform::Event& event)
{
    forward(event);
    const auto [x, y] = translatedPointRelativeToPrimaryScreenWithX(event.locationOnScreen.x, event.locationOnScreen.y);
    if (auto* tracker = adapter())
        tracker->OnMouseDown(x, y, static_cast<std::uint32_t>(std::llround(event.timestamp * kTicksPerSecond)));
}

void TABrushTrackerController::forward(const Platform::Event& event)
{
    Platform::Application::shared().sendRawPointerEvent(event);
}

} // namespace Tavon::Ardenix
