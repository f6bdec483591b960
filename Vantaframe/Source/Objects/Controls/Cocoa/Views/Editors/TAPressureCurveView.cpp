/*
 * Plots the response to pressure as a red curve over two axes, taking colours, scale and power
 * from the delegate at each draw. The view is flipped, so heights are subtracted from the bottom
 * edge. Without a delegate it draws nothing.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAPressureCurveView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"

#include <cmath>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr double kAxisWidth = 2;

/// A step, unless both the scale and the power are positive.
double responseTo(double pressure, float scale, float power)
{
    // Written as a negation so that NaN also ends up here; it also keeps a zero scale out of the
    // division.
    if (!(scale > 0 && power > 0))
        return pressure > 0 ? 1 : 0;
    // With scale 0.5 and power 2, pressure 0.25 gives 0.5 squared, 0.25, and any pressure above
    // 0.5 gives 1.
    const double scaled = pressure / scale;
    return scaled > 1 ? 1 : powf(static_cast<float>(scaled), power);
}

} // namespace

void TAPressureCurveView::drawRect(const Rect&)
{
    const auto plot = delegate();
    if (!plot)
        return;
    const auto [width, height] = bounds().size;
    rectFill(bounds(), plot->backgroundColor());

    BezierPath axes = BezierPath::withLine({0, 0}, {0, height});
    axes.lineToPoint({width, height});
    axes.setLineWidth(kAxisWidth);
    axes.stroke(plot->axisColor());
    // The loop would otherwise divide zero by zero at x 0.
    if (width <= 0)
        return;

    const float scale = plot->scaleVale();
    const float power = plot->powerValue();
    BezierPath curve;
    for (double x = 0; x <= width; ++x)
        curve.lineToPoint({x, height - responseTo(x / width, scale, power) * height});
    curve.stroke(Color::redColor());
}

} // namespace Tavon::Ardenix
