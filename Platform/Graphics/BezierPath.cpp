/*
 * Builds outlines as a list of elements and hands them to the current context for drawing.
 * Rectangles and polygons are made of lines, while ovals, rounded corners and arcs all go through
 * appendEllipticArc, which turns them into cubic curves. Each element stores its end, so the
 * current point is simply the end of the last one. mSubpathStart follows the latest move, because
 * closing has to lead back there.
 */
#include "Platform/Graphics/BezierPath.h"

#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Graphics/Context.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tavon::Ardenix::Platform {

namespace {

using Kind = BezierPath::Element::Kind;

constexpr double kFullTurn = 360;
constexpr double kHalfTurn = 180;
constexpr double kQuarterTurn = 90;
constexpr double kRadiansPerDegree = std::numbers::pi / kHalfTurn;

/// How far it is from one angle up to another, at most once round.
double sweepBetween(double from, double to)
{
    const double difference = to - from;
    // From 0 to 720 gives 360. From 350 to 10 the difference is -340, and one full turn added
    // gives 20. An end that lies exactly whole turns below the start gives 0.
    if (difference >= 0)
        return std::min(difference, kFullTurn);
    return difference + kFullTurn * std::ceil(-difference / kFullTurn);
}

double directionOf(Point vector)
{
    return std::atan2(vector.y, vector.x) / kRadiansPerDegree;
}

Point pointOnEllipse(Point center, Size radii, double degrees)
{
    const double angle = degrees * kRadiansPerDegree;
    return center + Point(radii.width * std::cos(angle), radii.height * std::sin(angle));
}

} // namespace

BezierPath BezierPath::withRect(const Rect& rect)
{
    return withPolygon(
        {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}});
}

BezierPath BezierPath::withRoundedRect(const Rect& rect, double xRadius, double yRadius)
{
    if (rect.isEmpty())
        return {};
    // Limiting each radius to half the side keeps opposite corner arcs from overlapping; at the
    // limit the straight part between them shrinks to nothing.
    const Size radii(std::min(xRadius, rect.width() / 2), std::min(yRadius, rect.height() / 2));
    if (radii.isEmpty())
        return withRect(rect);

    const Rect centers = rect.inset(radii.width, radii.height);
    BezierPath path;
    // Each arc starts with a line from the end of the previous one, so the four arcs also draw the
    // straight sides between them. The last side comes from closePath. All arcs must run in the
    // same direction for this to work.
    path.appendEllipticArc({centers.maxX(), centers.maxY()}, radii, 0, kQuarterTurn);
    path.appendEllipticArc({centers.minX(), centers.maxY()}, radii, kQuarterTurn, kQuarterTurn);
    path.appendEllipticArc({centers.minX(), centers.minY()}, radii, kHalfTurn, kQuarterTurn);
    path.appendEllipticArc({centers.maxX(), centers.minY()}, radii, -kQuarterTurn, kQuarterTurn);
    path.closePath();
    return path;
}

BezierPath BezierPath::withOvalInRect(const Rect& rect)
{
    BezierPath path;
    path.appendEllipticArc(rect.center(), {rect.width() / 2, rect.height() / 2}, 0, kFullTurn);
    path.closePath();
    return path;
}

BezierPath BezierPath::withLine(Point from, Point to)
{
    BezierPath path;
    path.moveToPoint(from);
    path.lineToPoint(to);
    return path;
}

BezierPath BezierPath::withPolygon(std::initializer_list<Point> points)
{
    BezierPath path;
    // The first point finds the path empty and becomes the move; the others become lines.
    for (const Point point : points)
        path.lineToPoint(point);
    path.closePath();
    return path;
}

void BezierPath::moveToPoint(Point point)
{
    mElements.push_back({Kind::Move, point});
    mSubpathStart = point;
}

void BezierPath::lineToPoint(Point point)
{
    if (isEmpty())
        moveToPoint(point);
    else
        mElements.push_back({Kind::Line, point});
}

void BezierPath::curveToPoint(Point end, Point control1, Point control2)
{
    // Without a current point the curve starts at its first control point.
    if (isEmpty())
        moveToPoint(control1);
    mElements.push_back({Kind::Curve, end, {control1, control2}});
}

void BezierPath::closePath()
{
    // Close stores the start of the subpath as its end, so currentPoint is right afterwards and a
    // following line continues from there.
    if (!isEmpty())
        mElements.push_back({Kind::Close, mSubpathStart});
}

void BezierPath::appendPath(const BezierPath& path)
{
    // An empty path has no subpath, and going on would overwrite mSubpathStart with its unset one.
    if (path.isEmpty())
        return;
    // By index, because a path may be appended to itself.
    for (std::size_t index = 0, count = path.mElements.size(); index < count; ++index)
        mElements.push_back(path.mElements[index]);
    // A later closePath must return to the start of the last appended subpath. Line width, cap,
    // join and winding rule remain those of this path.
    mSubpathStart = path.mSubpathStart;
}

void BezierPath::appendArc(Point center, double radius, double startAngle, double endAngle, bool clockwise)
{
    // A clockwise arc is measured from its end up to its start and then negated: from 90 to 0 it
    // sweeps -90, while counter-clockwise it sweeps 270.
    const double sweep = clockwise ? -sweepBetween(endAngle, startAngle) : sweepBetween(startAngle, endAngle);
    appendEllipticArc(center, {radius, radius}, startAngle, sweep);
}

void BezierPath::appendArcFromPoint(Point corner, Point towards, double radius)
{
    constexpr double kStraightTolerance = 1e-6;

    const double heading = directionOf(corner - currentPoint());
    // The remainder brings the turn into -180 to 180, and its sign tells to which side the path
    // bends.
    const double turn = std::remainder(directionOf(towards - corner) - heading, kFullTurn);
    // Going straight on or straight back leaves no corner that an arc could touch on both lines;
    // near a half turn the tangent below would also grow without bound.
    const bool hasCorner = !isEmpty() && corner != currentPoint() && corner != towards
        && std::abs(std::remainder(turn, kHalfTurn)) > kStraightTolerance;
    if (!hasCorner || radius <= 0) {
        lineToPoint(corner);
        return;
    }

    // The arc touches both lines at this distance from the corner. From (0, 0) by corner (10, 0)
    // towards (10, 10) with radius 2, the turn is 90 and the setback 2, so the arc starts at (8,
    // 0), has its centre at (8, 2) and ends at (10, 2).
    const double setback = radius * std::tan(std::abs(turn) / 2 * kRadiansPerDegree);
    const Point start = pointOnEllipse(corner, {setback, setback}, heading + kHalfTurn);
    const double inwards = heading + std::copysign(kQuarterTurn, turn);
    appendEllipticArc(pointOnEllipse(start, {radius, radius}, inwards), {radius, radius}, inwards + kHalfTurn, turn);
}

void BezierPath::appendEllipticArc(Point center, Size radii, double startAngle, double sweep)
{
    lineToPoint(pointOnEllipse(center, radii, startAngle));
    // Nothing but the joining line is left for a zero sweep, and a sweep that is not finite could
    // not be converted to a curve count.
    if (!std::isfinite(sweep) || sweep == 0)
        return;

    // A cubic curve follows at most a quarter of an ellipse closely. Its control points lie on the end tangents.
    const int curveCount = static_cast<int>(std::ceil(std::abs(sweep) / kQuarterTurn));
    const double step = sweep / curveCount;
    // The usual handle length for a circular arc, about 0.552 of the radius for a quarter. A
    // negative step makes it negative, which turns the handles round for clockwise arcs. A sweep
    // of 100 takes two curves of 50 each.
    const double reach = 4.0 / 3 * std::tan(step / 4 * kRadiansPerDegree);
    const Size handle(radii.width * reach, radii.height * reach);
    for (int curve = 0; curve < curveCount; ++curve) {
        const double from = startAngle + curve * step;
        const Point end = pointOnEllipse(center, radii, from + step);
        curveToPoint(end, pointOnEllipse(currentPoint(), handle, from + kQuarterTurn),
            pointOnEllipse(end, handle, from + step - kQuarterTurn));
    }
}

void BezierPath::transform(const AffineTransform& transform)
{
    for (Element& element : mElements) {
        element.end = transform.transformPoint(element.end);
        for (Point& control : element.controls)
            control = transform.transformPoint(control);
    }
    // Must move with the elements, or a later closePath would return to the old place. The line
    // width is not scaled.
    mSubpathStart = transform.transformPoint(mSubpathStart);
}

void BezierPath::fill() const
{
    fill(Context::current().fillColor());
}

void BezierPath::stroke() const
{
    stroke(Context::current().strokeColor());
}

void BezierPath::fill(const Color& color) const
{
    Context::current().fillPath(*this, color);
}

void BezierPath::stroke(const Color& color) const
{
    Context::current().strokePath(*this, color);
}

void BezierPath::addClip() const
{
    Context::current().clipToPath(*this);
}

} // namespace Tavon::Ardenix::Platform
