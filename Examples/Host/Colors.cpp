/*
 * Converts pixels between red, green and blue with a fourth byte on top, and a form with hue,
 * saturation and lightness from the top down and that fourth byte lowest. toDisplayPixel() and
 * convertPixel() undo each other but for rounding, and the other two methods change lightness or
 * saturation between them.
 */
#include "Examples/Host/Colors.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Tavon::Ardenix::Example {

namespace {

constexpr int kHueShift = 24;
constexpr int kSaturationShift = 16;
constexpr int kLightnessShift = 8;
constexpr std::uint32_t kTransparencyMask = 0xFF;

/// The hue byte counts from blue, so red lies a third of a turn on.
constexpr double kHueOfRed = 1.0 / 3.0;

double fractionAt(std::uint32_t pixel, int shift)
{
    return (pixel >> shift & 0xFF) / 255.0;
}

std::uint32_t byteAt(double fraction, int shift)
{
    // Clamping keeps a fraction beyond 0 to 1 from spilling into the neighbouring bytes.
    return static_cast<std::uint32_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0)) << shift;
}

std::uint32_t withFraction(std::uint32_t pixel, double fraction, int shift)
{
    return (pixel & ~(0xFFu << shift)) | byteAt(fraction, shift);
}

double wrapped(double turns)
{
    return turns - std::floor(turns);
}

/// In turns from red.
double hueOf(double red, double green, double blue, double chroma)
{
    if (red >= green && red >= blue)
        return (green - blue) / chroma / 6.0;
    if (green >= blue)
        return ((blue - red) / chroma + 2.0) / 6.0;
    return ((red - green) / chroma + 4.0) / 6.0;
}

} // namespace

// Pure red, 0xFFFF0000, becomes 0x55FF80FF: a hue of a third of a turn, full saturation, half
// lightness, and the top byte moved to the bottom.
std::uint32_t Colors::toDisplayPixel(std::uint32_t pixel)
{
    const double red = fractionAt(pixel, 16);
    const double green = fractionAt(pixel, 8);
    const double blue = fractionAt(pixel, 0);
    const auto [lowest, highest] = std::minmax({red, green, blue});
    const double chroma = highest - lowest;
    const double lightness = (highest + lowest) / 2.0;

    const std::uint32_t gray = byteAt(lightness, kLightnessShift) | pixel >> 24;
    // A gray has no hue, and the divisions by chroma, and by a term that is zero for black and
    // white, must not be reached.
    if (chroma == 0.0)
        return gray;
    // Between blue and magenta the sum passes a full turn: 4.5 / 6 + 1 / 3 is 1.083, which wraps
    // to 0.083.
    const double hue = wrapped(hueOf(red, green, blue, chroma) + kHueOfRed);
    const double saturation = chroma / (1.0 - std::abs(2.0 * lightness - 1.0));
    return byteAt(hue, kHueShift) | byteAt(saturation, kSaturationShift) | gray;
}

std::uint32_t Colors::convertPixel(std::uint32_t hslPixel)
{
    const double hue = fractionAt(hslPixel, kHueShift) - kHueOfRed;
    const double lightness = fractionAt(hslPixel, kLightnessShift);
    // The farthest that a primary can lie from the lightness without leaving 0 to 1.
    const double reach = fractionAt(hslPixel, kSaturationShift) * std::min(lightness, 1.0 - lightness);
    const auto primary = [&](double primaryHue) {
        // Full within a sixth of a turn of the primary's hue, and gone beyond a third.
        const double distance = std::abs(wrapped(hue - primaryHue + 0.5) - 0.5);
        return lightness + reach * std::clamp(3.0 - 12.0 * distance, -1.0, 1.0);
    };
    return (hslPixel & kTransparencyMask) << 24 | byteAt(primary(0.0), 16) | byteAt(primary(1.0 / 3.0), 8)
        | byteAt(primary(2.0 / 3.0), 0);
}

std::uint32_t Colors::indicatorColor(std::uint32_t pixel, bool grayscale)
{
    const std::uint32_t gray = withFraction(toDisplayPixel(pixel), 0.0, kSaturationShift);
    // Halfway to white: a lightness byte of 127 becomes 191.
    const double paler = (fractionAt(gray, kLightnessShift) + 1.0) / 2.0;
    return convertPixel(grayscale ? gray : withFraction(gray, paler, kLightnessShift));
}

void Colors::fillColorVariabilityPixels(std::uint32_t* pixels, int count)
{
    constexpr double kSpread = 0.15;
    // Made anew with the default seed, so the same pixels give the same result on every call.
    std::minstd_rand generator;
    std::uniform_real_distribution<double> variation(-kSpread, kSpread);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t hsl = toDisplayPixel(pixels[i]);
        const double lightness = fractionAt(hsl, kLightnessShift) + variation(generator);
        pixels[i] = convertPixel(withFraction(hsl, lightness, kLightnessShift));
    }
}

} // namespace Tavon::Ardenix::Example
