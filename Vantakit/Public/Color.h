// The framework's colour value: four bytes, alpha first.
//
// It travels in two 32-bit forms that agree only in their low 24 bits, so every conversion is explicit:
//   the pixel form  0xTTRRGGBB, where TT is 255 minus alpha (built-in defaults), and
//   the direct form 0xAARRGGBB (attributes, data sources, text and the host's pixels).
#pragma once

#include "Vantakit/Public/CPixel.h"

#include <string>

namespace Tavon::Ardenix::Platform {
class Color;
class Context;
} // namespace Tavon::Ardenix::Platform

namespace Tavon::Ardenix::Utility {

class Color {
public:
    /// Fully transparent black.
    constexpr Color() = default;
    constexpr Color(unsigned char red, unsigned char green, unsigned char blue)
        : Color(255, red, green, blue)
    {
    }
    constexpr Color(unsigned char alpha, unsigned char red, unsigned char green, unsigned char blue)
        : mAlpha(alpha)
        , mRed(red)
        , mGreen(green)
        , mBlue(blue)
    {
    }
    /// From the pixel form.
    constexpr explicit Color(const unsigned int& pixel)
        : Color(FromValue(pixel ^ kAlphaMask))
    {
    }

    constexpr void Init(unsigned char alpha, unsigned char red, unsigned char green, unsigned char blue)
    {
        *this = {alpha, red, green, blue};
    }

    static constexpr Color FromPixel(const unsigned int& pixel) { return Color(pixel); }
    /// From the direct form.
    static constexpr Color FromValue(unsigned int value)
    {
        return {byteAt(value, 24), byteAt(value, 16), byteAt(value, 8), byteAt(value, 0)};
    }
    static constexpr Color FromCPixel(const CPixel& pixel) { return FromValue(pixel.Get()); }
    static constexpr Color FromRGBColor(const RGBColor& color)
    {
        return {byteAt(color.red, 8), byteAt(color.green, 8), byteAt(color.blue, 8)};
    }

    /// Reads the hexadecimal number at the start of the text as the direct form, so six digits give alpha 0. A text
    /// without a number gives Color().
    static Color FromString(const std::wstring& text);
    static Color FromString(const std::string& text);

    constexpr unsigned char Alpha() const { return mAlpha; }
    constexpr unsigned char Red() const { return mRed; }
    constexpr unsigned char Green() const { return mGreen; }
    constexpr unsigned char Blue() const { return mBlue; }

    constexpr unsigned int ToPixel() const { return ToValue() ^ kAlphaMask; }
    /// The direct form.
    constexpr unsigned int ToValue() const { return unsigned{mAlpha} << 24 | mRed << 16 | mGreen << 8 | mBlue; }
    constexpr unsigned int ToPixelDirectAlpha() const { return ToValue(); }
    constexpr CPixel ToCPixel() const { return CPixel(ToValue()); }
    /// "0x" and the eight lower-case digits of the direct form.
    std::wstring ToString() const;
    Platform::Color ToNSColor() const;

    constexpr explicit operator unsigned int() const { return ToPixel(); }
    constexpr explicit operator CPixel() const { return ToCPixel(); }
    constexpr explicit operator RGBColor() const { return {widen(mRed), widen(mGreen), widen(mBlue)}; }
    explicit operator std::wstring() const { return ToString(); }

    void SetCGContextStrokeColor(Platform::Context& context) const;
    void SetCGContextFillColor(Platform::Context& context) const;

    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr unsigned int kAlphaMask = 0xFF000000;

    static constexpr unsigned char byteAt(unsigned int value, int shift) { return (value >> shift) & 0xFF; }
    static constexpr unsigned short widen(unsigned char byte) { return static_cast<unsigned short>(byte << 8); }

    unsigned char mAlpha = 0;
    unsigned char mRed = 0;
    unsigned char mGreen = 0;
    unsigned char mBlue = 0;
};

} // namespace Tavon::Ardenix::Utility
