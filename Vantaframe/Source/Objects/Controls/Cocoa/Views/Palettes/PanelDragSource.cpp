#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/PanelDragSource.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPanelDragManager.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

namespace Tavon::Ardenix {

using Platform::Point;

SupportsDragging::~SupportsDragging()
{
    TAPanelDragManager::forget(*this);
}

void PanelDragSource::startSession(
    Platform::View& view, const Platform::Image& image, const Platform::Event& event, const char* type)
{
    Platform::Pasteboard pasteboard;
    pasteboard.declareTypes({type});
    Platform::beginDraggingSession(view, image, view.bounds().origin, event, std::move(pasteboard));
}

void PanelDragSource::draggingSessionWillBegin(Point)
{
    TAPanelDragManager::sharedManager().didBeginDrag(*this);
}

void PanelDragSource::draggingSessionMoved(Point)
{
    TAPanelDragManager::sharedManager().dragUpdated();
}

void PanelDragSource::draggingSessionEnded(Point point, Platform::DragOperation operation)
{
    if (operation == Platform::DragOperation::None && !Platform::isDragCancelled())
        TAPanelDragManager::sharedManager().didFinishDragAtPoint(point);
    TAPanelDragManager::sharedManager().dragConcluded();
}

Utility::Point PanelDragSource::cornerAbove(Point point, int height)
{
    // Palettes count from the top of the first screen's visible frame, whichever screen they are on.
    const Platform::Screen screen = Platform::Screen::firstScreen().value_or(Platform::Screen());
    return translatedPointRelativeToFrame(screen, point) - Utility::Point(0, Framework::orZero(height));
}

} // namespace Tavon::Ardenix
