// The constants of the colour wheel's triangle, whose vertices are a sixth of a turn from the axes.
#pragma once

#include <cmath>
#include <numbers>

namespace Tavon::Ardenix::ColorWheelGeometry {

inline constexpr double kAngle = std::numbers::pi / 6;
inline constexpr double kCos = 0.8660254037844387;
inline const double kSin = std::sin(kAngle);
inline const double kTan = std::tan(kAngle);
inline constexpr double kTurn = 0.15915494309189535;

} // namespace Tavon::Ardenix::ColorWheelGeometry
