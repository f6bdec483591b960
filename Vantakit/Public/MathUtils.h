// Angles, 16.16 fixed point and byte scaling.
#pragma once

#include <cstddef>

namespace Tavon::Ardenix::Utility::Math {

/// All of these use pi in single precision, the double ones too: stored angles depend on it.
float deg2rad(float degrees);
float deg2rad(int degrees);
double deg2rad(double degrees);
float rad2deg(float radians);
double rad2deg(double radians);

/// Rounds half away from zero and saturates at the limits of int. NaN gives 0.
int Float2Fixed(float value);
int Double2Fixed(double value);
float Fixed2Float(int fixed);
double Fixed2Double(int fixed);

/// The nearest value that 16.16 fixed point can hold.
float Clamp2Fixed(float value);
double Clamp2Fixed(double value);

/// Truncates toward zero like a cast, but saturates at the limits of int. NaN gives 0.
int truncateToInt(double value);

} // namespace Tavon::Ardenix::Utility::Math

namespace Tavon::Ardenix::util {

/// Maps [0, 1] to the nearest byte, clamping.
unsigned char scaleFloat2Byte(float value);
float scaleByte2Float(unsigned char byte);

std::size_t gcd(std::size_t a, std::size_t b);

} // namespace Tavon::Ardenix::util
