#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include "Platform/Foundation/String.h"
#include "Vantakit/Source/HexNumber.h"

namespace Tavon::Ardenix {

namespace {

constexpr unsigned int kOpaque = 0xFF000000;
constexpr unsigned int kHueSteps = 255;
constexpr unsigned int kHueOfRed = 85;

double componentAt(unsigned int pixel, int shift)
{
    return (pixel >> shift & 0xFF) / 255.0;
}

unsigned int truncatedByte(double component)
{
    return static_cast<unsigned int>(component * 255) & 0xFF;
}

/// The chroma of a fully saturated colour of the given lightness.
double fullChroma(double twiceLightness)
{
    return twiceLightness <= 1 ? twiceLightness : 2 - twiceLightness;
}

} // namespace

Platform::Color colorWithTavonArdenixColor(const Utility::Color& color)
{
    return colorWithPixelUsingRealAlpha(color.ToValue());
}

Platform::Color colorWithPixel(unsigned int pixel)
{
    return colorWithPixelUsingRealAlpha(pixel | kOpaque);
}

Platform::Color colorWithPixelUsingRealAlpha(unsigned int pixel)
{
    return Platform::Color::fromRGB(
        componentAt(pixel, 16), componentAt(pixel, 8), componentAt(pixel, 0), componentAt(pixel, 24));
}

Platform::Color colorWithRGBCPixel(CPixel pixel)
{
    return colorWithPixelUsingRealAlpha(pixel.Get());
}

Platform::Color colorWithHSLCPixel(CPixel pixel)
{
    const unsigned int hueByte = pixel.Get() >> 24;
    const double hue = (hueByte + kHueSteps - kHueOfRed) % kHueSteps / static_cast<double>(kHueSteps);
    const double twiceLightness = 2 * componentAt(pixel.Get(), 8);
    const double chroma = componentAt(pixel.Get(), 16) * fullChroma(twiceLightness);
    const double twiceBrightness = twiceLightness + chroma;
    return Platform::Color::fromHSB(hue, twiceBrightness > 0 ? 2 * chroma / twiceBrightness : 0, twiceBrightness / 2);
}

Platform::Color colorWithHexString(const Platform::String& text)
{
    const std::optional<std::uint32_t> number = Utility::scanHexNumber(text.wide(L'?'));
    return number ? colorWithPixel(*number) : Platform::Color();
}

CPixel rgbCPixel(const Platform::Color& color)
{
    return CPixel(pixel(color));
}

unsigned int pixel(const Platform::Color& color)
{
    return truncatedByte(color.alpha()) << 24 | truncatedByte(color.red()) << 16 | truncatedByte(color.green()) << 8
        | truncatedByte(color.blue());
}

CPixel hslCPixel(const Platform::Color& color)
{
    const unsigned int hueByte = static_cast<unsigned int>(color.hue() * kHueSteps + kHueOfRed) % kHueSteps;
    const double twiceLightness = (2 - color.saturation()) * color.brightness();
    const double chroma = color.saturation() * color.brightness();
    const double saturation = fullChroma(twiceLightness) > 0 ? chroma / fullChroma(twiceLightness) : 0;
    return CPixel(hueByte << 24 | truncatedByte(saturation) << 16 | truncatedByte(twiceLightness / 2) << 8
        | truncatedByte(color.alpha()));
}

} // namespace Tavon::Ardenix
