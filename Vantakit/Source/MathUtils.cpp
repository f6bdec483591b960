/*
 * Converts angles, fixed-point numbers with 16 fraction bits, and colour bytes. Conversions to
 * fixed point go through toFixed, which rounds and leaves saturation to truncateToInt.
 */
#include "Vantakit/Public/MathUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Tavon::Ardenix::Utility::Math {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kHalfTurn = 180;
constexpr int kFixedOne = 65536;

template <typename Real>
int toFixed(Real value)
{
    const Real scaled = value * kFixedOne;
    // The half moves the value away from zero before truncation, so a scaled -2.6 becomes -3.1 and
    // then -3.
    return truncateToInt(scaled + Real(scaled >= 0 ? 0.5 : -0.5));
}

} // namespace

float deg2rad(float degrees)
{
    return degrees * kPi / kHalfTurn;
}

float deg2rad(int degrees)
{
    return deg2rad(static_cast<float>(degrees));
}

double deg2rad(double degrees)
{
    return degrees * kPi / kHalfTurn;
}

float rad2deg(float radians)
{
    return radians * kHalfTurn / kPi;
}

double rad2deg(double radians)
{
    return radians * kHalfTurn / kPi;
}

int Float2Fixed(float value)
{
    return toFixed(value);
}

int Double2Fixed(double value)
{
    return toFixed(value);
}

float Fixed2Float(int fixed)
{
    return static_cast<float>(fixed) / kFixedOne;
}

double Fixed2Double(int fixed)
{
    return static_cast<double>(fixed) / kFixedOne;
}

float Clamp2Fixed(float value)
{
    return Fixed2Float(Float2Fixed(value));
}

double Clamp2Fixed(double value)
{
    // The round trip snaps to a multiple of 1/65536: 0.1 scales to 6553.6, rounds to 6554 and
    // returns as about 0.100006.
    return Fixed2Double(Double2Fixed(value));
}

int truncateToInt(double value)
{
    // NaN passes through clamp, and casting it or an out-of-range double to int is undefined,
    // hence both steps before the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace Tavon::Ardenix::Utility::Math

namespace Tavon::Ardenix::util {

unsigned char scaleFloat2Byte(float value)
{
    // NaN fails the comparison and gives 0. An input of 0.5 gives 127.5, which rounds to 128.
    return value > 0 ? static_cast<unsigned char>(std::lround(std::min(value, 1.0f) * 255)) : 0;
}

float scaleByte2Float(unsigned char byte)
{
    return byte / 255.0f;
}

std::size_t gcd(std::size_t a, std::size_t b)
{
    return std::gcd(a, b);
}

} // namespace Tavon::Ardenix::util
