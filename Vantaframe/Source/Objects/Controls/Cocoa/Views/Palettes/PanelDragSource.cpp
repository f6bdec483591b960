#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/PanelDragSource.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IDockableObject.h"
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPanelDragManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix {

using Platform::Point;

Point withinItsScreen(Point pointer)
{
    for (const Point inside : {pointer, pointer - Point(0, 1), pointer - Point(1, 0), pointer - Point(1, 1)}) {
        if (screenAtPoint(inside))
            return inside;
    }
    return pointer;
}

std::optional<ShownDock> dockWindowAt(Point point, const Platform::Window* except)
{
    for (Framework::DockLayout* dock : Framework::LayoutManager::instance()->tree().mDocks) {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(dock->getPalette());
        Platform::Window* window = shown ? shown->window() : nullptr;
        if (window && window != except && window->isVisible() && window->frame().contains(point))
            return ShownDock{dock, window};
    }
    return std::nullopt;
}

bool SupportsDocking::docksAt(Framework::DockStyle side, Framework::DockStyle) const
{
    const Framework::IDockableObject* dockable = dockableObject();
    const Framework::LayoutManager& layouts = *Framework::LayoutManager::instance();
    return dockable && dockable->isValidDockPosition(side)
        && layouts.canDock(layouts.findDock(0, side), heightToDock());
}

SupportsDragging::~SupportsDragging()
{
    TAPanelDragManager::forget(*this);
}

void PanelDragSource::startSession(Platform::View& view, const Platform::Image& image, Point pressInWindow,
    const Platform::Event& event, const char* type)
{
    Platform::Pasteboard pasteboard;
    pasteboard.declareTypes({type});
    const Point moved =
        view.convertPointFromView(event.locationInWindow, nullptr) - view.convertPointFromView(pressInWindow, nullptr);
    Platform::beginDraggingSession(view, image, view.bounds().origin + moved, event, std::move(pasteboard));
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
    const Platform::Screen first = Platform::Screen::firstScreen().value_or(Platform::Screen());
    Utility::Point corner = translatedPointRelativeToFrame(first, point) - Utility::Point(0, Framework::orZero(height));
    // Let go near the top of a screen, the new palette would stand with its title bar above it, where it is lost to
    // the user and taken for a frame off all screens: it comes down until its top meets the top of that screen.
    const Platform::Screen home = screenAtPoint(point).value_or(first);
    const int top = translatedPointRelativeToFrame(first, {point.x, home.visibleFrame.maxY()}).y;
    corner.y = std::max(corner.y, top + Framework::LayoutManager::kNewPaletteContentOffset.y);
    return corner;
}

namespace {

/// The other palettes that show.
std::vector<const Platform::Window*> theOthers(const Platform::Window& palette)
{
    std::vector<const Platform::Window*> others;
    for (const auto& other : Platform::Application::shared().windows()) {
        if (other.get() != &palette && other->isVisible() && other->level() == Platform::WindowLevel::Floating
            && dynamic_cast<const TAPalette*>(other.get()))
            others.push_back(other.get());
    }
    return others;
}

std::vector<Platform::Rect> framesOfTheOthers(const Platform::Window& palette)
{
    std::vector<Platform::Rect> frames;
    for (const Platform::Window* other : theOthers(palette))
        frames.push_back(other->frame());
    return frames;
}

bool liesWhollyOverOrUnderAnother(const Platform::Window& palette)
{
    const Platform::Rect frame = palette.frame();
    return std::ranges::any_of(framesOfTheOthers(palette),
        [&](const Platform::Rect& other) { return frame.contains(other) || other.contains(frame); });
}

/// Whether the palette at `place`, in front of the others, hides more than a little of one of them, or leaves one more
/// than a little hidden that was not, with what lies in front of it already: each palette refused by a full dock went
/// over a little of those refused before it, until one of them was more than half hidden.
bool hidesTooMuchOfAnother(const Platform::Window& palette, const Platform::Rect& place)
{
    using namespace Framework::Cocoa::Placement;
    std::vector<Platform::Rect> inFront;
    for (const auto& other : Platform::Application::shared().orderedWindows()) {
        if (other.get() == &palette || !other->isVisible() || other->level() != Platform::WindowLevel::Floating
            || !dynamic_cast<const TAPalette*>(other.get()))
            continue;
        const Platform::Rect frame = other->frame();
        std::vector<Platform::Rect> withIt = inFront;
        withIt.push_back(place);
        if (hidesMoreThanALittle(place, frame, Framework::Cocoa::holdsBarsAlone(*other))
            || (hiddenMoreThanALittle(frame, withIt) && !hiddenMoreThanALittle(frame, inFront)))
            return true;
        inFront.push_back(frame);
    }
    return false;
}

/// Whether the program moved the palette, and whether it then holds another whole or lies whole within one.
enum class Moved { No, Yes, OverOrUnderAnotherWhole };

/// The palette stays in front of the others, and goes where it leaves each of them its strip, by which they are moved
/// and raised, and most of itself, and lies over no bar.
void keepClearOfTheStripsOfTheOthers(Framework::Palette& shown, Platform::Window& palette, Moved moved)
{
    using namespace Framework::Cocoa::Placement;
    const std::vector<Platform::Rect> others = framesOfTheOthers(palette);
    const Platform::Rect frame = palette.frame();
    const auto liesOver = [&](const std::vector<Platform::Rect>& bars) {
        return std::ranges::any_of(bars, [&](const Platform::Rect& bar) { return bar.intersects(frame.inset(1, 1)); });
    };
    // Where the drop put it, it may lie over the others, and over a bar: the painter let it go there. Moved by the
    // program, it leaves their strips free, and the menu bars and title bars, which cannot be opened or taken hold of
    // under a palette. Nor may it lie where a dock hidden with everything else comes back.
    const Bars bars = barsAndDocks();
    std::vector<Platform::Rect> keptFree = bars.all();
    const std::vector<Platform::Rect> hidden = docksHiddenAllAtOnce();
    keptFree.insert(keptFree.end(), hidden.begin(), hidden.end());
    const bool whole = moved == Moved::OverOrUnderAnotherWhole;
    const bool overAStrip =
        whole || (moved == Moved::Yes && std::ranges::any_of(others, [&](const Platform::Rect& other) {
            return frame.inset(1, 1).intersects(headerOf(other));
        }));
    const bool overABar = (moved != Moved::No && liesOver(bars.all())) || liesOver(hidden);
    // Nor, placed by the program, may it hide more than a little of another, with what lies in front of that already.
    const bool overMuch = moved != Moved::No && hidesTooMuchOfAnother(palette, frame);
    if (!overAStrip && !overABar && !overMuch)
        return;
    Obstacles obstacles{{}, others, keptFree, {}};
    for (const Platform::Screen& screen : Platform::Screen::screens())
        obstacles.screens.push_back(screen.visibleFrame);
    for (const Platform::Window* other : theOthers(palette)) {
        if (Framework::Cocoa::holdsBarsAlone(*other))
            obstacles.toolBars.push_back(other->frame());
    }
    obstacles.placesAToolBar = Framework::Cocoa::holdsBarsAlone(palette);
    // Near where it was let go, over a little of the others if need be, rather than far away over none of their
    // strips but over the tools of a bar, or most of another palette. Off a bar, only to such a place.
    // Where the screen has room for it clear of them all, it goes to the nearest such place: over a part of another,
    // it would hide a column of its rows or the buttons along its edge.
    const auto [best, cost] = bestPlaceIn(areaFor(frame, bars), frame, frame, obstacles);
    auto near = cost == 0 ? std::optional(onWholePixels(best))
                          : nearestPlaceOverALittle(areaFor(frame, bars), frame, frame, obstacles);
    // Else it goes where it is seen whole rather than over what the others leave of another.
    if (near && hidesTooMuchOfAnother(palette, *near) && !hidesTooMuchOfAnother(palette, best))
        near = onWholePixels(best);
    if (!near && whole)
        return Framework::Palette::placeShownAnew({&shown});
    if (!near && !overAStrip && !overMuch)
        return;
    if (const Platform::Rect place = near ? *near : placed(frame, obstacles, bars); place != frame)
        palette.setFrame(place);
}

} // namespace

bool PanelDragSource::isOverAnotherWindow(Point point)
{
    const auto& windows = Platform::Application::shared().windows();
    return std::ranges::any_of(windows, [&](const auto& window) {
        return window->isVisible() && !window->ignoresMouseEvents() && dynamic_cast<const TAPalette*>(window.get())
            && window->frame().contains(point);
    });
}

void PanelDragSource::keepOnScreen(Framework::Palette& palette, bool movedAlready)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&palette);
    const Platform::Window* window = shown ? shown->window() : nullptr;
    // Made at the edge of the screen or of a dock where something was let go, it was moved onto the screen and beside
    // the dock as it was made, and may have come over the others there.
    if (auto* made = dynamic_cast<Framework::Cocoa::Palette*>(&palette); made && made->takeMovedWhereItWasMade())
        movedAlready = true;
    const auto screen = window ? window->screen() : std::nullopt;
    const auto home = screen ? screen : Platform::Screen::firstScreen();
    if (!window || !home || palette.isDocked())
        return;

    // Too big for the screen, it keeps its top left corner there. Between the docks where it fits there, as a palette
    // moved by its strip comes to lie beside a dock: over one, it would hide the dock's panels and bars.
    const Platform::Rect frame = window->frame();
    Platform::Rect area = home->visibleFrame;
    if (home->index() == 0) {
        int top = 0, left = 0, bottom = 0, right = 0;
        Framework::ItemFactory::instance()->calculateDockingBounds(top, left, bottom, right);
        if (area.width() - left - right >= frame.width())
            area = {area.minX() + left, area.minY(), area.width() - left - right, area.height()};
        if (area.height() - top - bottom >= frame.height())
            area = {area.minX(), area.minY() + bottom, area.width(), area.height() - top - bottom};
    }
    const double left = std::max(area.minX(), std::min(frame.minX(), area.maxX() - frame.width()));
    const double top = std::min(area.maxY(), std::max(frame.maxY(), area.minY() + frame.height()));
    const int right = static_cast<int>(std::lround(left - frame.minX()));
    const int up = static_cast<int>(std::lround(top - frame.maxY()));
    const bool moved = right != 0 || up != 0;
    if (moved) {
        const Utility::Rect place = palette.getObjectRect();
        palette.move(place.x + right, place.y - up);
    }
    // Moved there by the program and not by the painter, it must not hide another whole, nor where it is taken hold
    // of; nor may it lie over a menu bar, a title bar or a dock that is hidden with everything else and comes back.
    const Moved how = !moved && !movedAlready   ? Moved::No
        : liesWhollyOverOrUnderAnother(*window) ? Moved::OverOrUnderAnotherWhole
                                                : Moved::Yes;
    keepClearOfTheStripsOfTheOthers(palette, *shown->window(), how);
}

} // namespace Tavon::Ardenix
