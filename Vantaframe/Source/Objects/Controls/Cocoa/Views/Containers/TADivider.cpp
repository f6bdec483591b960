/*
 * Draws one of three shapes from the look that setLook stores, measuring the bounds afresh on each
 * draw. The view is flipped, so y grows downwards from the top edge. The orientation turns the
 * line and the row of dots, but the bracket ignores it.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Containers/TADivider.h"

#include "Platform/Graphics/BezierPath.h"

#include <algorithm>

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Point;
using Style = Framework::Divider::Style;

void TADivider::setLook(Look look)
{
    mLook = std::move(look);
    setNeedsDisplay();
}

void TADivider::drawRect(const Platform::Rect&)
{
    if (mLook.strokeWidth <= 0)
        return;

    switch (mLook.style) {
    case Style::Line:
        return drawLine();
    case Style::Connector:
        return drawConnector();
    case Style::Gripper:
        return drawGripper();
    }
}

void TADivider::drawLine() const
{
    const double stroke = mLook.strokeWidth;
    const Point start{stroke / 2, stroke / 2};
    // The round caps reach half a stroke past both ends. With a stroke of 2 and a width of 100,
    // the line runs from x 1 to 98 and paints from 0 to 99.
    const Point end =
        isVertical() ? Point(start.x, bounds().height() - stroke) : Point(bounds().width() - stroke, start.y);

    BezierPath line = BezierPath::withLine(start, end);
    line.setLineWidth(stroke);
    line.setLineCapStyle(Platform::LineCapStyle::Round);
    line.stroke(mLook.lineColor);
}

void TADivider::drawConnector() const
{
    const double right = bounds().width() - 1;
    // A height of 40 puts the arms at 10 and 30.
    const double top = bounds().height() / 4;
    const double bottom = bounds().height() - top;

    BezierPath bracket = BezierPath::withLine({0, top}, {right, top});
    bracket.lineToPoint({right, bottom});
    bracket.lineToPoint({0, bottom});
    bracket.setLineWidth(mLook.strokeWidth);
    bracket.stroke(mLook.lineColor);
}

void TADivider::drawGripper() const
{
    const double stroke = mLook.strokeWidth;
    const double length = isVertical() ? bounds().height() : bounds().width();
    const double thickness = isVertical() ? bounds().width() : bounds().height();
    const double diameter = std::min(thickness - 1, stroke);
    const double across = (diameter - stroke) / 2;

    // Steps of two strokes leave a gap of one stroke between full-size dots: with length 100 and
    // stroke 4, the corners lie at 38, 46, 54 and 62.
    for (const int strokesFromMiddle : {-3, -1, 1, 3}) {
        const double along = length / 2 + strokesFromMiddle * stroke;
        const Point corner = isVertical() ? Point(across, along) : Point(along, across);
        BezierPath::withOvalInRect({corner, {diameter, diameter}}).fill(mLook.gripperColor);
    }
}

} // namespace Tavon::Ardenix
