// The effects and drawing surfaces behind NativePicture. A null image gives a null result.
#pragma once

#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Filters.h"

namespace Tavon::Ardenix::Utility {

/// Runs the filters in order.
Platform::Image CreateImageWithFilters(const Platform::Image& image, const std::vector<Platform::Filter>& filters);

/// An enlarged and blurred likeness of the image in one colour. It is larger than the image on every side.
Platform::Image glowImage(const Platform::Image& image, const Platform::Color& color, float scale, float radius);
/// An orange and a blue glow.
Platform::Image CreateHoverGlowEffect(const Platform::Image& image);
Platform::Image CreateSelectedGlowEffect(const Platform::Image& image);

/// Multiplies every alpha by `amount`.
Platform::Image CreateDisabledEffect(const Platform::Image& image, float amount);
/// Adds the colour to every pixel.
Platform::Image CreateColorizeImage(float red, float green, float blue, const Platform::Image& image);
/// The image drawn once with the given opacity.
Platform::Image CreateWithPremultipliedAlpha(const Platform::Image& image, float alpha);

/// A black surface of the image's size, with the bytes red, green, blue and one unused.
Platform::Bitmap CreateARGBBitmapContext(const Platform::Image& image, int& byteCount);
/// A transparent surface with premultiplied alpha first.
Platform::Bitmap CreateBitmapContext(int width, int height);

} // namespace Tavon::Ardenix::Utility
