/*
 * Converts view frames between the platform's coordinates, where y grows upwards, and those of the
 * models, which measure from the top. Both global rectangles start from the same screen bounds and
 * differ in the top edge that they measure from.
 */
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"

#include "Platform/Views/Window.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Public/Units.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

namespace Tavon::Ardenix {

using Platform::View;

namespace {

constexpr Utility::Rect kNowhere(Utility::kNotSet, Utility::kNotSet, Utility::kNotSet, Utility::kNotSet);

Platform::Rect boundsOnScreen(const View& view)
{
    // A null target view means window coordinates, the step before the screen's. The view must be
    // in a window, which both callers test first.
    return view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
}

} // namespace

Utility::Rect globalRect(const View& view)
{
    return view.window() ? translatedRect(*view.window(), boundsOnScreen(view)) : kNowhere;
}

Utility::Rect realGlobalRect(const View& view)
{
    if (!view.window())
        return kNowhere;

    using Utility::Math::truncateToInt;
    const double top = Platform::Screen::firstScreen().value_or(Platform::Screen()).visibleFrame.maxY();
    const Platform::Rect rect = boundsOnScreen(view);
    // The top edge of the view is its maxY. With top at 875 and a view at y 700 that is 100 high,
    // the result is 875 - 800 = 75.
    return {truncateToInt(rect.x()), truncateToInt(top - rect.maxY()), truncateToInt(rect.width()),
        truncateToInt(rect.height())};
}

Platform::Image snapshotFromRect(View& view, const Platform::Rect& rect)
{
    return view.snapshot().withSize(rect.size);
}

void keepSubviewsAtTop(Platform::View& view, Platform::Size oldSize)
{
    // The view must already have its new frame. Growing from 100 to 130 gives 30, so a subview at
    // y 60 with height 20 moves to 90 and stays 20 below the top. Shrinking gives a negative
    // shift.
    const double growth = view.frame().height() - oldSize.height;
    for (const auto& subview : Platform::View::Subviews(view.subviews()))
        subview->setFrame(subview->frame().offset(0, growth));
}

std::weak_ordering yOrderCompare(const View& view, const View* other)
{
    const double y = view.frame().y();
    const double otherY = other ? other->frame().y() : 0;
    if (y < otherY)
        return std::weak_ordering::less;
    return y > otherY ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

} // namespace Tavon::Ardenix
