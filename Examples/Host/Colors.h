#pragma once

#include "Examples/Host/Mixer.h"
#include "Vantaframe/Public/Host/IColorServices.h"

#include <functional>

namespace Tavon::Ardenix::Example {

/// Colour conversions in 8-bit HSL, with a picker and a mixer that are plugged in.
class Colors : public virtual IColorServices {
public:
    /// Stands for the colour picker: it may change the pixel, and answers whether the user chose it. Without one, the
    /// user always cancels.
    std::function<bool(std::uint32_t& pixel)> onPickColor;

    /// The host's own pad, which mixerContext() gives unless another context has been set.
    Mixer mixer;

    /// The context is borrowed; null gives back the host's own pad.
    void setMixerContext(IColorMixerContext* context) { mMixerContext = context; }

    std::uint32_t toDisplayPixel(std::uint32_t pixel) override;
    std::uint32_t convertPixel(std::uint32_t hslPixel) override;
    std::uint32_t hslToRgbPixel(std::uint32_t hslPixel) override { return convertPixel(hslPixel); }
    /// The grey of the same lightness; a paler one for a disabled indicator.
    std::uint32_t indicatorColor(std::uint32_t pixel, bool grayscale) override;
    /// Varies the lightness from pixel to pixel, the same way every time.
    void fillColorVariabilityPixels(std::uint32_t* pixels, int count) override;
    bool pickColor(std::uint32_t* pixel) override { return onPickColor && onPickColor(*pixel); }
    IColorMixerContext* mixerContext() override { return mMixerContext ? mMixerContext : &mixer; }

private:
    IColorMixerContext* mMixerContext = nullptr;
};

} // namespace Tavon::Ardenix::Example
