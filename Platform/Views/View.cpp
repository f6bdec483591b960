// A view's place in the tree, its visibility and its events. ViewGeometry.cpp and ViewAttachments.cpp hold the rest.
#include "Platform/Views/View.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Internal/SubviewPass.h"
#include "Platform/Views/Internal/ViewExtras.h"
#include "Platform/Views/Internal/ViewPainter.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/ViewController.h"
#include "Platform/Views/Window.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

// Answers the end of the list if the view is not in it, which includes null.
auto findView(View::Subviews& views, const View* view)
{
    return std::ranges::find(views, view, &std::shared_ptr<View>::get);
}

} // namespace

View::View(const Rect& frame)
    : mFrame(frame)
{
}

View::~View()
{
    // Running visits get their copy of the list before it is emptied. Then their pointer to this
    // view is cleared, as it would dangle.
    willChangeSubviews();
    for (SubviewPass* pass = SubviewPass::innermost(); pass; pass = pass->outer) {
        if (pass->view == this)
            pass->view = nullptr;
    }
    const Subviews orphans = std::exchange(mSubviews, {});
    // All the links to the dying view are cut before the first hook runs, so that no hook can
    // climb into it.
    for (const auto& view : orphans)
        view->mSuperview = nullptr;
    for (const auto& view : orphans) {
        // A count of 1 means that only this local list still owns the view, which then dies with
        // it and hears nothing.
        if (view.use_count() > 1) {
            view->viewWillMoveToSuperview(nullptr);
            view->viewDidMoveToSuperview();
        }
    }
}

bool View::isDescendantOf(const View* ancestor) const
{
    for (const View* view = this; view; view = view->mSuperview) {
        if (view == ancestor)
            return true;
    }
    return false;
}

void View::addSubview(std::shared_ptr<View> view)
{
    addSubview(std::move(view), Ordering::Above, nullptr);
}

void View::addSubview(std::shared_ptr<View> view, Ordering place, const View* sibling)
{
    // Adding an ancestor would close the tree into a loop. A view is its own descendant, so this
    // test also catches the view itself.
    if (!view || isDescendantOf(view.get()))
        return;

    // A view that is already here only changes its place in the order: it does not leave the
    // window, and the superview hooks stay silent.
    const bool isNew = view->mSuperview != this;
    if (isNew) {
        view->leaveTree();
        view->viewWillMoveToSuperview(this);
    }
    // This has to come before the position is looked up, since erasing from the list would make
    // the iterator invalid. A view that has just left its tree has no superview, and nothing
    // happens.
    view->unlinkFromSuperview();

    auto position = sibling ? findView(mSubviews, sibling) : mSubviews.end();
    // Among A, B and C, Above B inserts at index 2 and Below B at index 1. A sibling that is not
    // in the list counts as none, so the view goes to the top or the bottom.
    if (position != mSubviews.end())
        position += place == Ordering::Above ? 1 : 0;
    else if (place == Ordering::Below)
        position = mSubviews.begin();
    willChangeSubviews();
    View& added = **mSubviews.insert(position, std::move(view));
    added.mSuperview = this;

    // The link to the superview is already set, so the window hooks see the view in its new place.
    added.moveToWindow(mWindow);
    if (isNew)
        added.viewDidMoveToSuperview();
    added.setNeedsDisplay();
}

void View::removeFromSuperview()
{
    if (!mSuperview)
        return;

    // The superview's list may hold the last owner, and the steps after unlinking still need the
    // view.
    const auto self = retain(this);
    const auto window = retain(mWindow);
    if (mWindow)
        mWindow->takeKeyboardFrom(*this);
    // Ending an edit runs the delegate's code, which may have removed the view already.
    if (!mSuperview)
        return;

    viewWillMoveToSuperview(nullptr);
    // A redraw request needs the window and the ancestors, so it is made while the view is still
    // linked.
    setNeedsDisplay();
    unlinkFromSuperview();
    moveToWindow(nullptr);
    viewDidMoveToSuperview();
}

void View::leaveTree()
{
    // A view that has a window but no superview is taken out through the window, as its content
    // view.
    if (mSuperview)
        removeFromSuperview();
    else if (mWindow)
        mWindow->setContentView(nullptr);
}

void View::unlinkFromSuperview()
{
    // The caller must hold an owner of this view, because the erase may release the last one in
    // the tree.
    if (View* superview = std::exchange(mSuperview, nullptr)) {
        superview->willChangeSubviews();
        superview->mSubviews.erase(findView(superview->mSubviews, this));
    }
}

View::SubviewPass*& View::SubviewPass::innermost()
{
    // The head of a chain shared by all views: the visits now running, linked from the innermost
    // outwards through `outer`.
    static SubviewPass* pass = nullptr;
    return pass;
}

void View::willChangeSubviews()
{
    for (SubviewPass* pass = SubviewPass::innermost(); pass; pass = pass->outer) {
        // Only the first change during a visit saves the list. A later one must not replace that
        // copy, or the visit would lose the order it began with.
        if (pass->view == this && !pass->before)
            pass->before = mSubviews;
    }
}

void View::visitSubtree(void (View::*hook)())
{
    (this->*hook)();
    forEachSubview([hook](View& view) { view.visitSubtree(hook); });
}

void View::moveToWindow(Window* window)
{
    if (window == mWindow)
        return;
    // The whole subtree hears of the new window while it still has the old one, then every view is
    // switched, and only then do the later hooks run. No hook thus meets a subtree that is half
    // moved by these steps.
    announceWindow(window);
    assignWindow(window);
    if (window)
        window->setNeedsLayout();
    visitSubtree(&View::viewDidMoveToWindow);
}

void View::announceWindow(Window* window)
{
    viewWillMoveToWindow(window);
    forEachSubview([window](View& view) { view.announceWindow(window); });
}

void View::assignWindow(Window* window)
{
    mWindow = window;
    mNeedsTrackingUpdate = true;
    // A plain loop is enough here, as no hook runs that could change the list.
    for (const auto& view : mSubviews)
        view->assignWindow(window);
}

bool View::isHiddenOrHasHiddenAncestor() const
{
    return mHidden || (mSuperview && mSuperview->isHiddenOrHasHiddenAncestor());
}

void View::setHidden(bool hidden)
{
    if (hidden == mHidden)
        return;

    const auto self = retain(this);
    if (hidden && mWindow)
        mWindow->takeKeyboardFrom(*this);

    // A hidden view cannot ask for a redraw, so one of the two requests is idle.
    setNeedsDisplay();
    mHidden = hidden;
    setNeedsDisplay();

    // Under a hidden ancestor the view stays out of sight either way, so nothing has changed for
    // the hooks to tell.
    if (!mSuperview || !mSuperview->isHiddenOrHasHiddenAncestor())
        announceVisibility(hidden);
}

void View::announceVisibility(bool hidden)
{
    if (hidden)
        viewDidHide();
    else
        viewDidUnhide();
    forEachSubview([hidden](View& view) {
        // A subview hidden on its own account stays hidden whatever its ancestors do, so it is
        // passed over with all it holds.
        if (!view.mHidden)
            view.announceVisibility(hidden);
    });
}

void View::setAlphaValue(double alpha)
{
    if (std::exchange(mAlpha, alpha) != alpha)
        setNeedsDisplay();
}

void View::setSubviewsAlphaValue(double alpha)
{
    if (std::exchange(mSubviewsAlpha, alpha) != alpha)
        setNeedsDisplay();
}

void View::setNeedsDisplay()
{
    setNeedsDisplayInRect(bounds());
}

void View::setNeedsDisplayInRect(const Rect& rect)
{
    // Only the part that the ancestors leave visible is passed on, in the window's coordinates.
    if (mWindow && mWindow->isVisible() && !isHiddenOrHasHiddenAncestor())
        mWindow->setNeedsDisplayInRect(convertRectToView(rect.intersected(visibleRect()), nullptr));
}

void View::display()
{
    setNeedsDisplay();
    displayIfNeeded();
}

void View::displayIfNeeded()
{
    if (mWindow)
        mWindow->displayIfNeeded();
}

void View::drawRect(const Rect&) {}

Image View::snapshot()
{
    return snapshot(mWindow ? mWindow->backingScaleFactor() : 1);
}

Image View::snapshot(double scale)
{
    layoutSubtreeIfNeeded();
    const Rect area({}, mFrame.size);
    const ViewPainter painter({&area, 1});
    painter.prepare(*this);
    return Image::draw(
        area.size, [&] { painter.paint(*this); }, scale);
}

Image View::snapshotOfRect(const Rect& rect)
{
    layoutSubtreeIfNeeded();
    const Rect area = transformToFrame(false).transformRect(rect).intersected(Rect({}, mFrame.size));
    const ViewPainter painter({&area, 1});
    painter.prepare(*this);
    return Image::draw(
        area.size,
        [&] {
            // Moves the corner of the wanted part to the origin of the image: a part at (30, 10)
            // is drawn shifted by -30 and -10.
            Context::current().translate(-area.x(), -area.y());
            painter.paint(*this);
        },
        mWindow ? mWindow->backingScaleFactor() : 1);
}

View* View::hitTest(Point point)
{
    if (mHidden)
        return nullptr;

    const Point local = convertPointFromSuperview(point);
    // Subviews are not asked about a point outside the bounds, even where they reach beyond them.
    if (!mouseInRect(local, bounds()))
        return nullptr;

    // The last subview lies on top, so the search runs backwards and the first hit wins.
    for (auto view = mSubviews.rbegin(); view != mSubviews.rend(); ++view) {
        if (View* hit = (*view)->hitTest(local))
            return hit;
    }
    return this;
}

bool View::canBecomeKeyView() const
{
    // The view proposes itself with an empty event, since no click is involved, and the question
    // climbs through its superviews.
    return acceptsFirstResponder() && needsPanelToBecomeKey() && !isHiddenOrHasHiddenAncestor()
        && validateProposedFirstResponder(*this, Event());
}

bool View::validateProposedFirstResponder(const Responder& responder, const Event& event) const
{
    return !mSuperview || mSuperview->validateProposedFirstResponder(responder, event);
}

void View::rightMouseDown(const Event& event)
{
    if (const auto contextMenu = menuForEvent(event))
        Menu::popUpContextMenu(contextMenu, event, this);
    else
        Responder::rightMouseDown(event);
}

bool View::performKeyEquivalent(const Event& event)
{
    bool taken = false;
    // The visit goes on to its end, so `taken` is tested first to keep later subviews from acting
    // on a key already used.
    forEachSubview([&](View& view) { taken = taken || (!view.mHidden && view.performKeyEquivalent(event)); });
    return taken;
}

void View::setMenu(std::shared_ptr<Menu> menu)
{
    mMenu = std::move(menu);
}

std::shared_ptr<Menu> View::menuForEvent(const Event&)
{
    return mMenu;
}

Responder* View::defaultNextResponder() const
{
    // A controller comes between its view and whatever is around the view.
    return mController ? mController : enclosingResponder();
}

Responder* View::enclosingResponder() const
{
    if (mSuperview)
        return mSuperview;
    return mWindow;
}

} // namespace Tavon::Ardenix::Platform
