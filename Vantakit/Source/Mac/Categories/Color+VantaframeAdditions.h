// Platform colours from and to the pixel values that the framework and the host exchange.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Vantakit/Public/Color.h"

namespace Tavon::Ardenix::Platform {
class String;
}

namespace Tavon::Ardenix {

Platform::Color colorWithTavonArdenixColor(const Utility::Color& color);
/// Opaque: the top byte of 0x..RRGGBB is ignored.
Platform::Color colorWithPixel(unsigned int pixel);
/// Both from the direct form 0xAARRGGBB.
Platform::Color colorWithPixelUsingRealAlpha(unsigned int pixel);
Platform::Color colorWithRGBCPixel(CPixel pixel);
/// Opaque: the low byte of the HSL pixel 0xHHSSLL.. is ignored.
Platform::Color colorWithHSLCPixel(CPixel pixel);
/// Opaque, from the hexadecimal number 0x..RRGGBB that the text starts with; null when there is none.
Platform::Color colorWithHexString(const Platform::String& text);

/// Both give the direct form, each component truncated.
CPixel rgbCPixel(const Platform::Color& color);
unsigned int pixel(const Platform::Color& color);
/// 0xHHSSLLAA. The hue byte runs from 0 to 254 and is turned by a third of the circle, so that red is 85.
CPixel hslCPixel(const Platform::Color& color);

} // namespace Tavon::Ardenix
