// The pixel type shared with the host: one 32-bit value in the machine's byte order. It holds the direct form
// 0xAARRGGBB, or an HSL pixel 0xHHSSLLAA.
#pragma once

namespace Tavon::Ardenix {

class CPixel {
public:
    constexpr CPixel() = default;
    constexpr explicit CPixel(unsigned int value)
        : mValue(value)
    {
    }

    constexpr void Put(unsigned int value) { mValue = value; }
    constexpr unsigned int Get() const { return mValue; }

    constexpr bool operator==(const CPixel&) const = default;

private:
    unsigned int mValue = 0;
};

/// A colour of three 16-bit components.
struct RGBColor {
    unsigned short red;
    unsigned short green;
    unsigned short blue;
};

} // namespace Tavon::Ardenix
