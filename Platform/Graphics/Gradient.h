// A linear blend through any number of colours. A value. One without colours is null and draws nothing.
#pragma once

#include "Platform/Graphics/Color.h"

#include <vector>

namespace Tavon::Ardenix::Platform {

class BezierPath;

class Gradient {
public:
    struct Stop {
        Color color;
        /// Between 0, the start, and 1, the end.
        double location;

        bool operator==(const Stop&) const = default;
    };

    Gradient() = default;
    /// These three give the null gradient when any colour is null.
    Gradient(const Color& startingColor, const Color& endingColor);
    /// Spreads the colours evenly.
    explicit Gradient(const std::vector<Color>& colors);
    explicit Gradient(std::vector<Stop> stops);

    explicit operator bool() const { return !mStops.empty(); }
    const std::vector<Stop>& stops() const { return mStops; }

    /// Fills the shape in the current context, from corner to corner of its bounds. The angle is in degrees: 0 runs
    /// towards +x and 90 towards +y.
    void drawInRect(const Rect& rect, double angle) const;
    void drawInBezierPath(const BezierPath& path, double angle) const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Stop> mStops;
};

} // namespace Tavon::Ardenix::Platform
