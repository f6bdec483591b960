/*
 * Draws a palette's rounded body and title bar, lays the client view out inside them, and turns
 * presses near the border into moves and resizes of the window. mouseDown() records the mouse, the
 * window's frame and a gesture; mouseDragged() works every new frame out from that record, and
 * mouseUp() or Escape ends it. The delegate approves places and sizes, and without one a press
 * starts nothing. Points in this view run down from the top, while window and screen points run up
 * from the bottom, so the hit tests and the resize sums depend on which kind they get.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Event;
using Platform::Point;
using Platform::Rect;
using Platform::Size;
using Platform::TrackingArea;

namespace {

constexpr double kTitleBarHeight = Framework::Palette::kPlainHeaderHeight;
/// How far below the title bar a press still moves the window.
constexpr double kMoveAreaExtension = 4;
constexpr double kEdgeZone = 6;
constexpr double kCornerZone = 12;
/// Where a window stays, below the top of the screen, while the mouse would take it beyond.
constexpr double kScreenTopMargin = 10;

/// Where the delegate lets the window go for a proposed place, if anywhere.
std::optional<Point> approvedPlace(
    const TAPaletteDelegate& delegate, const Platform::Window& window, Point proposed, double titleHeight)
{
    const Size size = window.frame().size;
    Point place = proposed;
    if (!delegate.palettePositionIsValid(place, size, titleHeight))
        return std::nullopt;
    // A place that the delegate has corrected is taken as it stands: snapping it afterwards could
    // pull the window away from the correction. Nor is anything snapped while a snapped place is
    // being applied.
    if (place != proposed || !delegate.supportsSnapping() || delegate.isSnapping())
        return place;

    const Point snapped = delegate.magneticWindowSnap(window, proposed);
    place = snapped;
    return snapped != proposed && delegate.palettePositionIsValid(place, size, titleHeight) ? place : snapped;
}

} // namespace

TAPaletteView::TAPaletteView(const Rect& frame)
    : View(frame)
    , mClientView(std::make_shared<TAPaletteContentView>())
{
    addSubview(mClientView);
}

// Null while the view is in no window, and also in a window that is not a TAPalette, so callers
// have to check.
TAPalette* TAPaletteView::paletteWindow() const
{
    return dynamic_cast<TAPalette*>(window());
}

Framework::Cocoa::Palette* TAPaletteView::frameworkPaletteObject() const
{
    // The palette is reached through the delegate, so the result is null without a delegate, or
    // with one that is no IObjectController or belongs to another kind of object.
    const auto controller = std::dynamic_pointer_cast<IObjectController>(delegate());
    return controller ? dynamic_cast<Framework::Cocoa::Palette*>(controller->frameworkObject()) : nullptr;
}

void TAPaletteView::setExtraPadding(double padding)
{
    mExtraPadding = padding;
    // The view's own frame stays the same here, so frameDidChange() cannot be relied on to lay the
    // client view out again.
    mClientView->setFrame(clientViewFrame());
}

double TAPaletteView::titleBarHeight() const
{
    return kTitleBarHeight;
}

Point TAPaletteView::paletteViewOrigin() const
{
    return {kBorder, kTitleBarHeight + kBorder};
}

Size TAPaletteView::paletteViewPadding() const
{
    // Must agree with paletteViewOrigin(): the origin takes one border and the title bar, and the
    // padding adds the border at the far side. A subclass that overrides one needs to override the
    // other to match, since clientViewFrame() combines them.
    return {2 * kBorder, kTitleBarHeight + 2 * kBorder};
}

Rect TAPaletteView::clientViewFrame() const
{
    const Size padding = paletteViewPadding();
    const Size size{bounds().width() - padding.width, bounds().height() - padding.height};
    return Rect(paletteViewOrigin(), size).inset(mExtraPadding, 0);
}

void TAPaletteView::frameDidChange()
{
    mClientView->setFrame(clientViewFrame());
}

bool TAPaletteView::isInMoveArea(Point point) const
{
    // titleBarHeight() is virtual, so a subclass with a taller header gets a taller strip to drag
    // by. The strip is in view coordinates, which is why the window point is converted before the
    // test.
    const Rect strip(bounds().origin, {bounds().width(), titleBarHeight() + kMoveAreaExtension});
    return strip.contains(convertPointFromView(point, nullptr));
}

bool TAPaletteView::isInRightResizeArea(Point point) const
{
    // Compared with the window point directly, which works because the view fills its window. In a
    // palette 200 wide the zone runs from 194 to 200.
    return point.x >= bounds().width() - kEdgeZone && point.x <= bounds().width();
}

bool TAPaletteView::isInLeftResizeArea(Point point) const
{
    return point.x <= kEdgeZone;
}

bool TAPaletteView::isInHeightResizeArea(Point point) const
{
    const TAPalette* palette = paletteWindow();
    // Window points count up from the bottom, so a small y is the lower edge. A palette of fixed
    // height offers no zone there.
    return point.y <= kEdgeZone && !(palette && palette->hasFixedHeight());
}

bool TAPaletteView::isInDiagonalResizeArea(Point point) const
{
    return point.y <= kCornerZone && point.x > bounds().width() - kCornerZone;
}

TAPaletteView::Gesture TAPaletteView::resizeGestureAt(Point point) const
{
    // The corner comes first because its zone of 12 overlaps the edge zones of 6: in a palette 200
    // wide, the point (197, 3) lies in the corner, right and bottom zones and must resize both
    // ways. At (3, 3) the left edge wins over the bottom.
    if (isInDiagonalResizeArea(point))
        return Gesture::ResizeCorner;
    if (isInRightResizeArea(point))
        return Gesture::ResizeRight;
    if (isInLeftResizeArea(point))
        return Gesture::ResizeLeft;
    return isInHeightResizeArea(point) ? Gesture::ResizeBottom : Gesture::None;
}

Platform::Gradient TAPaletteView::grabbersGradient() const
{
    return {colorWithTavonArdenixColor(mGrabbersStartColor), colorWithTavonArdenixColor(mGrabbersEndColor)};
}

void TAPaletteView::drawRect(const Rect&)
{
    const BezierPath body = BezierPath::withRoundedRect(bounds(), mCornerRadius, mCornerRadius);
    body.fill(mPaletteBackground.ToNSColor());

    const double width = bounds().width();
    BezierPath titleBar = BezierPath::withRoundedRect({0, 0, width, titleBarHeight()}, mCornerRadius, mCornerRadius);
    // Squares the lower corners.
    titleBar.appendRect({0, kTitleBarHeight / 2, width, kTitleBarHeight / 2});
    grabbersGradient().drawInBezierPath(titleBar, 90);

    // Stroked last, so that the title bar's gradient does not cover the outline.
    body.stroke(Platform::Color::fromRGB(0.33, 0.33, 0.34));
}

void TAPaletteView::updateTrackingAreas()
{
    // Without this, each update would add another area over the old ones, which would keep the
    // former bounds.
    removeAllTrackingAreas();
    addTrackingArea(
        bounds(), TrackingArea::MouseEnteredAndExited | TrackingArea::MouseMoved | TrackingArea::ActiveInActiveApp);
}

int TAPaletteView::cursorAt(Point point)
{
    switch (resizeGestureAt(point)) {
    case Gesture::ResizeCorner:
        return ICursorServices::kCornerResizeCursor;
    case Gesture::ResizeRight:
    case Gesture::ResizeLeft:
        return ICursorServices::kHorizontalResizeCursor;
    case Gesture::ResizeBottom:
        return ICursorServices::kVerticalResizeCursor;
    default:
        // The hit may be null, and the cast then gives null too, so a spot over no view gets
        // kNoCursor.
        const auto* provider = dynamic_cast<const ProvidesCursor*>(hitTest(point));
        return provider ? provider->getCursor() : ICursorServices::kNoCursor;
    }
}

void TAPaletteView::mouseMoved(const Event& event)
{
    if (delegate())
        _AppServices()->setCursor(cursorAt(event.locationInWindow));
}

void TAPaletteView::mouseExited(const Event&)
{
    // Takes back a resize cursor that mouseMoved() may have set near the edge.
    if (delegate())
        _AppServices()->setCursor(ICursorServices::kNoCursor);
}

void TAPaletteView::mouseDown(const Event& event)
{
    const auto controller = delegate();
    // The second press of a double click starts no gesture. mGesture stays None, as mouseUp() left
    // it, so dragging on from that press does nothing.
    if (event.clickCount >= 2 || !window() || !controller)
        return;

    mOriginalLocation = event.locationOnScreen;
    mOriginalFrame = window()->frame();
    // The move strip wins over the edges: a press in the title bar close to the right side moves
    // the palette and does not resize it.
    mGesture = isInMoveArea(event.locationInWindow) ? Gesture::Move : resizeGestureAt(event.locationInWindow);
    if (mGesture == Gesture::Move) {
        // As for a tab that is dragged, Escape gives the move up.
        mEscapeWatch = Framework::watchForEscape([this] { return giveUpTheMove(); });
        // The delegate hears of the beginning and end of moves alone; a resize goes without these
        // calls.
        controller->paletteWindowDragBegin();
    }
}

bool TAPaletteView::giveUpTheMove()
{
    const auto controller = delegate();
    if (mGesture != Gesture::Move || !window() || !controller)
        return false;
    // The rest of the press goes to nothing.
    mGesture = Gesture::None;
    mEscapeWatch.reset();
    // Set directly and not through moveWindow(), so the old place is neither snapped nor
    // corrected, and set before the delegate is told, which may count on the window being back.
    window()->setFrame(mOriginalFrame);
    controller->paletteWindowDragCancelled();
    return true;
}

void TAPaletteView::mouseDragged(const Event& event)
{
    const auto controller = delegate();
    if (mGesture == Gesture::None || !window() || !controller)
        return;

    const Point mouse = event.locationOnScreen;
    // The offset is taken from the press and not from the last event, so snaps and corrections do
    // not add up. With the top left corner at (100, 500), a press at (150, 490) and the mouse now
    // at (170, 460), the corner goes to (120, 470).
    if (mGesture == Gesture::Move)
        moveWindow(*window(), Point(mOriginalFrame.minX(), mOriginalFrame.maxY()) + mouse - mOriginalLocation);
    else if (const Rect frame = resizedFrame(mouse); controller->paletteSizeIsValid(frame.size))
        window()->setFrame(window()->level() == Platform::WindowLevel::Floating ? upToTheBars(frame) : frame, true);
}

void TAPaletteView::mouseUp(const Event& event)
{
    mEscapeWatch.reset();
    const auto controller = delegate();
    // The gesture is cleared before the call because docking may delete the palette and this view
    // with it; nothing here may touch a member afterwards. The local pointer keeps the delegate
    // alive meanwhile.
    if (std::exchange(mGesture, Gesture::None) == Gesture::Move && controller)
        controller->paletteWindowDragComplete(event.locationOnScreen);
}

void TAPaletteView::moveWindow(Platform::Window& window, Point topLeft)
{
    // With its left edge past the screen's, its origin lies on none: the screen that shows it keeps it below its top
    // all the same, where the strip is, and where a start would not take it for a frame off every screen.
    auto screen = screenAtPoint(window.frame().origin);
    if (!screen)
        screen = Platform::Screen::screenOfRect(window.frame());
    // With the top of the visible area at 1000, a corner at 1005 goes to 990, while one at 998
    // stays. A window on no screen is not held back.
    if (screen && topLeft.y > screen->visibleFrame.maxY())
        topLeft.y = screen->visibleFrame.maxY() - kScreenTopMargin;

    const auto controller = delegate();
    // Needs a delegate, which mouseDragged() has checked. When the place is refused the window
    // stays put, yet the delegate still hears of the drag below.
    if (const auto place = approvedPlace(*controller, window, topLeft, titleBarHeight())) {
        controller->setSnapping(true);
        window.setFrameTopLeftPoint(*place);
        controller->setSnapping(false);
    }
    controller->paletteWindowDragUpdate();
}

Rect TAPaletteView::resizedFrame(Point mouse) const
{
    if (mGesture == Gesture::ResizeCorner)
        return diagonalResize(mouse);

    const Rect& old = mOriginalFrame;
    const Point drag = mouse - mOriginalLocation;
    if (mGesture == Gesture::ResizeBottom) {
        // Dragging down lowers y, hence the minus. From y 200 and height 300, a drag of -40 gives
        // height 340 and y 160, so the top edge stays at 500.
        const double height = clampHeight(old.height() - drag.y);
        return {old.x(), old.maxY() - height, old.width(), height};
    }
    // The left edge is worked out from the clamped width, so the right edge stays put even at a
    // limit. From x 100 and width 200, a drag of -30 gives width 230 and x 70. Any other gesture
    // that gets here counts as the right edge.
    const bool isLeft = mGesture == Gesture::ResizeLeft;
    const double width = clampWidth(old.width() + (isLeft ? -drag.x : drag.x));
    return {isLeft ? old.maxX() - width : old.x(), old.y(), width, old.height()};
}

// A floating palette made larger by its edges or its corner stops at the docks, the menu bars and the palettes that
// hold bars alone, whose tabs, buttons and tools it would hide, and which a start would keep hidden.
Rect TAPaletteView::upToTheBars(const Rect& frame) const
{
    using namespace Framework::Cocoa::Placement;
    Bars bars = barsAndDocks();
    for (const auto& other : Platform::Application::shared().windows()) {
        // The palette itself is left out, as its own frame would otherwise stand in its way.
        if (other.get() != window() && other->isVisible() && other->level() == Platform::WindowLevel::Floating
            && Framework::Cocoa::holdsBarsAlone(*other))
            bars.docks.push_back(other->frame());
    }
    return resizedUpToTheBars(frame, mOriginalFrame, bars);
}

Rect TAPaletteView::diagonalResize(Point mouse) const
{
    const Rect& old = mOriginalFrame;
    const Point drag = mouse - mOriginalLocation;
    const double height = clampHeight(old.height() - drag.y);
    // The top left corner stays fixed, and each side is clamped by itself: a width at its limit
    // still lets the height follow the mouse.
    return {old.x(), old.maxY() - height, clampWidth(old.width() + drag.x), height};
}

double TAPaletteView::clampWidth(double width) const
{
    const auto limits = delegate();
    // The minimum is applied last and so wins when the limits cross: with a maximum of 100 and a
    // minimum of 150, a width of 120 becomes 150. std::clamp would be undefined there.
    return limits ? std::max(std::min(width, limits->paletteMaxWidth()), limits->paletteMinWidth()) : width;
}

double TAPaletteView::clampHeight(double height) const
{
    const auto limits = delegate();
    return limits ? std::max(std::min(height, limits->paletteMaxHeight()), limits->paletteMinHeight()) : height;
}

void TAPaletteView::keyDown(const Event& event)
{
    const auto controller = delegate();
    // Escape and Tab mean the same in every palette, to give up an edit and to move the keyboard.
    const bool isKeyboardKey = event.keyCode == Platform::KeyCode::Escape || event.keyCode == Platform::KeyCode::Tab;
    // Other keys stop here unless the delegate has them forwarded; without a delegate they are
    // dropped.
    if (isKeyboardKey || (controller && controller->paletteShouldForwardKeyEvents()))
        View::keyDown(event);
}

void TAPaletteView::cancelOperation()
{
    const auto controller = delegate();
    // In a palette that does not hide automatically, this does nothing.
    if (const TAPalette* palette = paletteWindow(); palette && palette->autohides() && controller)
        controller->paletteShouldAutoHide();
}

} // namespace Tavon::Ardenix
