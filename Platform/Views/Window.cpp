// A window's looks, frame, order and drawing. WindowEvents.cpp holds the rest.
#include "Platform/Views/Window.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Internal/NativeWindow.h"
#include "Platform/Views/Internal/ScopedValue.h"
#include "Platform/Views/Internal/ViewPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kNoLimit = std::numeric_limits<float>::max();

/// Beyond this many, telling the dirty rectangles apart costs more than drawing what lies between them.
constexpr std::size_t kMaxDirtyRects = 16;

/// Views that keep asking each other for layout get the rest in the next turn.
constexpr int kMaxLayoutPasses = 4;

std::uint64_t sDisplayPasses = 0;

WindowList& windowList()
{
    return Application::shared().state().windows;
}

Point topLeftOf(const Rect& frame)
{
    return {frame.minX(), frame.maxY()};
}

} // namespace

Window::Window(const Rect& contentRect, StyleMask style)
    : mFrame(contentRect)
    , mMaxSize(kNoLimit, kNoLimit)
    , mStyle(style)
    , mBackgroundColor(Color::windowBackgroundColor())
    , mHasShadow(hasStyle(Titled))
{
    windowList().add(*this);
    // The window is still hidden, so this asks the window system for nothing.
    setContentView(std::make_shared<View>());
}

Window::~Window()
{
    // Goes first, so that the steps below no longer call the delegate of a window that is being
    // destroyed.
    mDelegate.reset();
    if (mParent)
        mParent->removeChildWindow(*this);
    orderOut();
    // The children are not owned and may outlive this window, so their pointers to it are cut once
    // orderOut() has hidden them.
    for (Window* child : mChildren)
        child->mParent = nullptr;
    setContentView(nullptr);
    windowList().remove(*this);
}

void Window::setDelegate(std::weak_ptr<WindowDelegate> delegate)
{
    mDelegate = std::move(delegate);
}

void Window::notify(void (WindowDelegate::*callback)(Window&))
{
    // The callback may release the last reference to the window; the locked pointer likewise holds
    // the delegate for the length of the call.
    const auto self = retain(this);
    if (const auto delegate = mDelegate.lock())
        (*delegate.*callback)(*this);
}

void Window::setContentView(std::shared_ptr<View> view)
{
    if (view == mContentView)
        return;

    if (const auto old = mContentView) {
        // The keyboard is taken away while the view is still in the window. The local pointer then
        // keeps the view alive between the reset and its leaving.
        takeKeyboardFrom(*old);
        mContentView.reset();
        old->moveToWindow(nullptr);
    }
    if (view) {
        // A view has one place at a time, so it leaves its former one before it is filed here.
        view->leaveTree();
        mContentView = std::move(view);
        mContentView->setFrame({{}, mFrame.size});
        mContentView->moveToWindow(this);
    }
    setNeedsDisplayInRect({{}, mFrame.size});
}

NativeWindow& Window::nativeWindow()
{
    if (!mNative)
        mNative = NativeWindow::create(*this);
    return *mNative;
}

template <typename T>
void Window::changeLook(T& member, const T& value)
{
    // A visible window has its native side, because show() makes that before it sets mVisible. For
    // a hidden window only the member changes.
    if (std::exchange(member, value) != value && mVisible)
        mNative->updateLooks();
}

void Window::setCloseButtonEnabled(bool enabled)
{
    changeLook(mStyle, enabled ? mStyle | Closable : mStyle & ~Closable);
}

void Window::setTitle(const String& title)
{
    changeLook(mTitle, title);
}

void Window::setOpaque(bool opaque)
{
    changeLook(mOpaque, opaque);
}

void Window::setHasShadow(bool hasShadow)
{
    changeLook(mHasShadow, hasShadow);
}

void Window::setAlphaValue(double alpha)
{
    changeLook(mAlpha, alpha);
}

void Window::setIgnoresMouseEvents(bool ignores)
{
    changeLook(mIgnoresMouseEvents, ignores);
}

void Window::setMinSize(Size size)
{
    changeLook(mMinSize, size);
}

void Window::setMaxSize(Size size)
{
    changeLook(mMaxSize, size);
}

void Window::setBackgroundColor(const Color& color)
{
    mBackgroundColor = color;
    setNeedsDisplayInRect({{}, mFrame.size});
}

void Window::setFrame(const Rect& requested, bool display)
{
    const auto self = retain(this);
    // The size is cut first, so the constraint works on the frame that will be used. A hidden
    // window skips the constraint here and meets it in orderWindow().
    const Rect frame = withinScreens(requested);
    applyFrame(mVisible ? constrainFrameRect(frame, Screen::screenOfRect(frame)) : frame, FrameOrigin::Program);
    if (display)
        displayIfNeeded();
}

void Window::applyFrame(const Rect& frame, FrameOrigin origin)
{
    const auto first = Screen::firstScreen();
    // Is recorded even when the frame stays the same, as it was set anew against the present
    // screen height.
    mMeasuredOn = first ? std::optional(first->frame.height()) : std::nullopt;
    if (frame == mFrame)
        return;

    const Rect old = std::exchange(mFrame, frame);
    // The y axis points up, so the top is maxY. Going from y 100 and height 200 to y 50 and height
    // 250 keeps the top at 300: that is a resize, not a move.
    const Point shift = topLeftOf(mFrame) - topLeftOf(old);
    const bool isResized = mFrame.size != old.size;
    // A frame that came from the window manager is not sent back to it.
    if (mVisible && origin == FrameOrigin::Program)
        mNative->updateFrame();

    if (isResized) {
        const bool live = origin == FrameOrigin::WindowManager || Application::shared().isMouseButtonDown();
        // The exchange yields false only for the first change of a drag, so later steps do not
        // overwrite the frame it started from.
        if (mVisible && live && !std::exchange(mInLiveResize, true))
            mFrameBeforeLiveResize = old;
        if (const auto content = mContentView)
            content->setFrame({{}, mFrame.size});
        setNeedsDisplayInRect({{}, mFrame.size});
        notify(&WindowDelegate::windowDidResize);
    }
    if (shift != Point()) {
        // Works on a retained copy of the list, because a child's delegate may add, remove or
        // release children. Each child's own setFrame() carries its children along.
        for (const auto& child : retainAll(mChildren))
            child->setFrame(child->frame().offset(shift));
        notify(&WindowDelegate::windowDidMove);
    }
}

// Neither the window system nor the window manager moves a window that the screen's new size leaves where it was.
void Window::followTheFirstScreen()
{
    const auto first = Screen::firstScreen();
    if (!first || !mMeasuredOn || *mMeasuredOn == first->frame.height())
        return;
    const auto self = retain(this);
    // If the first screen grows from 1080 to 1200, a frame at y 100 goes to 220 and keeps its
    // distance from the top. The size is the same and the window stays where it shows, so neither
    // the views nor the native side are told.
    mFrame = mFrame.offset(Point(0, first->frame.height() - *std::exchange(mMeasuredOn, first->frame.height())));
    notify(&WindowDelegate::windowDidMove);
}

// The window manager does not say when the user lets go, so each of its steps is a live resize of its own.
void NativeWindow::adoptFrame(Window& window, const Rect& frame)
{
    const auto held = retain(&window);
    window.applyFrame(frame, Window::FrameOrigin::WindowManager);
    window.endLiveResize();
}

void Window::endLiveResize()
{
    const auto content = mContentView;
    // The flag is down before anyone is told, so the views and the delegate already see
    // inLiveResize() as false. Without a live resize nothing is sent.
    if (!std::exchange(mInLiveResize, false))
        return;
    if (content)
        content->visitSubtree(&View::viewDidEndLiveResize);
    notify(&WindowDelegate::windowDidEndLiveResize);
}

void Window::setFrameOrigin(Point origin)
{
    setFrame({origin, mFrame.size});
}

void Window::setFrameTopLeftPoint(Point topLeft)
{
    setFrameOrigin({topLeft.x, topLeft.y - mFrame.height()});
}

void Window::setContentSize(Size size)
{
    // With the top at 300, a new height of 120 puts the origin at y 180.
    setFrame({{mFrame.x(), mFrame.maxY() - size.height}, size});
}

void Window::center()
{
    const auto own = screen();
    if (const auto target = own ? own : Screen::mainScreen()) {
        const Point origin = target->visibleFrame.centered(mFrame.size).origin;
        // Centring can give half units: a width of 101 in 200 starts at 49.5, which becomes 49.
        setFrameOrigin({std::floor(origin.x), std::floor(origin.y)});
    }
}

// Its backing store would be as large, whatever a file asked of the contents. The top left corner stays.
Rect Window::withinScreens(const Rect& frame)
{
    const auto extent = Screen::extent();
    if (!extent)
        return frame;
    const Size size(std::min(frame.width(), extent->width), std::min(frame.height(), extent->height));
    return {Point(frame.x(), frame.maxY() - size.height), size};
}

Rect Window::constrainFrameRect(const Rect& frame, const std::optional<Screen>& screen) const
{
    if (!screen || !hasStyle(Titled))
        return frame;
    // The minimum with 0 lets the frame move down only. With the visible top at 1000, a frame
    // reaching 1030 is lowered by 30, and one reaching 900 stays.
    return frame.offset(0, std::min(0.0, screen->visibleFrame.maxY() - frame.maxY()));
}

std::optional<double> Window::titleBarHeight() const
{
    return mNative && mVisible ? mNative->titleBarHeight() : std::nullopt;
}

std::optional<double> Window::bottomBorderHeight() const
{
    return mNative && mVisible ? mNative->bottomBorderHeight() : std::nullopt;
}

double Window::backingScaleFactor() const
{
    return screen().value_or(Screen()).backingScaleFactor;
}

void Window::setLevel(WindowLevel level)
{
    // Both the looks and the place in the order depend on the level, so a visible window is put in
    // front within its new one.
    if (std::exchange(mLevel, level) != level && mVisible) {
        mNative->updateLooks();
        orderFront();
    }
}

void Window::orderFront()
{
    orderWindow(Ordering::Above, nullptr);
}

void Window::orderWindow(Ordering place, const Window* other)
{
    const auto self = retain(this);
    // Changing the frame tells the delegate, which may show the window itself; hence mVisible is
    // asked again before show().
    if (!mVisible)
        applyFrame(constrainFrameRect(mFrame, screen()), FrameOrigin::Program);
    if (!mVisible)
        show();
    // Hooks that run while show() lays out the views can hide the window again, and then it must
    // not be placed in the order.
    if (!mVisible)
        return;

    windowList().place(*this, place, other);
    // The children come after their parent, since each is placed relative to it. One that is
    // hidden is shown by this.
    for (const auto& child : retainAll(mChildren))
        child->orderWindow(child->mPlaceByParent, this);
}

void Window::show()
{
    // Must come before mVisible is set, because other methods take a visible window to have a
    // native side.
    nativeWindow();
    mVisible = true;
    mClosed = false;
    // The window system asks for the first drawing itself, once there is something to draw on.
    mDirtyRects = {Rect({}, mFrame.size)};
    // Lays out the views before the window appears. The returned rectangles are dropped, and the
    // test after it catches a hook that has hidden the window meanwhile.
    prepareForDisplay();
    if (mVisible)
        mNative->show();
}

void Window::orderOut()
{
    // A child that is hidden by itself leaves its parent, or the next click on the parent would bring it back.
    if (mParent && (mParent->mVisible || mClosed))
        mParent->removeChildWindow(*this);
    // The flag falls before the children are hidden. They find their parent invisible and so stay
    // in its list, ready to return with it, unless they are closed.
    if (!std::exchange(mVisible, false))
        return;

    const auto self = retain(this);
    mNative->hide();
    windowList().withdraw(*this);
    for (const auto& child : retainAll(mChildren))
        child->orderOut();
}

void Window::makeKeyAndOrderFront()
{
    const auto self = retain(this);
    orderFront();
    makeKeyWindow();
}

void Window::close()
{
    // Is set before the delegate is told, so a close() from windowWillClose() ends here. show()
    // clears it again.
    if (std::exchange(mClosed, true))
        return;

    const auto self = retain(this);
    notify(&WindowDelegate::windowWillClose);
    orderOut();

    // A session without its window would lock the user out for good.
    for (auto* session : Application::shared().state().modalSessions) {
        if (session->window == this)
            session->loop.stop();
    }
}

void Window::performClose()
{
    const auto self = retain(this);
    const auto delegate = mDelegate.lock();
    // Without a delegate, having the Closable style is enough.
    if (hasStyle(Closable) && (!delegate || delegate->windowShouldClose(*this)))
        close();
}

void Window::addChildWindow(Window& child, Ordering place)
{
    // Starts at this window itself, so neither it nor an ancestor can become the child. A cycle
    // would send orderWindow() round without end.
    for (const Window* ancestor = this; ancestor; ancestor = ancestor->mParent) {
        if (ancestor == &child)
            return;
    }

    if (child.mParent)
        child.mParent->removeChildWindow(child);
    child.mParent = this;
    child.mPlaceByParent = place;
    mChildren.push_back(&child);
    if (mVisible)
        child.orderWindow(place, this);
}

void Window::removeChildWindow(Window& child)
{
    // The child's pointer is cleared only if it was listed here, so a window that belongs to
    // another parent is left alone.
    if (std::erase(mChildren, &child) > 0)
        child.mParent = nullptr;
}

void Window::setNeedsDisplayInRect(const Rect& rect)
{
    if (!mVisible || rect.isEmpty())
        return;

    Rect dirty = rect.integral();
    const auto covers = [&](const Rect& known) { return known.contains(dirty); };
    // A view that marks itself while it is painted is being drawn as it now is; asking again would paint it for ever.
    if (std::ranges::any_of(mDirtyRects, covers) || std::ranges::any_of(mPaintedRects, covers))
        return;
    // A seventeenth rectangle collapses the full list into a single one that encloses them all,
    // itself included.
    if (mDirtyRects.size() == kMaxDirtyRects) {
        for (const Rect& known : std::exchange(mDirtyRects, {}))
            dirty = dirty.united(known);
    }
    mDirtyRects.push_back(dirty);
    mNative->scheduleDisplay();
}

void Window::setNeedsLayout()
{
    mNeedsLayout = true;
    if (mVisible)
        mNative->scheduleDisplay();
}

void Window::layoutIfNeeded()
{
    // The count is tested first, so when the passes run out the flag is not cleared and the
    // request is kept.
    for (int pass = 0; pass < kMaxLayoutPasses && std::exchange(mNeedsLayout, false); ++pass) {
        if (const auto content = mContentView)
            content->layoutSubtreeIfNeeded();
    }
}

void Window::display()
{
    setNeedsDisplayInRect({{}, mFrame.size});
    displayIfNeeded();
}

void Window::displayIfNeeded()
{
    // A hook or a paint method that asks for display while this window is being prepared or drawn
    // must not start a second pass inside the first.
    if (!mVisible || mDrawing)
        return;

    const auto self = retain(this);
    const std::vector<Rect> dirtyRects = prepareForDisplay();
    // Preparation may have hidden the window. The counter rises only when something is really
    // painted.
    if (mVisible && !dirtyRects.empty()) {
        ++sDisplayPasses;
        mNative->repaint(dirtyRects);
    }
}

std::uint64_t Window::displayPasses()
{
    return sDisplayPasses;
}

// What the hooks make dirty is drawn in this turn too, rather than in an endless series of further ones.
std::vector<Rect> Window::prepareForDisplay()
{
    const ScopedValue drawing(mDrawing, true);
    // The order matters: layout may move the view that the ring surrounds, and both steps may add
    // dirty rectangles, which the hooks then get to see.
    layoutIfNeeded();
    markFocusRing();
    // The painter works on a copy, since the hooks may add to mDirtyRects and move its elements.
    if (mContentView && !mDirtyRects.empty())
        ViewPainter(std::vector(mDirtyRects)).prepare(*mContentView);
    return std::exchange(mDirtyRects, {});
}

void Window::draw(std::span<const Rect> dirtyRects)
{
    const auto self = retain(this);
    const ScopedValue drawing(mDrawing, true);
    // Lets setNeedsDisplayInRect() recognise what is being painted. The span only borrows the
    // caller's rectangles, so it must not outlast this call.
    const ScopedValue painted(mPaintedRects, dirtyRects);
    for (const Rect& rect : dirtyRects)
        rectFill(rect, mBackgroundColor);
    if (mContentView && !mContentView->isHidden())
        ViewPainter(dirtyRects).paint(*mContentView);
    const Rect ringArea = mFocusRing.inset(-kFocusRingWidth, -kFocusRingWidth);
    for (const Rect& rect : mFocusRing.isEmpty() ? std::span<const Rect>() : dirtyRects) {
        if (!rect.intersects(ringArea))
            continue;
        // The clip is undone at the end of each round; otherwise the rectangles would narrow one
        // another and later parts of the ring would be lost.
        const SavedGraphicsState saved;
        Context::current().clipToRect(rect);
        drawFocusRing(mFocusRing);
    }
}

Rect Window::focusRingFrame() const
{
    // The first responder may be the window itself, which is no view and gets no ring.
    const auto* view = isKeyWindow() ? dynamic_cast<const View*>(firstResponder()) : nullptr;
    if (!view || view->window() != this || view->isHiddenOrHasHiddenAncestor())
        return {};
    const Rect mask = view->focusRingMaskBounds();
    // The null view asks for the window's coordinates.
    return mask.isEmpty() ? Rect() : view->convertRectToView(mask, nullptr);
}

// The ring lies outside its view, where nothing that the view draws cleans it up: where it was and where it goes are
// drawn again whenever it moves.
void Window::markFocusRing()
{
    const Rect ring = focusRingFrame();
    if (ring == mFocusRing)
        return;
    // Adds to mDirtyRects directly, because this runs while a display is being prepared, and
    // setNeedsDisplayInRect() would schedule another.
    for (const Rect& rect : {mFocusRing, ring}) {
        if (rect.isEmpty())
            continue;
        const Rect area = rect.inset(-kFocusRingWidth - 1, -kFocusRingWidth - 1).integral();
        // At the limit the area is merged into the last rectangle, which keeps the list at its
        // maximum size.
        if (mDirtyRects.size() < kMaxDirtyRects)
            mDirtyRects.push_back(area);
        else
            mDirtyRects.back() = mDirtyRects.back().united(area);
    }
    mFocusRing = ring;
}

} // namespace Tavon::Ardenix::Platform
