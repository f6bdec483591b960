/*
 * Keeps a strip lit along a side of the first screen while a drag is there, and at the drop docks
 * the objects or hands them back to their source. The update and the drop both go through
 * objectToDock() and dockZoneAt(), so the strip and the drop rest on the same tests. The source is
 * a bare pointer, set when the drag begins and cleared by dragConcluded(), which forget() calls
 * for a source that is still dragging.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPanelDragManager.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IDockableObject.h"
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PanelDragging.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TADockingAreaView.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <utility>

namespace Tavon::Ardenix {

using Framework::DockStyle;
using Framework::LayoutManager;
using Platform::Application;
using Platform::Rect;

namespace {

constexpr double kIndicatorThickness = 20;

// Not a smart pointer: at exit the window system may have gone before it.
TAPanelDragManager* sSharedManager = nullptr;

struct DockZone {
    Platform::Screen screen;
    ScreenEdge edge;
    bool isAccepted;
};

/// In a corner an accepted side wins over a refused one, and otherwise the later one in the list. The source says
/// which sides take it, as a drop there does, so that the strip shows what the drop will do.
std::optional<DockZone> dockZoneAt(const Rect& rect, const SupportsDocking& source)
{
    // The point is the rectangle's top left corner, one unit inside because maxY() lies just past
    // it. A pointer at (300, 500) gives a rectangle from y 500 to 501, so (300, 500) is looked up.
    const auto screen = screenAtPoint({rect.minX(), rect.maxY() - 1});
    if (!screen || screen->index() != 0)
        return std::nullopt;
    // Both rectangles are translated for the same screen, as the hit test compares them. The
    // result is a set of flags: a corner can touch two sides at once.
    const DockStyle touched = LayoutManager::instance()->DockHitTest(
        translatedRect(*screen, rect), translatedRect(*screen, screen->visibleFrame));

    std::optional<DockZone> zone;
    for (const ScreenEdge edge : {ScreenEdge::Left, ScreenEdge::Top, ScreenEdge::Right, ScreenEdge::Bottom}) {
        const DockStyle side = dockStyleOf(edge);
        if (!hasFlag(touched, side))
            continue;
        const bool isAccepted = source.docksAt(side, touched);
        // With Left and Top touched: Left accepted and Top refused keeps Left, both accepted gives
        // Top, and both refused gives Top as a refused zone.
        if (isAccepted || !zone || !zone->isAccepted)
            zone = DockZone{*screen, edge, isAccepted};
    }
    return zone;
}

// Here y grows upwards, so the top strip hangs down from maxY(): in an area 1440 by 875 at the
// origin it starts at y 855 and is 20 high.
Rect frameForDockIndicator(const DockZone& zone)
{
    const Rect& area = zone.screen.visibleFrame;
    switch (zone.edge) {
    case ScreenEdge::Top:
        return {area.x(), area.maxY() - kIndicatorThickness, area.width(), kIndicatorThickness};
    case ScreenEdge::Bottom:
        return {area.x(), area.y(), area.width(), kIndicatorThickness};
    case ScreenEdge::Left:
        return {area.x(), area.y(), kIndicatorThickness, area.height()};
    case ScreenEdge::Right:
        return {area.maxX() - kIndicatorThickness, area.y(), kIndicatorThickness, area.height()};
    }
    return {};
}

Rect pointerRect()
{
    // One unit high, so that the maxY() - 1 in dockZoneAt() gives back the pointer's own y.
    return {withinItsScreen(Application::shared().mouseLocation()), {1, 1}};
}

/// What the source would dock, unless Option is held to keep it afloat.
const Framework::IDockableObject* objectToDock(const SupportsDocking* source)
{
    const bool isOptionHeld = (Application::shared().modifierFlags() & Platform::kOptionKeyMask) != 0;
    return source && !isOptionHeld ? source->dockableObject() : nullptr;
}

} // namespace

DockStyle dockStyleOf(ScreenEdge edge)
{
    // The edge's numeric value is the index, so this order must match that of the ScreenEdge
    // enumerators.
    constexpr DockStyle kSides[] = {DockStyle::Top, DockStyle::Bottom, DockStyle::Left, DockStyle::Right};
    return kSides[static_cast<int>(edge)];
}

void destroy_TAPanelDragManager()
{
    // The pointer is null before the destructor runs, so a forget() during or after it finds no
    // manager. A later sharedManager() would make a new one.
    delete std::exchange(sSharedManager, nullptr);
}

TAPanelDragManager& TAPanelDragManager::sharedManager()
{
    if (!sSharedManager)
        sSharedManager = new TAPanelDragManager;
    return *sSharedManager;
}

void TAPanelDragManager::forget(const SupportsDragging& source)
{
    // Looks at the pointer instead of calling sharedManager(), so no manager is made just to
    // forget a source, and another source's drag goes on.
    if (sSharedManager && sSharedManager->mDraggingClient == &source)
        sSharedManager->dragConcluded();
}

TAPanelDragManager::TAPanelDragManager()
    : mDockingAreaView(std::make_shared<TADockingAreaView>())
    , mDockWindow(std::make_shared<Platform::Window>(Rect(0, 0, 1, 1)))
{
    mDockWindow->setOpaque(false);
    mDockWindow->setBackgroundColor(Platform::Color::clearColor());
    mDockWindow->setHasShadow(true);
    // The strip lies where the pointer is, so the mouse has to reach what is beneath it.
    mDockWindow->setIgnoresMouseEvents(true);
    mDockWindow->setLevel(Platform::WindowLevel::Floating);
    mDockWindow->setContentView(mDockingAreaView);
}

std::vector<Framework::Object*> TAPanelDragManager::draggingObjects() const
{
    return mDraggingClient ? mDraggingClient->draggingObjects() : std::vector<Framework::Object*>();
}

void TAPanelDragManager::dragUpdated()
{
    dragUpdatedWith(pointerRect());
}

void TAPanelDragManager::dragUpdatedWith(const Rect& rect)
{
    const auto* source = dynamic_cast<SupportsDocking*>(mDraggingClient);
    const auto* dockable = objectToDock(source);
    const auto zone = dockable ? dockZoneAt(rect, *source) : std::nullopt;
    // The Option key is read anew at each update, so pressing it in the middle of a drag hides the
    // strip at the next one.
    if (!zone)
        return mDockWindow->orderOut();

    mDockingAreaView->setValidDockRegion(zone->isAccepted);
    mDockWindow->setFrame(frameForDockIndicator(*zone), true);
    const auto* object = dynamic_cast<const Framework::Cocoa::ICocoaObject*>(dockable);
    // Below the dragged object's own window, so that the strip does not cover what is being
    // dragged.
    if (object && object->window())
        mDockWindow->orderWindow(Platform::Ordering::Below, object->window());
    else
        mDockWindow->orderFront();
}

void TAPanelDragManager::didFinishDragAtPoint(Platform::Point point)
{
    mDockWindow->orderOut();
    if (dockAtPointer())
        return;
    if (auto* source = dynamic_cast<SupportsThinAirDropping*>(mDraggingClient))
        source->dockObjectsAtPoint(point);
}

bool TAPanelDragManager::dockAtPointer()
{
    // The zone is worked out again instead of being remembered from the last update: the pointer
    // and the Option key count as they are at the drop. False lets didFinishDragAtPoint() offer
    // the source a drop in thin air.
    auto* source = dynamic_cast<SupportsDocking*>(mDraggingClient);
    const auto* dockable = objectToDock(source);
    const auto zone = dockable ? dockZoneAt(pointerRect(), *source) : std::nullopt;
    // Where the strip lights up the objects dock, into the dock that is there already too.
    if (!zone || !zone->isAccepted)
        return false;
    source->dockObjectsOnScreen(zone->screen, zone->edge);
    return true;
}

void TAPanelDragManager::dragConcluded()
{
    mDockWindow->orderOut();
    mDraggingClient = nullptr;
}

} // namespace Tavon::Ardenix
