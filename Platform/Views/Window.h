// A top-level window and the root of a tree of views. Whoever makes one owns it: closing only hides it.
//
// The frame is in screen coordinates and is that of the content, since a title bar is the window manager's and lies
// outside it. The window's own coordinates have their origin at the bottom left of the frame.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/View.h"

#include <optional>
#include <span>
#include <string_view>

namespace Tavon::Ardenix::Platform {

class NativeWindow;
class WindowController;

/// A window lies above all those of a lower level.
enum class WindowLevel { Normal = 0, Docked = 2, Floating = 3, ModalPanel = 8, Status = 25, PopUpMenu = 101 };

// Posted after the delegate has been told, with the Window as its object.
inline constexpr std::string_view kWindowDidResignKeyNotification = "WindowDidResignKey";

class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;

    /// Both are sent at once, whoever changed the frame. A move is a change of the top left corner.
    virtual void windowDidMove(Window&) {}
    virtual void windowDidResize(Window&) {}
    virtual void windowDidResignKey(Window&) {}
    /// The user let go of what changed the window's size.
    virtual void windowDidEndLiveResize(Window&) {}
    /// Is asked when the user wants to close the window.
    virtual bool windowShouldClose(Window&) { return true; }
    virtual void windowWillClose(Window&) {}
};

class Window : public Responder {
public:
    using StyleMask = unsigned;
    enum Style : StyleMask {
        Borderless = 0,
        Titled = 1,
        Closable = 2,
        /// Marks a main window, which has a task-bar entry. All other windows stay above the main ones.
        Miniaturizable = 4,
        Resizable = 8,
        Utility = 16,
    };

    /// The window starts hidden, with a plain content view.
    explicit Window(const Rect& contentRect = {}, StyleMask style = Borderless);
    ~Window() override;

    std::shared_ptr<WindowDelegate> delegate() const { return mDelegate.lock(); }
    virtual void setDelegate(std::weak_ptr<WindowDelegate> delegate);

    /// It always fills the window. It may be null.
    const std::shared_ptr<View>& contentView() const { return mContentView; }
    void setContentView(std::shared_ptr<View> view);

    // Looks

    bool hasStyle(Style style) const { return (mStyle & style) != 0; }
    void setCloseButtonEnabled(bool enabled);
    const String& title() const { return mTitle; }
    void setTitle(const String& title);
    const Color& backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const Color& color);
    bool isOpaque() const { return mOpaque; }
    /// Where nothing is drawn, a window that is not opaque lets the desktop show.
    void setOpaque(bool opaque);
    bool hasShadow() const { return mHasShadow; }
    void setHasShadow(bool hasShadow);
    double alphaValue() const { return mAlpha; }
    void setAlphaValue(double alpha);

    // Geometry

    const Rect& frame() const { return mFrame; }
    /// The frame of a visible window goes through constrainFrameRect(). With `display` it is drawn at once. No frame is
    /// larger than the screens together.
    void setFrame(const Rect& frame, bool display = false);
    void setFrameOrigin(Point origin);
    void setFrameTopLeftPoint(Point topLeft);
    /// Keeps the top left corner.
    void setContentSize(Size size);
    /// Puts the window in the middle of its screen, or of the main screen.
    void center();
    /// Is also asked when the window is shown. By default it keeps a title bar from passing the top of the screen.
    virtual Rect constrainFrameRect(const Rect& frame, const std::optional<Screen>& screen) const;
    /// No larger than the screens together, with its top left corner where it was.
    static Rect withinScreens(const Rect& frame);

    /// The limits bind the user, not setFrame().
    Size minSize() const { return mMinSize; }
    Size maxSize() const { return mMaxSize; }
    void setMinSize(Size size);
    void setMaxSize(Size size);
    /// A live resize lasts from the first change of size during a drag until the release.
    bool inLiveResize() const { return mInLiveResize; }
    /// The frame that the last live resize started from.
    Rect frameBeforeLiveResize() const { return mFrameBeforeLiveResize; }

    /// The height of the title bar that the window system draws above the frame of a shown window: 0 where it draws
    /// none, and nothing while it has not said.
    std::optional<double> titleBarHeight() const;
    /// The height of the border that the window system draws below the frame of a shown window, which it keeps on the
    /// screen as it keeps the title bar: 0 where it draws none, and nothing while it has not said.
    std::optional<double> bottomBorderHeight() const;

    /// The screen that shows most of the window.
    std::optional<Screen> screen() const { return Screen::screenOfRect(mFrame); }
    double backingScaleFactor() const;
    Point convertPointToScreen(Point point) const { return point + mFrame.origin; }
    Point convertPointFromScreen(Point point) const { return point - mFrame.origin; }
    Rect convertRectToScreen(const Rect& rect) const { return rect.offset(mFrame.origin); }
    Rect convertRectFromScreen(const Rect& rect) const { return rect.offset(-mFrame.origin); }

    // Order

    bool isVisible() const { return mVisible; }
    WindowLevel level() const { return mLevel; }
    void setLevel(WindowLevel level);
    /// Shows the window in front of the others of its level.
    void orderFront();
    /// Shows it next to `other`, as far as the levels allow; without one, in front of or behind its whole level.
    void orderWindow(Ordering place, const Window* other);
    void orderOut();
    void makeKeyAndOrderFront();
    /// Tells the delegate and hides the window. Does nothing for a window that is closed and has not been shown since.
    virtual void close();
    /// Closes the window as its close button does: if it has one, and the delegate agrees.
    void performClose();
    bool hidesOnDeactivate() const { return mHidesOnDeactivate; }
    void setHidesOnDeactivate(bool hides) { mHidesOnDeactivate = hides; }

    /// A child moves with its parent, stays next to it in the order, and is shown and hidden with it. Neither owns
    /// the other.
    void addChildWindow(Window& child, Ordering place = Ordering::Above);
    void removeChildWindow(Window& child);
    Window* parentWindow() const { return mParent; }

    // The keyboard

    bool isKeyWindow() const;
    /// Does nothing for a window that is hidden or cannot become key.
    void makeKeyWindow();
    virtual bool canBecomeKeyWindow() const { return hasStyle(Titled); }
    virtual bool canBecomeMainWindow() const { return hasStyle(Titled); }
    /// Whether only a click on a view that needs the keyboard makes the window key.
    virtual bool becomesKeyOnlyIfNeeded() const { return false; }
    /// Whether the window takes events while another one is modal.
    virtual bool worksWhenModal() const { return false; }

    /// The window itself when no view has the keyboard.
    Responder* firstResponder() const;
    /// Has the first responder resign, which ends an edit, and then asks `responder` to become it, whatever its
    /// acceptsFirstResponder() says. Null stands for the window. Either of the two may call this again. A view that
    /// is hidden, or lies in one that is, is refused, and the keyboard stays where it was.
    bool makeFirstResponder(Responder* responder);
    /// While the first responder resigns, the one that is to replace it; null at other times and for the window.
    Responder* incomingFirstResponder() const { return mIncomingFirstResponder; }
    /// The key views are the views that take typing (fields, lists, grids), in the order in which a reader meets
    /// them: row by row from the top, and from the left within a row. The loop wraps round.
    void selectNextKeyView();
    void selectPreviousKeyView();
    /// Has Tab go to the next key view and Shift-Tab to the previous one, and answers whether the key was one of them.
    /// A key view that has no use of its own for Tab calls it, so that the keyboard never stays behind.
    bool moveInKeyViewLoop(const Event& key);
    /// The key views of the loop, in its order.
    std::vector<View*> keyViewLoop() const;
    /// Is called for Return and Enter when no view takes them, and answers whether it did anything.
    void setDefaultAction(std::function<bool()> action) { mDefaultAction = std::move(action); }

    // Events

    bool ignoresMouseEvents() const { return mIgnoresMouseEvents; }
    void setIgnoresMouseEvents(bool ignores);
    /// Whether the first responder gets mouseMoved() without a tracking area.
    bool acceptsMouseMovedEvents() const { return mAcceptsMouseMovedEvents; }
    void setAcceptsMouseMovedEvents(bool accepts) { mAcceptsMouseMovedEvents = accepts; }

    /// The view that a click at a point in the window's coordinates would reach.
    View* viewAt(Point point);
    /// Hands an event to the view it concerns.
    virtual void sendEvent(const Event& event);
    bool performKeyEquivalent(const Event& event) override;
    /// Acts on Tab and Return, and passes other keys on.
    void keyDown(const Event& event) override;

    // Drawing

    void setNeedsDisplayInRect(const Rect& rect);
    void layoutIfNeeded();
    void display();
    void displayIfNeeded();
    /// Whether a display is due: something was marked dirty, or needs laying out, since the window was last drawn.
    bool needsDisplay() const { return mVisible && (!mDirtyRects.empty() || mNeedsLayout); }
    /// How many times any window has been painted in this process: a run loop that has settled paints no more.
    static std::uint64_t displayPasses();
    /// Draws the background and the views that touch the rectangles into the current context.
    void draw(std::span<const Rect> dirtyRects);

    /// The window system's side of the window, made on first use.
    NativeWindow& nativeWindow();

protected:
    Responder* defaultNextResponder() const override;

private:
    friend class Application;
    friend class NativeWindow;
    friend class View;
    friend class WindowController;
    friend class WindowList;
    friend void screensDidChange();

    enum class FrameOrigin { Program, WindowManager };

    void notify(void (WindowDelegate::*callback)(Window&));
    template <typename T>
    void changeLook(T& member, const T& value);
    void applyFrame(const Rect& frame, FrameOrigin origin);
    /// A window stays where it shows as the first screen changes its height, at its distance from that screen's top:
    /// the frame, measured from the screen's bottom, follows.
    void followTheFirstScreen();
    void show();
    void endLiveResize();
    void keyStatusDidChange(bool isKey);
    void sendMouseDown(const Event& event);
    bool takeClick(View& view, const Event& event);
    void sendKeyDown(const Event& event);
    bool selectKeyView(bool forwards);
    void takeKeyboardFrom(const View& view);
    void setNeedsLayout();
    std::vector<Rect> prepareForDisplay();
    /// Where the ring of the view that has the keyboard goes round, in the window's space: empty for none.
    Rect focusRingFrame() const;
    void markFocusRing();

    Rect mFrame;
    /// The height of the first screen when the frame was last set, from whose bottom it was measured; none while there
    /// was no screen, which has no bottom to keep.
    std::optional<double> mMeasuredOn;
    Size mMinSize;
    Size mMaxSize;
    StyleMask mStyle;
    WindowLevel mLevel = WindowLevel::Normal;
    String mTitle;
    Color mBackgroundColor;
    double mAlpha = 1;

    std::shared_ptr<View> mContentView;
    std::weak_ptr<WindowDelegate> mDelegate;
    WindowController* mController = nullptr;
    Window* mParent = nullptr;
    Ordering mPlaceByParent = Ordering::Above;
    std::vector<Window*> mChildren;
    std::unique_ptr<NativeWindow> mNative;

    std::weak_ptr<Responder> mFirstResponder;
    Responder* mIncomingFirstResponder = nullptr;
    std::function<bool()> mDefaultAction;
    std::vector<Rect> mDirtyRects;
    /// Those that draw() is painting.
    std::span<const Rect> mPaintedRects;
    /// Where draw() puts the focus ring.
    Rect mFocusRing;

    bool mVisible = false;
    bool mClosed = false;
    bool mOpaque = true;
    bool mHasShadow;
    bool mHidesOnDeactivate = false;
    bool mIgnoresMouseEvents = false;
    bool mAcceptsMouseMovedEvents = false;
    bool mInLiveResize = false;
    Rect mFrameBeforeLiveResize;
    bool mNeedsLayout = false;
    bool mDrawing = false;
};

} // namespace Tavon::Ardenix::Platform
