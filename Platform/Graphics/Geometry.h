// Points, sizes and rectangles in points (logical pixels). Plain values. The origin of a rectangle is its corner with
// the smallest coordinates: the bottom left, or the top left in a flipped view.
#pragma once

namespace Tavon::Ardenix::Platform {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double xValue, double yValue)
        : x(xValue)
        , y(yValue)
    {
    }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    double distanceTo(Point other) const;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(double widthValue, double heightValue)
        : width(widthValue)
        , height(heightValue)
    {
    }

    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point originValue, Size sizeValue)
        : origin(originValue)
        , size(sizeValue)
    {
    }
    constexpr Rect(double xValue, double yValue, double widthValue, double heightValue)
        : origin(xValue, yValue)
        , size(widthValue, heightValue)
    {
    }

    /// The rectangle between two opposite corners, given in any order.
    static Rect spanning(Point a, Point b);

    constexpr double x() const { return origin.x; }
    constexpr double y() const { return origin.y; }
    constexpr double width() const { return size.width; }
    constexpr double height() const { return size.height; }
    constexpr double minX() const { return origin.x; }
    constexpr double minY() const { return origin.y; }
    constexpr double midX() const { return origin.x + size.width / 2; }
    constexpr double midY() const { return origin.y + size.height / 2; }
    constexpr double maxX() const { return origin.x + size.width; }
    constexpr double maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {midX(), midY()}; }

    /// True also for a negative width or height.
    constexpr bool isEmpty() const { return size.isEmpty(); }

    /// The minimum edges belong to the rectangle, the maximum edges do not.
    constexpr bool contains(Point point) const
    {
        return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
    }

    /// Like contains(), but the edge that is seen on top belongs to the rectangle, as a pointer's hot spot needs.
    constexpr bool containsMouse(Point point, bool flipped) const
    {
        return flipped ? contains(point)
                       : point.x >= minX() && point.x < maxX() && point.y > minY() && point.y <= maxY();
    }

    /// An empty rectangle is contained in nothing, and intersects nothing.
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const;

    /// The zero rectangle when the two do not overlap.
    Rect intersected(const Rect& other) const;
    /// Empty rectangles play no part.
    Rect united(const Rect& other) const;

    /// Moves each side inwards; negative amounts move it outwards.
    constexpr Rect inset(double dx, double dy) const
    {
        return {x() + dx, y() + dy, width() - 2 * dx, height() - 2 * dy};
    }
    constexpr Rect offset(double dx, double dy) const { return {x() + dx, y() + dy, width(), height()}; }
    constexpr Rect offset(Point delta) const { return {origin + delta, size}; }

    /// A rectangle of the given size with the same centre.
    constexpr Rect centered(Size inner) const
    {
        return {midX() - inner.width / 2, midY() - inner.height / 2, inner.width, inner.height};
    }

    /// The smallest rectangle of whole coordinates that holds this one.
    Rect integral() const;

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Tavon::Ardenix::Platform
