/*
 * Keeps pixels in a byte vector and draws by way of Image: the present pixels are painted first,
 * the drawing goes on top, and the result is copied back.
 */
#include "Platform/Graphics/Bitmap.h"

#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix::Platform {

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : mFormat(format)
{
    // A refused size leaves the vector empty, which is what makes the bitmap null.
    if (!Image::isSaneSize(width, height))
        return;
    mWidth = width;
    mHeight = height;
    mBytes.resize(bytesPerRow() * height);
}

Bitmap::Bitmap(const Image& image, PixelFormat format)
    : Bitmap(image.pixelsWide(), image.pixelsHigh(), format)
{
    if (*this)
        image.copyPixels(bitmapData(), format);
}

void Bitmap::draw(const std::function<void()>& drawing)
{
    const Rect bounds(0, 0, mWidth, mHeight);
    const Image result = Image::draw(bounds.size, [&] {
        image().drawInRect(bounds);
        drawing();
    });
    result.copyPixels(bitmapData(), mFormat);
}

Image Bitmap::image() const
{
    return Image::fromPixels(bitmapData(), mWidth, mHeight, bytesPerRow(), mFormat);
}

} // namespace Tavon::Ardenix::Platform
