// Where the ring and the triangle lie in the view, and which colour each point stands for. The triangle does not turn
// with the hue: vertex B, right of the centre, is the pure hue, A above it on the left is white, and C below is black.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorWheelGeometry.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorWheelView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Tavon::Ardenix {

using Platform::Point;
using Platform::Rect;
using namespace ColorWheelGeometry;

namespace {

/// Edge values of a point inside the triangle are negative; these count as outside.
constexpr double kOutsideEdge = -9.999999974752427e-7;
constexpr double kHueOrigin = 3 * std::numbers::pi / 4;

double length(Point point)
{
    return std::hypot(point.x, point.y);
}

double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

} // namespace

// Treats both arguments as endless lines, not segments: (0, 0) to (2, 2) and (0, 2) to (2, 0) give
// d = -8 and the crossing (1, 1). A line whose ends coincide gives a point so far off that its
// length overflows to infinity, which turns the ratios below into 0.
Point TALineIntersection(const TALine& a, const TALine& b)
{
    if (a.start == a.end || b.start == b.end) {
        constexpr double kFar = std::numeric_limits<double>::max();
        return {kFar, kFar};
    }
    const double c1 = a.start.x * a.end.y - a.start.y * a.end.x;
    const double c2 = b.start.x * b.end.y - b.start.y * b.end.x;
    const double d = (a.start.x - a.end.x) * (b.start.y - b.end.y) - (a.start.y - a.end.y) * (b.start.x - b.end.x);
    return {(c1 * (b.start.x - b.end.x) - c2 * (a.start.x - a.end.x)) / d,
        (c1 * (b.start.y - b.end.y) - c2 * (a.start.y - a.end.y)) / d};
}

// Has to run after a change of size, before hit tests or drawing. A view of 200 by 200 with a
// thickness of 20 gets ring radii of 98 and 78 and a triangle radius of 76; A, B and C lie near
// (62, 165.8), (176, 100) and (62, 34.2).
void TAColorWheelView::doMath()
{
    const Rect area({}, bounds().size);
    mDiameter = std::min(area.size.width, area.size.height);
    mMaxRadius = std::max(mDiameter / 2 - 2, 0.0);
    mMinRadius = std::max(mMaxRadius - mThickness, 0.0);
    mMaxRadiusSq = mMaxRadius * mMaxRadius;
    mMinRadiusSq = mMinRadius * mMinRadius;
    mDrawingBounds = {
        area.size.width / 2 - mMaxRadius, area.size.height / 2 - mMaxRadius, 2 * mMaxRadius, 2 * mMaxRadius};
    mCenterX = mDrawingBounds.origin.x + mMaxRadius;
    mCenterY = mDrawingBounds.origin.y + mMaxRadius;

    mTriangleRadius = std::max(mDiameter / 2 - mThickness - 4, 0.0);
    mHalfEdge = mTriangleRadius * kCos;
    mHeightOffset = mTriangleRadius * kSin;
    mPtA = {mCenterX - mHeightOffset, mCenterY + mHalfEdge};
    mPtB = {mCenterX + mTriangleRadius, mCenterY};
    mPtC = {mCenterX - mHeightOffset, mCenterY - mHalfEdge};
    // The origin is C, so C is (0, 0) in the triangle's own coordinates; the lengths taken below
    // count on that.
    mTriangleBounds = {mPtC, {mPtB.x - mPtA.x, mPtA.y - mPtC.y}};
    mLocalPtA = mPtA - mTriangleBounds.origin;
    mLocalPtB = mPtB - mTriangleBounds.origin;
    mLocalPtC = mPtC - mTriangleBounds.origin;
    mTrianglePath = Platform::BezierPath();
    mTrianglePath.moveToPoint(mLocalPtA);
    mTrianglePath.lineToPoint(mLocalPtB);
    mTrianglePath.lineToPoint(mLocalPtC);
    mTrianglePath.closePath();
}

// Moves the origin to the centre and turns y downwards, as in the ring's bitmap, so hueAtPoint()
// serves both presses and pixels.
Point TAColorWheelView::hueRingPointFromLocalPoint(Point point) const
{
    return {point.x - mDrawingBounds.origin.x - mMaxRadius, -(point.y - mDrawingBounds.origin.y - mMaxRadius)};
}

// Turns the point by 135 degrees and takes its angle as a share of a full turn. Right of the
// centre that is 135 degrees, hue 0.375; straight below it is -135 degrees, -0.375, which becomes
// 0.625.
double TAColorWheelView::hueAtPoint(Point ringPoint) const
{
    const double u = ringPoint.x * std::cos(kHueOrigin) - ringPoint.y * std::sin(kHueOrigin);
    const double v = ringPoint.x * std::sin(kHueOrigin) + ringPoint.y * std::cos(kHueOrigin);
    const double hue = std::atan2(v, u) * kTurn;
    return hue < 0 ? hue + 1 : hue;
}

Point TAColorWheelView::trianglePointFromLocalPoint(Point point, bool clamp) const
{
    double x = std::trunc(point.x);
    double y = std::trunc(point.y);
    if (clamp) {
        if (mPtA.x > x)
            x = std::trunc(mPtA.x);
        if (x > mPtB.x)
            x = std::trunc(mPtB.x);
        if (mPtC.y > y)
            y = std::trunc(mPtC.y);
        if (y > mPtA.y)
            y = std::trunc(mPtA.y);

        // The tests use the pointer's own position, the projection the clamped x. In the 200-point
        // example, a drag to (119, 180) lies beyond AB alone, so y becomes 57 * kTan + 100, cut to
        // 132.
        const double beyondAB = (mPtB.x - mPtA.x) * (point.y - mPtA.y) - (mPtB.y - mPtA.y) * (point.x - mPtA.x);
        const double beyondBC = (mPtC.x - mPtB.x) * (point.y - mPtB.y) - (mPtC.y - mPtB.y) * (point.x - mPtB.x);
        const bool outsideAB = beyondAB >= kOutsideEdge;
        const bool outsideBC = beyondBC >= kOutsideEdge;
        // The edge AC needs no projection: the clamp of x does it.
        if (outsideAB && outsideBC) {
            x = std::trunc(mPtB.x);
            y = std::trunc(mPtB.y);
        } else if (outsideAB) {
            y = std::trunc((mPtB.x - x) * kTan + mCenterY);
        } else if (outsideBC) {
            y = std::trunc(mCenterY - (mPtB.x - x) * kTan);
        }
    }
    return {x - std::trunc(mTriangleBounds.origin.x), y - std::trunc(mTriangleBounds.origin.y)};
}

// Follows the ray from C through the point to AB and returns the share of it covered: half way up
// AC gives 0.5. At C itself the ray has no direction, reach is infinitely long, and the result is
// 0.
double TAColorWheelView::brightnessAtPoint(Point point) const
{
    const Point reach = TALineIntersection({mLocalPtA, mLocalPtB}, {mLocalPtC, point});
    return std::min(1.0, length(point) / length(reach));
}

double TAColorWheelView::saturationAtPoint(Point point) const
{
    const double angle = std::atan2(point.y, point.x);
    const double m = length(point) * std::sin(std::numbers::pi / 2 - angle) / std::sin(2 * kAngle);
    const double t = std::sqrt(std::abs(m * m - point.x * point.x));
    // Where the parallel to AB through the point meets the line of AC, and where that parallel would meet BC.
    const Point onAC(0, point.y + t);
    // The second line runs up AC, so the crossing is C. The parallel cuts off a triangle with
    // three equal sides, so the distance from onAC to C equals the parallel's length between AC
    // and BC.
    const Point onBC = TALineIntersection({mLocalPtC, mLocalPtB}, {{}, onAC});
    return std::min(1.0, length(point - onAC) / length(onBC - onAC));
}

void TAColorWheelView::getSaturation(double* saturation, double* brightness, Point point) const
{
    if (saturation)
        *saturation = saturationAtPoint(point);
    if (brightness)
        *brightness = brightnessAtPoint(point);
}

// Undoes the two functions above to place the marker: AB is lowered by the missing brightness, cut
// at BC, and followed for the saturation's share. At brightness 0 that stretch has no length, so
// the marker sits on C whatever the saturation.
Point TAColorWheelView::trianglePointFromSaturation(double saturation, double brightness) const
{
    const double lowered = (1 - brightness) * (mLocalPtA.y - mLocalPtC.y);
    const Point start(mLocalPtA.x, mLocalPtA.y - lowered);
    const Point end(mLocalPtB.x, mLocalPtB.y - lowered);
    const Point crossing = TALineIntersection({start, end}, {mLocalPtC, mLocalPtB});
    const double along = saturation * length(crossing - start);
    return {orZero(mLocalPtA.x + along * std::sin(2 * kAngle)), orZero(start.y - along * std::cos(2 * kAngle))};
}

Rect TAColorWheelView::sampleLocation() const
{
    // The room between the ring's inner rim and the edge AC at the height of the centre: 78 - 38 =
    // 40 in the example, which gives a square of 30.
    const double gap = mTriangleBounds.origin.x - (bounds().size.width / 2 - mMinRadius);
    const double side = 0.75 * gap;
    if (!mLeftMode)
        return {mTriangleBounds.origin.x - gap / 2 - side / 2, mCenterY - side / 2, side, side};
    // Below and to the right of the edge BC, two points in from the wheel's square.
    constexpr double kInset = 2;
    return {(mPtB.x + mPtC.x) / 2 + kInset - mThickness / 2 + 2, (mPtB.y + mPtC.y) / 2 + kInset - side - 4, side, side};
}

bool TAColorWheelView::triangleContains(Point point) const
{
    const auto side = [&point](Point from, Point to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    const double ab = side(mLocalPtA, mLocalPtB);
    const double bc = side(mLocalPtB, mLocalPtC);
    const double ca = side(mLocalPtC, mLocalPtA);
    // A, B, C run clockwise, so points inside or on an edge give no positive value. In a triangle
    // of no size all three values are 0 for any point, hence the radius test.
    return mTriangleRadius > 0 && ab <= 0 && bc <= 0 && ca <= 0;
}

bool TAColorWheelView::ringContains(Point point) const
{
    const double dx = mCenterX - point.x;
    const double dy = point.y - mCenterY;
    const double squared = dx * dx + dy * dy;
    return mMinRadiusSq < squared && squared < mMaxRadiusSq;
}

} // namespace Tavon::Ardenix
