// An outline of lines and curves, with the way it is stroked. A value. It is drawn into the current context.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace Tavon::Ardenix::Platform {

class Color;
struct AffineTransform;

enum class LineCapStyle { Butt = 0, Round = 1, Square = 2 };
enum class LineJoinStyle { Miter = 0, Round = 1, Bevel = 2 };
enum class WindingRule { NonZero = 0, EvenOdd = 1 };

class BezierPath {
public:
    struct Element {
        enum class Kind { Move, Line, Curve, Close };

        Kind kind;
        Point end;
        std::array<Point, 2> controls{};

        bool operator==(const Element&) const = default;
    };

    static BezierPath withRect(const Rect& rect);
    /// The radii are limited to half the width and height.
    static BezierPath withRoundedRect(const Rect& rect, double xRadius, double yRadius);
    static BezierPath withOvalInRect(const Rect& rect);
    static BezierPath withLine(Point from, Point to);
    /// A closed path through the points.
    static BezierPath withPolygon(std::initializer_list<Point> points);

    void moveToPoint(Point point);
    /// On an empty path this only sets the starting point.
    void lineToPoint(Point point);
    void curveToPoint(Point end, Point control1, Point control2);
    void closePath();

    void appendPath(const BezierPath& path);
    void appendRect(const Rect& rect) { appendPath(withRect(rect)); }
    void appendOvalInRect(const Rect& rect) { appendPath(withOvalInRect(rect)); }
    /// Angles are in degrees from +x towards +y, which is counter-clockwise when y is up. A line joins the arc to the
    /// current point, if there is one.
    void appendArc(Point center, double radius, double startAngle, double endAngle, bool clockwise = false);
    /// Rounds the corner of the lines from the current point to `corner` and on to `towards`, and ends on the second.
    void appendArcFromPoint(Point corner, Point towards, double radius);

    void transform(const AffineTransform& transform);

    bool isEmpty() const { return mElements.empty(); }
    std::span<const Element> elements() const { return mElements; }
    Point currentPoint() const { return isEmpty() ? Point() : mElements.back().end; }
    Rect bounds() const;
    bool containsPoint(Point point) const;

    /// A width of 0 draws the thinnest line that the device can show.
    double lineWidth() const { return mLineWidth; }
    void setLineWidth(double width) { mLineWidth = width; }
    LineCapStyle lineCapStyle() const { return mLineCapStyle; }
    void setLineCapStyle(LineCapStyle style) { mLineCapStyle = style; }
    LineJoinStyle lineJoinStyle() const { return mLineJoinStyle; }
    void setLineJoinStyle(LineJoinStyle style) { mLineJoinStyle = style; }
    WindingRule windingRule() const { return mWindingRule; }
    void setWindingRule(WindingRule rule) { mWindingRule = rule; }

    /// In the context's fill or stroke colour.
    void fill() const;
    void stroke() const;
    /// In the given colour; the context's stays as it is.
    void fill(const Color& color) const;
    void stroke(const Color& color) const;
    /// Narrows the context's clip to the inside of the path.
    void addClip() const;

    bool operator==(const BezierPath&) const = default;

private:
    void appendEllipticArc(Point center, Size radii, double startAngle, double sweep);

    std::vector<Element> mElements;
    Point mSubpathStart;
    double mLineWidth = 1;
    LineCapStyle mLineCapStyle = LineCapStyle::Butt;
    LineJoinStyle mLineJoinStyle = LineJoinStyle::Miter;
    WindingRule mWindingRule = WindingRule::NonZero;
};

} // namespace Tavon::Ardenix::Platform
