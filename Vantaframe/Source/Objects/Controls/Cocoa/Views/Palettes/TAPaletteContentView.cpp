/*
 * Lets clicks on bare background fall through and draws a drop line over the client area on
 * demand. The three setters store a value and ask for a redraw, and drawRect() reads all of them
 * together, so they may be called in any order.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Color.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"

namespace Tavon::Ardenix {

namespace {

constexpr double kDropIndicatorWidth = 2;

} // namespace

void TAPaletteContentView::setDrawDropIndicator(bool draw)
{
    mDrawDropIndicator = draw;
    setNeedsDisplay();
}

void TAPaletteContentView::setDropIndicatorLocation(double y)
{
    mDropIndicatorLocation = y;
    setNeedsDisplay();
}

void TAPaletteContentView::setDropIndicatorVertical(bool vertical)
{
    mIsDropIndicatorVertical = vertical;
    setNeedsDisplay();
}

Platform::View* TAPaletteContentView::hitTest(Platform::Point point)
{
    View* hit = View::hitTest(point);
    // Null makes the search treat the spot as empty here, while a child that was hit is still
    // returned.
    return hit == this ? nullptr : hit;
}

void TAPaletteContentView::drawRect(const Platform::Rect&)
{
    if (!mDrawDropIndicator)
        return;
    const double at = mDropIndicatorLocation;
    auto line = mIsDropIndicatorVertical ? Platform::BezierPath::withLine({at, bounds().minY()}, {at, bounds().maxY()})
                                         : Platform::BezierPath::withLine({bounds().minX(), at}, {bounds().maxX(), at});
    // The stroke is centred on the location: with a width of 2, a line at 10 covers 9 to 11.
    line.setLineWidth(kDropIndicatorWidth);
    line.stroke(Platform::Color::keyboardFocusIndicatorColor());
}

void TAPaletteContentView::resizeSubviewsWithOldSize(Platform::Size oldSize)
{
    keepSubviewsAtTop(*this, oldSize);
}

} // namespace Tavon::Ardenix
