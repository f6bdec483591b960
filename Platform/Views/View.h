// A rectangle of a window that draws itself and takes events. A view shares the ownership of its subviews, which may
// outlive it, and points back at its superview and its window without owning them.
//
// A view's own coordinates have their origin at its bottom left, or at its top left if it is flipped. Its frame is in
// the coordinates of its superview.
#pragma once

#include "Platform/Foundation/Handle.h"
#include "Platform/Views/Responder.h"
#include "Platform/Views/TrackingArea.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Platform {

class Image;
class Menu;
class ScrollView;
class ViewController;
class Window;
struct AffineTransform;
template <typename T>
class Property;

enum class Ordering { Below = -1, Above = 1 };

/// The states of a view that can follow a property.
enum class ViewBinding { Title, ToolTip, Hidden, Enabled };

class View : public Responder {
public:
    using Subviews = std::vector<std::shared_ptr<View>>;

    /// Which of its margins and sides stretch when the superview is resized.
    using AutoresizingMask = unsigned;
    enum Autoresizing : AutoresizingMask {
        NotSizable = 0,
        MinXMargin = 1,
        WidthSizable = 2,
        MaxXMargin = 4,
        MinYMargin = 8,
        HeightSizable = 16,
        MaxYMargin = 32,
    };

    using ToolTipTag = int;
    /// Is given the pointer's place in the view when a tool-tip is due. An empty answer shows none.
    using ToolTipProvider = std::function<String(Point)>;

    explicit View(const Rect& frame = {});
    ~View() override;

    // The tree

    View* superview() const { return mSuperview; }
    Window* window() const { return mWindow; }
    /// From the bottom to the top.
    const Subviews& subviews() const { return mSubviews; }
    /// A view counts as its own descendant.
    bool isDescendantOf(const View* ancestor) const;
    ScrollView* enclosingScrollView() const;

    /// Takes the view from where it is and puts it on top. Null, this view and its ancestors are ignored.
    void addSubview(std::shared_ptr<View> view);
    /// Puts it next to `sibling`; without one, above or below all the others.
    void addSubview(std::shared_ptr<View> view, Ordering place, const View* sibling);
    /// This destroys the view if its superview was the last owner.
    virtual void removeFromSuperview();

    // Geometry

    /// Before any rotation.
    const Rect& frame() const { return mFrame; }
    /// Every change of the frame comes through here. An unchanged frame calls no hook.
    virtual void setFrame(const Rect& frame);
    void setFrameOrigin(Point origin);
    void setFrameSize(Size size);
    /// Calls `observer` after every change of the frame.
    Handle observeFrame(std::function<void()> observer);

    Rect bounds() const { return {mBoundsOrigin, mFrame.size}; }
    void setBoundsOrigin(Point origin);
    /// The part of the bounds that the ancestors do not cut off.
    Rect visibleRect() const;
    virtual bool isFlipped() const { return false; }

    /// In degrees about the centre of the frame; counter-clockwise in a superview that is not flipped.
    void setFrameCenterRotation(double degrees);

    void setAutoresizingMask(AutoresizingMask mask) { mAutoresizingMask = mask; }
    bool inLiveResize() const;

    /// The present height, unless the view's height follows its width.
    virtual double desiredHeightForWidth(double width) const;

    /// Has layout() called before the view is next drawn or hit. A change of size does so too.
    void setNeedsLayout();
    void layoutSubtreeIfNeeded();

    /// Null stands for the window.
    Point convertPointFromView(Point point, const View* view) const;
    Point convertPointToView(Point point, const View* view) const;
    Point convertPointFromSuperview(Point point) const;
    Rect convertRectToView(const Rect& rect, const View* view) const;
    /// Where the event happened, in this view's coordinates.
    Point locationOf(const Event& event) const { return convertPointFromView(event.locationInWindow, nullptr); }
    bool mouseInRect(Point point, const Rect& rect) const { return rect.containsMouse(point, isFlipped()); }
    AffineTransform transformToSuperview() const;
    AffineTransform transformToWindow() const;

    /// Both move the nearest clip view, if there is one. The first answers whether it had to.
    bool scrollRectToVisible(const Rect& rect);
    void scrollPoint(Point point);

    // Drawing

    bool isHidden() const { return mHidden; }
    bool isHiddenOrHasHiddenAncestor() const;
    virtual void setHidden(bool hidden);
    double alphaValue() const { return mAlpha; }
    void setAlphaValue(double alpha);
    /// The opacity of the subviews, on top of their own: a view that fades what it holds but keeps its own drawing.
    double subviewsAlphaValue() const { return mSubviewsAlpha; }
    void setSubviewsAlphaValue(double alpha);

    /// The view and its subviews are drawn again in the next turn of the run loop.
    void setNeedsDisplay();
    void setNeedsDisplayInRect(const Rect& rect);
    /// Both draw at once.
    void display();
    void displayIfNeeded();

    /// Draws into the current context, which is clipped to the bounds. The subviews are drawn afterwards.
    virtual void drawRect(const Rect& dirtyRect);

    /// An image of the view with its subviews, as sharp as its screen.
    Image snapshot();
    Image snapshot(double scale);
    /// Of a part of the bounds only.
    Image snapshotOfRect(const Rect& rect);

    // Events

    /// The topmost view at a point given in the superview's coordinates, or null.
    virtual View* hitTest(Point point);
    /// Whether a click that makes the window key also counts as a click.
    virtual bool acceptsFirstMouse(const Event&) const { return false; }
    /// Whether a click on the view makes key a panel that becomes key only if needed.
    virtual bool needsPanelToBecomeKey() const { return false; }
    /// Whether Tab stops here: by default, at a view that takes typing (a text field, a list), as with the
    /// keyboard setting that a new user has; buttons, sliders and pop-ups are reached by the mouse, except in a
    /// dialog (Control). Where a view around it would refuse it a click's keyboard, Tab passes it by too.
    virtual bool canBecomeKeyView() const;
    /// Where, in the view's own space, its window draws a ring outside it while it has the keyboard of the key window:
    /// for a view that shows it in no other way. Empty, as by default, for none.
    virtual Rect focusRingMaskBounds() const { return {}; }
    /// Whether a click may make `responder`, which is this view or lies in it, the first responder.
    virtual bool validateProposedFirstResponder(const Responder& responder, const Event& event) const;

    /// Pops up the context menu, if there is one.
    void rightMouseDown(const Event& event) override;
    /// Asks the subviews that are not hidden.
    bool performKeyEquivalent(const Event& event) override;

    const std::shared_ptr<Menu>& menu() const { return mMenu; }
    virtual void setMenu(std::shared_ptr<Menu> menu);
    virtual std::shared_ptr<Menu> menuForEvent(const Event& event);

    /// -1 until it is set.
    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

    // Tracking areas, tool-tips and drops

    std::span<const std::shared_ptr<TrackingArea>> trackingAreas() const;
    void addTrackingArea(std::shared_ptr<TrackingArea> area);
    /// Adds an area that the view itself owns.
    std::shared_ptr<TrackingArea> addTrackingArea(const Rect& rect, TrackingArea::Options options);
    void removeTrackingArea(const std::shared_ptr<TrackingArea>& area);
    void removeAllTrackingAreas();
    /// Is called before the next event or redraw once the view has a new frame or window.
    virtual void updateTrackingAreas() {}

    const String& toolTip() const;
    virtual void setToolTip(const String& text);
    /// The tag is never 0.
    ToolTipTag addToolTipRect(const Rect& rect, ToolTipProvider provider);
    void removeToolTip(ToolTipTag tag);
    /// Removes the rectangles and leaves the view's own tool-tip.
    void removeAllToolTips();

    /// The view must be a DraggingDestination. The types add to those already registered.
    void registerForDraggedTypes(const std::vector<std::string>& types);
    void unregisterDraggedTypes();
    std::span<const std::string> registeredDraggedTypes() const;

    // Bindings

    /// Every view exposes Hidden and ToolTip.
    virtual bool exposesBinding(ViewBinding binding) const;
    /// Makes the view take the property's value now and whenever it is set. A binding that the view does not expose
    /// is not made. Hidden and Enabled take the first form, Title and ToolTip the second.
    void bind(ViewBinding binding, Property<bool>& property);
    void bind(ViewBinding binding, Property<String>& property);
    void unbind(ViewBinding binding);
    bool isBound(ViewBinding binding) const;

protected:
    /// A view that exposes these bindings passes the values on to its setters.
    virtual void takeBoundTitle(const String&) {}
    virtual void takeBoundEnabled(bool) {}

    /// Null stands for no superview or no window. A view that is being destroyed tells only the subviews that outlive
    /// it.
    virtual void viewWillMoveToSuperview(View*) {}
    virtual void viewDidMoveToSuperview() {}
    virtual void viewWillMoveToWindow(Window*) {}
    virtual void viewDidMoveToWindow() {}
    /// The view or one of its ancestors has been hidden or shown.
    virtual void viewDidHide() {}
    virtual void viewDidUnhide() {}
    virtual void viewDidEndLiveResize() {}
    /// The last chance to change the view before it is drawn.
    virtual void viewWillDraw() {}
    virtual void layout() {}
    /// Applies the autoresizing masks of the subviews.
    virtual void resizeSubviewsWithOldSize(Size oldSize);
    /// Comes after the subviews have been resized and before the observers are told.
    virtual void frameDidChange() {}

    Responder* defaultNextResponder() const override;

private:
    friend class ToolTipManager;
    friend class ViewController;
    friend class ViewPainter;
    friend class Window;

    /// Kept apart so that plain views stay small.
    struct Extras;
    Extras& extras();

    struct SubviewPass;
    /// Visits the subviews that are still there when their turn comes, in the order they had when the visit began.
    /// Defined in Internal/SubviewPass.h.
    template <class Visit>
    void forEachSubview(Visit&& visit);
    /// Comes before every change of the list of subviews.
    void willChangeSubviews();
    void visitSubtree(void (View::*hook)());
    void leaveTree();
    void unlinkFromSuperview();
    void moveToWindow(Window* window);
    void announceWindow(Window* window);
    void assignWindow(Window* window);
    void announceVisibility(bool hidden);
    void resizeWithOldSuperviewSize(Size oldSize);
    /// Into a space with the origin at a corner of the frame.
    AffineTransform transformToFrame(bool frameIsFlipped) const;
    Responder* enclosingResponder() const;

    Rect mFrame;
    Point mBoundsOrigin;
    double mRotation = 0;
    double mAlpha = 1;
    double mSubviewsAlpha = 1;
    View* mSuperview = nullptr;
    Window* mWindow = nullptr;
    ViewController* mController = nullptr;
    Subviews mSubviews;
    std::shared_ptr<Menu> mMenu;
    std::unique_ptr<Extras> mExtras;
    int mTag = -1;
    AutoresizingMask mAutoresizingMask = NotSizable;
    bool mHidden = false;
    bool mNeedsLayout = true;
    bool mNeedsTrackingUpdate = true;
};

} // namespace Tavon::Ardenix::Platform
