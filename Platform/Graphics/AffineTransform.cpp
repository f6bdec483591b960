/*
 * Composes and applies affine maps. The building steps all go through prepend, which puts the new
 * step in front of the existing map by way of then, and they return the map itself so that calls
 * can be chained.
 */
#include "Platform/Graphics/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tavon::Ardenix::Platform {

AffineTransform& AffineTransform::translate(double dx, double dy)
{
    return prepend({1, 0, 0, 1, dx, dy});
}

AffineTransform& AffineTransform::scale(double sx, double sy)
{
    return prepend({sx, 0, 0, sy, 0, 0});
}

AffineTransform& AffineTransform::rotateByDegrees(double degrees)
{
    return rotateByRadians(degrees * std::numbers::pi / 180);
}

AffineTransform& AffineTransform::rotateByRadians(double radians)
{
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return prepend({cosine, sine, -sine, cosine, 0, 0});
}

AffineTransform& AffineTransform::prepend(const AffineTransform& first)
{
    // After translate(10, 0), scale(2, 2) makes x = 3 go to 3 * 2 + 10 = 16, not to 26.
    return *this = first.then(*this);
}

AffineTransform AffineTransform::then(const AffineTransform& next) const
{
    // This map's offset is where it sends the origin, so the combined offset is that point sent
    // through the next map.
    const Point offset = next.transformPoint({tX, tY});
    return {m11 * next.m11 + m12 * next.m21, m11 * next.m12 + m12 * next.m22, m21 * next.m11 + m22 * next.m21,
        m21 * next.m12 + m22 * next.m22, offset.x, offset.y};
}

AffineTransform AffineTransform::inverted() const
{
    const double determinant = m11 * m22 - m12 * m21;
    if (determinant == 0)
        return {};
    AffineTransform inverse{m22 / determinant, -m12 / determinant, -m21 / determinant, m11 / determinant, 0, 0};
    // The linear part is inverted first; translate then puts the removal of the old offset in
    // front of it, as undoing the steps in reverse order requires.
    return inverse.translate(-tX, -tY);
}

Point AffineTransform::transformPoint(Point point) const
{
    return {m11 * point.x + m21 * point.y + tX, m12 * point.x + m22 * point.y + tY};
}

Rect AffineTransform::transformRect(const Rect& rect) const
{
    // A rotation or a negative scale can make any corner the outermost one, so all four are
    // mapped.
    const Point a = transformPoint({rect.minX(), rect.minY()});
    const Point b = transformPoint({rect.maxX(), rect.minY()});
    const Point c = transformPoint({rect.minX(), rect.maxY()});
    const Point d = transformPoint({rect.maxX(), rect.maxY()});
    const auto [minX, maxX] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [minY, maxY] = std::minmax({a.y, b.y, c.y, d.y});
    return Rect::spanning({minX, minY}, {maxX, maxY});
}

} // namespace Tavon::Ardenix::Platform
