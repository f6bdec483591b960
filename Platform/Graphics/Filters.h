// Image filters. Each gives a new image, and a null one for a null input.
#pragma once

#include "Platform/Graphics/Image.h"

#include <array>

namespace Tavon::Ardenix::Platform {

class Color;
struct AffineTransform;

/// A filter with its parameters bound.
using Filter = std::function<Image(const Image&)>;

/// Each output channel is the dot product of its vector with the straight red, green, blue and alpha, plus its bias.
struct ColorMatrix {
    using Vector = std::array<double, 4>;

    Vector red{1, 0, 0, 0};
    Vector green{0, 1, 0, 0};
    Vector blue{0, 0, 1, 0};
    Vector alpha{0, 0, 0, 1};
    Vector bias{0, 0, 0, 0};
};

namespace Filters {

/// Results are clamped.
Image colorMatrix(const Image& image, const ColorMatrix& matrix);

/// Each pixel becomes `color` times its luminance and keeps its alpha.
Image colorMonochrome(const Image& image, const Color& color);

/// Raises red, green and blue to `power`.
Image gammaAdjust(const Image& image, double power);

/// The result is as large as the bounding box of the mapped image.
Image affineTransform(const Image& image, const AffineTransform& transform);

/// `radius` is the standard deviation. The result grows by the three radii that the blur reaches on every side.
Image gaussianBlur(const Image& image, double radius);

} // namespace Filters

} // namespace Tavon::Ardenix::Platform
