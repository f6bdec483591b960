/*
 * Draws the grip of a docked group box and runs the drag that starts on it. A press on the grip
 * arms the drag, and the first movement after it starts a session with a faded picture of the
 * view. While the session moves, the dock under the pointer shows a line if it accepts the box. On
 * the drop, dockObjectsAtPoint puts the bar into that dock or makes a new palette for the box's
 * layout object. The grip's side, thickness and colours come from the delegate, and the box itself
 * is reached through the same delegate.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Containers/TAGroupBoxView.h"

#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Containers/TAGroupBoxController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

using Platform::Rect;

namespace {

constexpr double kLeftToRight = 0;
constexpr double kTopToBottom = 270;
constexpr double kDragImageOpacity = 0.7;

} // namespace

// The y axis points up here, so a top grip starts at the height less its thickness: height 30 and
// thickness 8 give y 22.
Rect TAGroupBoxView::gripRect() const
{
    const auto controller = delegate();
    if (!controller)
        return {};

    const double thickness = controller->gripThickness();
    if (controller->hasLeftGrip())
        return {0, 0, thickness, bounds().height()};
    if (controller->hasTopGrip())
        return {0, bounds().height() - thickness, bounds().width(), thickness};
    return {};
}

void TAGroupBoxView::drawRect(const Rect&)
{
    const Rect grip = gripRect();
    if (grip.isEmpty())
        return;

    // A grip that is not empty implies a delegate, so the pointer needs no check of its own.
    const auto controller = delegate();
    const Platform::Gradient gradient(
        colorWithTavonArdenixColor(controller->getGrabbersInsideDockedGroupBoxStartColor()),
        colorWithTavonArdenixColor(controller->getGrabbersInsideDockedGroupBoxEndColor()));
    gradient.drawInRect(grip, controller->hasLeftGrip() ? kLeftToRight : kTopToBottom);
}

// The press point is kept in window coordinates because the session is started later, from
// mouseDragged, and needs to know where the drag began.
void TAGroupBoxView::mouseDown(const Platform::Event& event)
{
    mIsDrag = mouseInRect(locationOf(event), gripRect());
    mPressInWindow = event.locationInWindow;
}

void TAGroupBoxView::mouseDragged(const Platform::Event& event)
{
    // Where the press fell decides, not where the pointer is now, so a quick movement off the grip
    // still drags the box.
    if (mIsDrag)
        startSession(*this, dragImage(), mPressInWindow, event, TABarDragType);
}

void TAGroupBoxView::draggingSessionMoved(Platform::Point point)
{
    PanelDragSource::draggingSessionMoved(point);
    showWhereTheDockTakesTheBar(false);
}

// The line is taken away before the base class ends the session, and the drag is disarmed last, so
// another one needs a new press on the grip.
void TAGroupBoxView::draggingSessionEnded(Platform::Point point, Platform::DragOperation operation)
{
    showWhereTheDockTakesTheBar(true);
    PanelDragSource::draggingSessionEnded(point, operation);
    mIsDrag = false;
}

std::optional<ShownDock> TAGroupBoxView::dockTakingTheBar() const
{
    // The pointer's current screen position is used, not the session's point, so the line and the
    // drop are decided by the same test.
    const Framework::GroupBox* box = groupBox();
    const auto dock = box ? dockWindowAt(Platform::Application::shared().mouseLocation()) : std::nullopt;
    if (!dock || !box->isValidDockPosition(dock->node->getDockPosition()))
        return std::nullopt;
    return dock;
}

void TAGroupBoxView::showWhereTheDockTakesTheBar(bool ended)
{
    const auto dock = ended ? std::nullopt : dockTakingTheBar();
    const auto view = dock ? std::dynamic_pointer_cast<TAPaletteView>(dock->window->contentView()) : nullptr;
    const auto shown = std::dynamic_pointer_cast<TAPaletteView>(mDockShowingTheLine.lock());
    // Only a different view has its old line cleared; within the same dock the call below just
    // moves the line. The view is held weakly, so a dock that closes during the drag is not kept
    // alive and simply fails to lock.
    if (shown && shown != view)
        shown->showDockingLineAt(std::nullopt, false);
    mDockShowingTheLine.reset();
    if (view) {
        const Platform::Point pointer =
            dock->window->convertPointFromScreen(Platform::Application::shared().mouseLocation());
        view->showDockingLineAt(pointer, !dock->node->isVertical());
        mDockShowingTheLine = view;
    }
}

std::vector<Framework::Object*> TAGroupBoxView::draggingObjects() const
{
    if (Framework::GroupBox* box = groupBox())
        return {box};
    return {};
}

void TAGroupBoxView::resizeSubviewsWithOldSize(Platform::Size oldSize)
{
    keepSubviewsAtTop(*this, oldSize);
}

Platform::Image TAGroupBoxView::dragImage()
{
    const Platform::Image picture = snapshot();
    const auto drawFaded = [&] {
        picture.drawInRect(bounds(), {}, Platform::CompositingOperation::SourceOver, kDragImageOpacity);
    };
    // Rendered at the window's backing scale so that the picture stays sharp; without a window the
    // scale is 1.
    return Platform::Image::draw(bounds().size, drawFaded, window() ? window()->backingScaleFactor() : 1);
}

Framework::GroupBox* TAGroupBoxView::groupBox() const
{
    const auto controller = std::dynamic_pointer_cast<TAGroupBoxController>(delegate());
    return controller ? controller->adapter() : nullptr;
}

void TAGroupBoxView::dockObjectsAtPoint(Platform::Point point)
{
    const Framework::GroupBox* box = groupBox();
    // Let go over a dock that takes it, the bar joins the dock there rather than cover it in a palette of its own; over
    // the dock that it comes from, it stays.
    auto* bar = box ? dynamic_cast<Framework::BarLayout*>(box->getLayoutObject()) : nullptr;
    // Only a bar looks for a dock. Any other layout object goes on to the palette below.
    if (const auto dock = bar ? dockTakingTheBar() : std::nullopt) {
        const Platform::Screen first = Platform::Screen::firstScreen().value_or(Platform::Screen());
        const Utility::Point at =
            translatedPointRelativeToFrame(first, Platform::Application::shared().mouseLocation());
        if (bar->getPaletteLayout() != dock->node)
            Framework::LayoutManager::instance()->dock(bar, at, dock->node);
        // Returns even when the dock is the bar's own and nothing was moved; otherwise the bar
        // would end up in a new palette.
        return;
    }
    // Asked before the palette is made, so that the new palette cannot affect the answer.
    const bool refused = isOverAnotherWindow(Platform::Application::shared().mouseLocation());
    Framework::PaletteLayout* made = box && box->getLayoutObject()
        ? Framework::LayoutManager::instance()->createNewPalette(
            cornerAbove(point, static_cast<int>(bounds().height())), box->getLayoutObject())
        : nullptr;
    // Without a box, a layout object or a resulting palette, there is nothing to place and the
    // drop has no effect.
    if (Framework::Palette* palette = made ? made->getPalette() : nullptr)
        keepOnScreen(*palette, refused);
}

} // namespace Tavon::Ardenix
