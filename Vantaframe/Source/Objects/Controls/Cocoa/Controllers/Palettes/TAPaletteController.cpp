#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPaletteController.h"

#include "Platform/Views/Application.h"
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPanelDragManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePushing.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Tavon::Ardenix {

using Platform::Point;
using Platform::Rect;
using Platform::Size;

namespace {

constexpr double kSnappingTolerance = 20;
/// How much of a palette shows while it hangs over a dock that would take it, so that the line beneath shows through.
constexpr double kAlphaOverADock = 0.5;

/// Option turns off both snapping and docking.
bool isOptionHeld()
{
    return Platform::Application::shared().currentEvent().hasModifier(Platform::kOptionKeyMask);
}

/// Gives `snapped` the first of the places that `position` is near, if there is one.
void snap(double position, std::initializer_list<double> places, double& snapped)
{
    for (const double place : places) {
        if (std::abs(position - place) < kSnappingTolerance) {
            snapped = place;
            return;
        }
    }
}

/// Next to the other rectangle, or in line with one of its edges.
void snapRectToOtherRect(const Rect& rect, const Rect& other, Point& origin)
{
    snap(rect.x(), {other.minX(), other.maxX(), other.minX() - rect.width(), other.maxX() - rect.width()}, origin.x);
    snap(rect.y(), {other.minY() - rect.height(), other.maxY() - rect.height(), other.maxY(), other.minY()}, origin.y);
}

void snapRectToScreen(const Rect& rect, const Rect& screen, Point& origin)
{
    snap(rect.x(), {screen.minX(), screen.maxX() - rect.width()}, origin.x);
    snap(rect.y(), {screen.maxY() - rect.height(), screen.minY()}, origin.y);
}

} // namespace

TAPaletteController::TAPaletteController(Framework::Object* palette)
    : ControllerOf(palette)
{
}

Framework::IDockableObject* TAPaletteController::dockableObject() const
{
    return adapter() && adapter()->supportsDocking() ? adapter() : nullptr;
}

int TAPaletteController::heightToDock() const
{
    return adapter() ? Framework::orZero(adapter()->Height()) : 0;
}

bool TAPaletteController::docksAt(Framework::DockStyle side, Framework::DockStyle touched) const
{
    Framework::Cocoa::Palette* palette = dockableObject() ? adapter() : nullptr;
    if (!palette)
        return false;
    if (const auto dock =
            dockWindowAt(withinItsScreen(Platform::Application::shared().mouseLocation()), palette->window()))
        return dock->node->getDockPosition() == side && palette->canDockInto(*dock->node);

    using Framework::DockStyle;
    const DockStyle sides[] = {DockStyle::Left, DockStyle::Top, DockStyle::Right, DockStyle::Bottom};
    const auto first = std::ranges::find_if(
        sides, [&](DockStyle each) { return hasFlag(touched, each) && palette->isLogiciallyDockableAtPosition(each); });
    const Framework::LayoutManager& layouts = *Framework::LayoutManager::instance();
    return first != std::end(sides) && *first == side && layouts.canDock(layouts.findDock(0, side), heightToDock());
}

void TAPaletteController::paletteShouldAutoHide()
{
    if (auto* palette = adapter())
        palette->onLostFocus();
}

bool TAPaletteController::paletteSizeIsValid(Size size) const
{
    return adapter() && adapter()->isValidSize(static_cast<float>(size.width), static_cast<float>(size.height));
}

Size TAPaletteController::minSize() const
{
    return adapter() ? adapter()->minWindowSize() : Size();
}

Size TAPaletteController::maxSize() const
{
    return adapter() ? adapter()->maxWindowSize() : Size();
}

bool TAPaletteController::supportsSnapping() const
{
    return adapter() && adapter()->supportsSnapping();
}

Point TAPaletteController::magneticWindowSnap(const Platform::Window& window, Point topLeft) const
{
    if (isOptionHeld())
        return topLeft;

    const Point upwards{0, window.frame().height()};
    const Rect moving(topLeft - upwards, window.frame().size);
    const Rect reach = moving.inset(-kSnappingTolerance, -kSnappingTolerance);

    // For each coordinate the last one to snap has its way, and the screen comes last.
    Point origin = moving.origin;
    for (const auto& other : Platform::Application::shared().windows()) {
        const bool isOtherPalette = other.get() != &window && dynamic_cast<const TAPalette*>(other.get());
        if (isOtherPalette && other->isVisible() && other->frame().intersects(reach))
            snapRectToOtherRect(moving, other->frame(), origin);
    }
    if (const auto screen = window.screen()) {
        snapRectToScreen(moving, screen->visibleFrame, origin);
        // Flush with the outer edge of a dock, which is the screen's, the palette would leave the screen.
        const Rect& visible = screen->visibleFrame;
        if (!Rect(origin.x, moving.y(), moving.width(), moving.height()).intersects(visible))
            origin.x = moving.x();
        if (!Rect(moving.x(), origin.y, moving.width(), moving.height()).intersects(visible))
            origin.y = moving.y();
    }
    return origin + upwards;
}

bool TAPaletteController::paletteShouldForwardKeyEvents() const
{
    return adapter() && adapter()->getKeyboardForwardingEnabled();
}

void TAPaletteController::paletteWindowDragBegin()
{
    TAPanelDragManager::sharedManager().didBeginDrag(*this);
}

void TAPaletteController::paletteWindowDragUpdate()
{
    TAPanelDragManager::sharedManager().dragUpdated();
    showWhereTheDockTakesThePalette(false);
}

std::optional<TAPaletteController::DockUnderPointer> TAPaletteController::dockTakingThePaletteAt(Point point) const
{
    Framework::Cocoa::Palette* palette = adapter();
    const auto dock =
        palette && !isOptionHeld() && dockableObject() ? dockWindowAt(point, palette->window()) : std::nullopt;
    auto view = dock ? std::dynamic_pointer_cast<TAPaletteView>(dock->window->contentView()) : nullptr;
    if (!view || !palette->canDockInto(*dock->node))
        return std::nullopt;
    return DockUnderPointer{dock->node, std::move(view)};
}

void TAPaletteController::showWhereTheDockTakesThePalette(bool ended)
{
    Platform::Window* window = adapter() ? adapter()->window() : nullptr;
    const Point pointer = withinItsScreen(Platform::Application::shared().mouseLocation());
    const auto dock = ended || !window ? std::nullopt : dockTakingThePaletteAt(pointer);

    const auto shown = mDockShowingTheLine.lock();
    if (shown && (!dock || dock->view != shown))
        shown->showDockingLineAt(std::nullopt, false);
    mDockShowingTheLine.reset();
    if (dock && dock->view->window()) {
        const bool alongTheTop = !dock->node->isVertical();
        dock->view->showDockingLineAt(dock->view->window()->convertPointFromScreen(pointer), alongTheTop);
        mDockShowingTheLine = dock->view;
    }

    if (window && dock && !mAlphaBeforeTheDock) {
        mAlphaBeforeTheDock = window->alphaValue();
        window->setAlphaValue(kAlphaOverADock);
    } else if (window && !dock && mAlphaBeforeTheDock) {
        window->setAlphaValue(*std::exchange(mAlphaBeforeTheDock, std::nullopt));
    }
}

void TAPaletteController::moveBesideTheDockAt(Point point)
{
    Framework::Cocoa::Palette& palette = *adapter();
    const Platform::Window* window = palette.window();
    const auto dock = window ? dockWindowAt(point, window) : std::nullopt;
    if (!dock)
        return;

    // Towards the middle of the screen, out of the dock's rows or columns.
    const Rect frame = window->frame();
    const Rect beside = dock->window->frame();
    Point by;
    switch (dock->node->getDockPosition()) {
    case Framework::DockStyle::Left:
        by.x = beside.maxX() - frame.minX();
        break;
    case Framework::DockStyle::Right:
        by.x = beside.minX() - frame.maxX();
        break;
    case Framework::DockStyle::Top:
        by.y = beside.minY() - frame.maxY();
        break;
    case Framework::DockStyle::Bottom:
        by.y = beside.maxY() - frame.minY();
        break;
    default:
        return;
    }
    const Utility::Rect place = palette.getObjectRect();
    palette.move(place.x + static_cast<int>(std::lround(by.x)), place.y - static_cast<int>(std::lround(by.y)));
    // Out of the way of a dock at the top, it would lie over the title and menu bars under the dock.
    PanelDragSource::keepOnScreen(palette, by != Point());
}

bool TAPaletteController::paletteWindowDragComplete(Point pointer)
{
    const Point mouseLocation = withinItsScreen(pointer);
    showWhereTheDockTakesThePalette(true);
    TAPanelDragManager::sharedManager().dragConcluded();

    // Only the first screen has docks.
    const auto screen = screenAtPoint(mouseLocation);
    // Let go on no screen, beside a taller one, the palette was held where its frame stays on a screen: over a bar
    // or a dock there, perhaps.
    if (!screen && adapter() && adapter()->isVisible())
        PanelDragSource::keepOnScreen(*adapter());
    if (isOptionHeld() || !dockableObject() || !screen || screen->index() != 0)
        return false;
    const Utility::Rect drop = translatedRect(*screen, Rect(mouseLocation, {1, 1}));
    const Utility::Rect area = translatedRect(*screen, screen->visibleFrame);
    Framework::Cocoa::Palette& palette = *adapter();

    // Let go over a dock, the palette joins it where its line showed, or moves out of its way.
    if (dockWindowAt(mouseLocation, palette.window())) {
        if (const auto dock = dockTakingThePaletteAt(mouseLocation)) {
            palette.dockInto(*dock->node, {drop.x, drop.y});
            return true;
        }
        moveBesideTheDockAt(mouseLocation);
        return false;
    }

    const auto alive = palette.livenessToken();
    const bool answer = palette.tryDock(drop, 0, area);

    // Let go at a side that did not take it, the palette does not stay hanging over the edge of the screen.
    const bool atASide = Framework::LayoutManager::instance()->DockHitTest(drop, area) != Framework::DockStyle::None;
    if (alive && atASide && palette.isVisible() && !palette.isDocked())
        PanelDragSource::keepOnScreen(palette);
    return answer;
}

void TAPaletteController::paletteWindowDragCancelled()
{
    showWhereTheDockTakesThePalette(true);
    TAPanelDragManager::sharedManager().dragConcluded();
}

void TAPaletteController::windowWillClose(Platform::Window&)
{
    if (auto* palette = adapter())
        palette->hide();
}

void TAPaletteController::windowDidMove(Platform::Window&)
{
    if (auto* palette = adapter())
        palette->windowMoveCompleted();
}

void TAPaletteController::windowDidResize(Platform::Window&)
{
    if (auto* palette = adapter())
        palette->windowResizeCompleted();
}

// Made larger by its grip, the palette may hide another whole, which would then be out of reach, and stay so after a
// quit and a start.
void TAPaletteController::windowDidEndLiveResize(Platform::Window& window)
{
    if (const auto* palette = adapter(); palette && !palette->isDocked())
        Framework::Cocoa::pushAsideThoseHeldWholeBy(window, window.frameBeforeLiveResize());
}

} // namespace Tavon::Ardenix
