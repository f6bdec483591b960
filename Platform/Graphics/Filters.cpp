/*
 * The colour filters go through mapPixels(), which unpacks an image into straight RGBA bytes,
 * hands each pixel to a function as four fractions and writes the clamped answer back. The affine
 * filter instead redraws the image through the current context onto a new surface. The blur works
 * on premultiplied bytes and runs one row pass twice, each pass turning the picture on its
 * diagonal.
 */
#include "Platform/Graphics/Filters.h"

#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Context.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Tavon::Ardenix::Platform::Filters {

namespace {

using Vector = ColorMatrix::Vector;

constexpr Vector kLuminance{0.2125, 0.7154, 0.0721, 0};
constexpr double kBlurReachInSigmas = 3;

// The comparison with 0 is false for a NaN too, so that both it and negative values give 0 before
// any conversion. 127.5 gives 128, and 300 gives 255.
std::uint8_t nearestByte(double value)
{
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 255.0))) : 0;
}

/// Replaces every pixel, given as straight red, green, blue and alpha between 0 and 1, with `function`'s answer.
template <typename Function>
Image mapPixels(const Image& image, Function function)
{
    Bitmap bitmap(image, PixelFormat::RGBA);
    const std::span<std::uint8_t> bytes = bitmap.bytes();
    for (std::size_t offset = 0; offset < bytes.size(); offset += kBytesPerPixel) {
        std::uint8_t* pixel = &bytes[offset];
        const Vector result = function({pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0, pixel[3] / 255.0});
        std::ranges::transform(result, pixel, [](double value) { return nearestByte(value * 255); });
    }
    return bitmap.image();
}

double dot(const Vector& a, const Vector& b)
{
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// Holds 2 * reach + 1 weights, the middle one at index `reach`. Dividing by the sum makes up for
// the cut-off tails, so that a flat area keeps its value.
std::vector<double> gaussianKernel(double sigma, int reach)
{
    std::vector<double> kernel;
    for (int offset = -reach; offset <= reach; ++offset)
        kernel.push_back(std::exp(-offset * offset / (2 * sigma * sigma)));
    const double sum = std::accumulate(kernel.begin(), kernel.end(), 0.0);
    for (double& weight : kernel)
        weight /= sum;
    return kernel;
}

/// Blurs each row, letting it grow, and writes it as a column. Twice over, that blurs both ways and is upright again.
Bitmap blurRowsIntoColumns(const Bitmap& source, const std::vector<double>& kernel)
{
    const int kernelSize = static_cast<int>(kernel.size());
    // Width and height trade places, and the row length grows by the kernel's reach at both ends.
    // With 7 weights, 10 by 4 pixels become 4 by 16, and the second pass makes that 16 by 10.
    Bitmap result(source.pixelsHigh(), source.pixelsWide() + kernelSize - 1, source.format());
    for (int row = 0; row < result.pixelsWide(); ++row) {
        for (int position = 0; position < result.pixelsHigh(); ++position) {
            double sums[kBytesPerPixel] = {};
            // Columns outside the source add nothing, as if transparent. These limits also keep
            // `position - x` inside the kernel: with 7 weights, position 0 takes column 0 at
            // weight 0, and position 3 takes it at the middle weight.
            const int last = std::min(position, source.pixelsWide() - 1);
            for (int x = std::max(position - kernelSize + 1, 0); x <= last; ++x) {
                const std::uint8_t* pixel = source.pixelAt(x, row);
                const double weight = kernel[position - x];
                for (int channel = 0; channel < kBytesPerPixel; ++channel)
                    sums[channel] += weight * pixel[channel];
            }
            std::ranges::transform(sums, result.pixelAt(row, position), nearestByte);
        }
    }
    return result;
}

} // namespace

Image colorMatrix(const Image& image, const ColorMatrix& matrix)
{
    return mapPixels(image, [&](const Vector& pixel) {
        // The bias is on the same 0 to 1 scale as the channels: 0.1 adds 25.5 steps of a byte.
        return Vector{dot(pixel, matrix.red) + matrix.bias[0], dot(pixel, matrix.green) + matrix.bias[1],
            dot(pixel, matrix.blue) + matrix.bias[2], dot(pixel, matrix.alpha) + matrix.bias[3]};
    });
}

Image colorMonochrome(const Image& image, const Color& color)
{
    // The luminance weights add up to 1, so white becomes `color` itself. The alpha of `color`
    // plays no part.
    return mapPixels(image, [&](const Vector& pixel) {
        const double luminance = dot(pixel, kLuminance);
        return Vector{luminance * color.red(), luminance * color.green(), luminance * color.blue(), pixel[3]};
    });
}

Image gammaAdjust(const Image& image, double power)
{
    return mapPixels(image, [power](const Vector& pixel) {
        return Vector{std::pow(pixel[0], power), std::pow(pixel[1], power), std::pow(pixel[2], power), pixel[3]};
    });
}

Image affineTransform(const Image& image, const AffineTransform& transform)
{
    // Measured in pixels, not in the image's points, so that an image shown at another size keeps
    // its full resolution.
    const Rect bounds(0, 0, image.pixelsWide(), image.pixelsHigh());
    const Rect extent = transform.transformRect(bounds).integral();
    return Image::draw(extent.size, [&] {
        // The later call acts on coordinates first: the image is mapped, then shifted so that the
        // corner of `extent` lands on the origin. In the other order the shift itself would be
        // mapped.
        Context::current().translate(-extent.x(), -extent.y());
        Context::current().concat(transform);
        image.drawInRect(bounds);
    });
}

Image gaussianBlur(const Image& image, double radius)
{
    // No image could hold a wider blur.
    constexpr double kMaximumRadius = 5000;

    // Catches a NaN as well. A radius of 0 would make the kernel divide 0 by 0.
    if (!(radius > 0))
        return image;
    if (radius > kMaximumRadius)
        return {};

    // Premultiplied, so that the colour of transparent pixels does not bleed into their neighbours.
    const Bitmap source(image, PixelFormat::PremultipliedARGB);
    const auto kernel = gaussianKernel(radius, static_cast<int>(std::ceil(radius * kBlurReachInSigmas)));
    return blurRowsIntoColumns(blurRowsIntoColumns(source, kernel), kernel).image();
}

} // namespace Tavon::Ardenix::Platform::Filters
