// A two-dimensional affine map: x' = m11 x + m21 y + tX, y' = m12 x + m22 y + tY. A value; the identity by default.
#pragma once

#include "Platform/Graphics/Geometry.h"

namespace Tavon::Ardenix::Platform {

struct AffineTransform {
    double m11 = 1;
    double m12 = 0;
    double m21 = 0;
    double m22 = 1;
    double tX = 0;
    double tY = 0;

    /// Each of these changes the coordinate system, so the step added last is the first that a point goes through.
    AffineTransform& translate(double dx, double dy);
    AffineTransform& scale(double sx, double sy);
    /// A positive angle turns +x towards +y.
    AffineTransform& rotateByDegrees(double degrees);
    AffineTransform& rotateByRadians(double radians);
    AffineTransform& prepend(const AffineTransform& first);

    /// The map that applies this one and then `next`.
    AffineTransform then(const AffineTransform& next) const;
    /// The identity for a map that cannot be inverted.
    AffineTransform inverted() const;

    Point transformPoint(Point point) const;
    /// The bounding box of the mapped rectangle.
    Rect transformRect(const Rect& rect) const;

    bool operator==(const AffineTransform&) const = default;
};

} // namespace Tavon::Ardenix::Platform
