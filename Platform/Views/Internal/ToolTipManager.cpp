/*
 * Waits until the pointer has stayed on one place with a tip, then shows the tip. update() looks
 * the place up with find() and, if it differs from the last, dismisses the tip and starts the
 * timer; show() looks it up again when the timer fires. Movement within one place changes only
 * mPoint, so it neither restarts the wait nor hides the tip.
 */
#include "Platform/Views/Internal/ToolTipManager.h"

#include "Platform/Foundation/Timer.h"
#include "Platform/Views/Internal/ChainHold.h"
#include "Platform/Views/Internal/ViewExtras.h"
#include "Platform/Views/Internal/WindowSystem.h"
#include "Platform/Views/Window.h"

namespace Tavon::Ardenix::Platform {

void ToolTipManager::update(Window* window, Point point)
{
    mWindow = retain(window);
    mPoint = point;

    Place place = window ? find(window->contentView(), point) : Place();
    // Expired views compare equal, so going from one spot without a tip to another ends here.
    // dismiss() leaves mPlace alone, which is why the same place does not start the timer again.
    if (place.view.lock() == mPlace.view.lock() && place.rect == mPlace.rect)
        return;

    dismiss();
    mPlace = std::move(place);
    if (!mPlace.view.expired())
        mTimer = callAfter(kDelay, [this] { show(); });
}

void ToolTipManager::dismiss()
{
    mTimer.cancel();
    if (std::exchange(mIsShowing, false))
        WindowSystem::hideToolTip();
}

// Hit testing plays no part: a view that lets clicks through still has its tip.
ToolTipManager::Place ToolTipManager::find(const std::shared_ptr<View>& view, Point pointInSuperview)
{
    if (!view || view->isHidden())
        return {};
    const Point point = view->convertPointFromSuperview(pointInSuperview);
    if (!view->mouseInRect(point, view->bounds()))
        return {};

    // Runs from the last subview to the first, so the later one wins where siblings overlap, and a
    // subview's tip wins over its superview's.
    for (auto subview = view->subviews().rbegin(); subview != view->subviews().rend(); ++subview) {
        if (Place place = find(*subview, point); !place.view.expired())
            return place;
    }
    if (!view->mExtras)
        return {};
    for (const auto& entry : view->mExtras->toolTipRects) {
        if (view->mouseInRect(point, entry.rect))
            return {view, entry.rect, entry.provider};
    }
    return view->toolTip().isEmpty() ? Place() : Place{view, view->bounds(), nullptr};
}

void ToolTipManager::show()
{
    const auto window = mWindow.lock();
    if (!window || !window->isVisible())
        return;

    // The views may have changed while the pointer rested.
    const Place place = find(window->contentView(), mPoint);
    const auto view = place.view.lock();
    if (!view)
        return;

    const ChainHold hold(view.get());
    // A place without a provider is the view's own tip. Empty text leaves mIsShowing false, so
    // dismiss() has nothing to hide.
    const String text = place.provider ? place.provider(view->convertPointFromView(mPoint, nullptr)) : view->toolTip();
    if (text.isEmpty())
        return;
    mIsShowing = true;
    WindowSystem::showToolTip(text, window->convertPointToScreen(mPoint));
}

} // namespace Tavon::Ardenix::Platform
