/*
 * A gradient holds its stops and leaves the painting to the current context; what is worked out
 * here is where the stops lie and the line along which they run across a shape.
 */
#include "Platform/Graphics/Gradient.h"

#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

std::vector<Gradient::Stop> spreadEvenly(const std::vector<Color>& colors)
{
    // Three colours land at 0, 0.5 and 1. The lower limit of 1 puts a lone colour at 0 instead of
    // dividing by 0.
    const double intervals = std::max(static_cast<double>(colors.size()) - 1, 1.0);
    std::vector<Gradient::Stop> stops;
    stops.reserve(colors.size());
    for (const Color& color : colors)
        stops.push_back({color, static_cast<double>(stops.size()) / intervals});
    return stops;
}

} // namespace

Gradient::Gradient(const Color& startingColor, const Color& endingColor)
    : Gradient(std::vector<Stop>{{startingColor, 0}, {endingColor, 1}})
{
}

Gradient::Gradient(const std::vector<Color>& colors)
    : Gradient(spreadEvenly(colors))
{
}

Gradient::Gradient(std::vector<Stop> stops)
{
    // One null colour discards all the stops.
    if (std::ranges::none_of(stops, &Color::isNull, &Stop::color))
        mStops = std::move(stops);
}

void Gradient::drawInRect(const Rect& rect, double angle) const
{
    if (!rect.isEmpty())
        drawInBezierPath(BezierPath::withRect(rect), angle);
}

void Gradient::drawInBezierPath(const BezierPath& path, double angle) const
{
    const Rect bounds = path.bounds();
    const Point direction = AffineTransform().rotateByDegrees(angle).transformPoint({1, 0});
    // Half the length of the bounds as seen along the direction, so that the blend just reaches
    // the outermost corners. For 100 by 50 it is 50 at 0 degrees, 25 at 90 and about 53 at 45.
    const double reach = (std::abs(direction.x) * bounds.width() + std::abs(direction.y) * bounds.height()) / 2;
    const Point half(direction.x * reach, direction.y * reach);
    Context::current().fillPathWithGradient(path, *this, bounds.center() - half, bounds.center() + half);
}

} // namespace Tavon::Ardenix::Platform
