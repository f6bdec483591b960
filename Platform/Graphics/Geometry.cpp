/*
 * The rectangle operations work on edges and let spanning() turn two corners back into an origin
 * and a size that is never negative. Empty rectangles are sorted out first, since their edges may
 * be reversed.
 */
#include "Platform/Graphics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

double Point::distanceTo(Point other) const
{
    return std::hypot(x - other.x, y - other.y);
}

Rect Rect::spanning(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Rect::contains(const Rect& other) const
{
    return !other.isEmpty() && other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY()
        && other.maxY() <= maxY();
}

bool Rect::intersects(const Rect& other) const
{
    // Strict comparisons: rectangles that only share an edge, such as 0 to 10 and 10 to 20, do not
    // intersect.
    return !isEmpty() && !other.isEmpty() && other.minX() < maxX() && minX() < other.maxX() && other.minY() < maxY()
        && minY() < other.maxY();
}

Rect Rect::intersected(const Rect& other) const
{
    if (!intersects(other))
        return {};
    return spanning({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
        {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Rect Rect::united(const Rect& other) const
{
    if (other.isEmpty())
        return isEmpty() ? Rect() : *this;
    if (isEmpty())
        return other;
    return spanning({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
        {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Rect::integral() const
{
    if (isEmpty())
        return {};
    // Rounds the edges, not the size: -0.5 to 1.5 becomes -1 to 2, whereas a rounded origin with
    // the old width of 2 would end at 1.
    return spanning({std::floor(minX()), std::floor(minY())}, {std::ceil(maxX()), std::ceil(maxY())});
}

} // namespace Tavon::Ardenix::Platform
