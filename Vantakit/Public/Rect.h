// The geometry of the models: whole numbers, with the origin at the top left and y growing downwards. Plain values.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace Tavon::Ardenix::Utility {

struct Size {
    int width = 0;
    int height = 0;

    constexpr Size() = default;
    constexpr Size(int widthValue, int heightValue)
        : width(widthValue)
        , height(heightValue)
    {
    }

    constexpr bool operator==(const Size&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int xValue, int yValue)
        : x(xValue)
        , y(yValue)
    {
    }

    constexpr Point& operator+=(const Size& size) { return *this = {x + size.width, y + size.height}; }
    constexpr bool operator==(const Point&) const = default;

    friend constexpr Point operator+(const Point& a, const Point& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }
};

struct RealPoint {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const RealPoint&) const = default;
};

/// Writes x and y with nothing between them. Reading takes two numbers, each after optional blanks.
std::wstringstream& operator<<(std::wstringstream& stream, const RealPoint& point);
std::wstringstream& operator>>(std::wstringstream& stream, RealPoint& point);

/// The low 16 bits of a rectangle's edges. The host reports its rectangles in another order.
struct MacRect {
    std::int16_t left;
    std::int16_t top;
    std::int16_t right;
    std::int16_t bottom;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Rect() = default;
    constexpr Rect(int xValue, int yValue, int widthValue, int heightValue)
        : x(xValue)
        , y(yValue)
        , width(widthValue)
        , height(heightValue)
    {
    }

    /// The host's main-window bounds, after the host has adjusted them.
    static Rect getMainWindowRect();
    /// Both are the host's main-window bounds as reported: the host decides what they cover.
    static Rect getApplicationRect();
    static Rect getScreenRect();
    static Rect getActiveScreenRect();

    MacRect getMacRect() const;

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Tavon::Ardenix::Utility
