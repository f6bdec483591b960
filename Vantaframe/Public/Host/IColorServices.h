#pragma once

#include <cstdint>

namespace Tavon::Ardenix {

class IColorMixerContext;

/// The host's colour conversions, its colour picker and its mixer.
///
/// A colour pixel is 0xTTRRGGBB, where TT is 255 minus alpha. An HSL pixel is 0xHHSSLLTT, each part from 0 to 255.
class IColorServices {
public:
    virtual ~IColorServices() = default;

    /// A colour pixel as an HSL pixel.
    virtual std::uint32_t toDisplayPixel(std::uint32_t pixel) = 0;
    /// An HSL pixel as a colour pixel: the inverse of toDisplayPixel().
    virtual std::uint32_t convertPixel(std::uint32_t hslPixel) = 0;
    /// An HSL pixel as the colour wheel shows it. The top byte of the result is ignored.
    virtual std::uint32_t hslToRgbPixel(std::uint32_t hslPixel) = 0;
    /// What a colour indicator shows for `pixel`: in grey mode when `grayscale`, otherwise while it is disabled.
    virtual std::uint32_t indicatorColor(std::uint32_t pixel, bool grayscale) = 0;
    /// Paints the preview of colour variability over pixels that all hold the primary colour.
    virtual void fillColorVariabilityPixels(std::uint32_t* pixels, int count) = 0;

    /// Runs the colour picker, starting at `*pixel`. True when the user chose a colour, which is left there.
    virtual bool pickColor(std::uint32_t* pixel) = 0;

    /// The host keeps the object for as long as there are mixer controls. Null when it has no mixer.
    virtual IColorMixerContext* mixerContext() = 0;
};

} // namespace Tavon::Ardenix
