/*
 * Makes new images from a given one by filters or by drawing, and bitmaps of a given size. The two
 * glow effects differ only in colour, scale and radius: both go through glowImage(), whose list of
 * filters CreateImageWithFilters() applies. Nothing is kept between calls.
 */
#include "Vantakit/Public/ImageEffects.h"

#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Graphics/Color.h"

namespace Tavon::Ardenix::Utility {

using Platform::Bitmap;
using Platform::Image;
namespace Filters = Platform::Filters;

Image CreateImageWithFilters(const Image& image, const std::vector<Platform::Filter>& filters)
{
    Image result = image;
    // Each filter gets what the one before it made, so their order counts; an empty list gives the
    // image back.
    for (const Platform::Filter& filter : filters)
        result = filter(result);
    return result;
}

Image glowImage(const Image& image, const Platform::Color& color, float scale, float radius)
{
    constexpr double kBrighteningPower = 0.5;

    // The shift is the radius squared: 9 for hover, 16 for selected.
    const auto transform = Platform::AffineTransform().scale(scale, scale).translate(radius * radius, radius * radius);
    // The lambdas hold references to locals and parameters, so the list must not outlive this
    // call.
    const std::vector<Platform::Filter> filters = {
        [&](const Image& input) { return Filters::colorMonochrome(input, color); },
        [&](const Image& input) { return Filters::affineTransform(input, transform); },
        [&](const Image& input) { return Filters::gammaAdjust(input, kBrighteningPower); },
        [&](const Image& input) { return Filters::gaussianBlur(input, radius); },
    };
    return CreateImageWithFilters(image, filters);
}

Image CreateHoverGlowEffect(const Image& image)
{
    return glowImage(image, Platform::Color::fromRGB(1.0, 0.5826298, 0.02208291), 1.1f, 3);
}

Image CreateSelectedGlowEffect(const Image& image)
{
    return glowImage(image, Platform::Color::fromRGB(0.06294103, 0.3550907, 0.9377205), 1.08f, 4);
}

Image CreateDisabledEffect(const Image& image, float amount)
{
    // Scales the alpha that is there: 0.8 with an amount of 0.5 becomes 0.4, and clear pixels stay
    // clear.
    return Filters::colorMatrix(image, {.alpha = {0, 0, 0, amount}});
}

Image CreateColorizeImage(float red, float green, float blue, const Image& image)
{
    return Filters::colorMatrix(image, {.bias = {red, green, blue, 0}});
}

Image CreateWithPremultipliedAlpha(const Image& image, float alpha)
{
    const Platform::Rect bounds(0, 0, image.pixelsWide(), image.pixelsHigh());
    return Image::draw(
        bounds.size, [&] { image.drawInRect(bounds, {}, Platform::CompositingOperation::SourceOver, alpha); });
}

Bitmap CreateARGBBitmapContext(const Image& image, int& byteCount)
{
    // Only the image's size is used; its pixels are not drawn here.
    Bitmap surface(image.pixelsWide(), image.pixelsHigh(), Platform::PixelFormat::RGBX);
    byteCount = static_cast<int>(surface.bytes().size());
    return surface;
}

Bitmap CreateBitmapContext(int width, int height)
{
    return {width, height, Platform::PixelFormat::PremultipliedARGB};
}

} // namespace Tavon::Ardenix::Utility
