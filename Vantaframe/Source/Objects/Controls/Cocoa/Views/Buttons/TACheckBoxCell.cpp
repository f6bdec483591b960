/*
 * Draws a themed check box as a rounded outline with an optional tick, in one of two sizes.
 * metrics() describes the box, while the tick has its own fixed points.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACheckBoxCell.h"

#include "Platform/Graphics/BezierPath.h"

namespace Tavon::Ardenix {

namespace {

// The middle point has the largest y, so this looks like a tick only where y grows downwards.
constexpr Platform::Point kRegularTick[] = {{5.7, 8.8}, {8.0, 11.2}, {12.2, 4.9}};
constexpr Platform::Point kSmallTick[] = {{6.7, 8.0}, {8.2, 9.8}, {11.3, 5.2}};

} // namespace

TAThemedButtonCell::Metrics TACheckBoxCell::metrics() const
{
    // Change these together with the tick points, which do not follow the square.
    return isRegularSize() ? Metrics{{2.0, 1.2}, 13.5, 4.5} : Metrics{{4.0, 2.5}, 10.0, 3.0};
}

void TACheckBoxCell::drawCheckbox(const Platform::Rect& square) const
{
    const double radius = isRegularSize() ? 2.5 : 1.5;
    drawOutline(Platform::BezierPath::withRoundedRect(square, radius, radius));

    const Color color = markColor();
    // No mark colour means no tick; the outline is already drawn by then.
    if (!color)
        return;
    Platform::BezierPath tick;
    for (const Platform::Point point : isRegularSize() ? kRegularTick : kSmallTick)
        tick.lineToPoint(point);
    tick.setLineWidth(1.5);
    tick.setLineJoinStyle(Platform::LineJoinStyle::Round);
    tick.setLineCapStyle(Platform::LineCapStyle::Round);
    tick.stroke(color);
}

} // namespace Tavon::Ardenix
