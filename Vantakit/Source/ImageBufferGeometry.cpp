/*
 * Crops and turns an image buffer, and works out where points land when it turns. Everything is
 * measured from the image's centre in whole pixels, and rotate() sizes its canvas with
 * getRotatedSize(), which turns the four corners. crop() and rotate() replace the buffer's pixels,
 * while the other methods only read its size, so a point has to be mapped before the buffer itself
 * is rotated.
 */
#include "Vantakit/Public/ImageBuffer.h"

#include "Platform/Graphics/Context.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Source/ImageFiles.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Utility {

namespace {

Size sizeOf(const ImageBuffer& image)
{
    return {static_cast<int>(image.getWidth()), static_cast<int>(image.getHeight())};
}

Point centerOf(Size size)
{
    return {size.width / 2, size.height / 2};
}

/// Turns about the origin, in single precision.
Point turned(Point point, float angle)
{
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const auto x = static_cast<float>(point.x);
    const auto y = static_cast<float>(point.y);
    return {Math::truncateToInt(x * cosine - y * sine), Math::truncateToInt(x * sine + y * cosine)};
}

} // namespace

void ImageBuffer::crop(std::size_t newWidth, std::size_t newHeight)
{
    // Clamped, so that a crop never enlarges: a side asked for beyond the image stays as it is.
    const std::size_t width = std::min(newWidth, mWidth);
    const std::size_t height = std::min(newHeight, mHeight);
    if (!hasPixels() || (width == mWidth && height == mHeight))
        return;

    ImageBuffer cropped;
    // A zero side skips the allocation, and the empty buffer is swapped in; a failed allocation
    // leaves the image as it was.
    if (width > 0 && height > 0 && !cropped.allocateLike(*mBlock, width, height, false))
        return;
    const std::span<std::uint32_t> pixels = cropped.writablePixels();
    // The middle is kept: from 10 columns to 4 the copy starts at column 3, and from 5 to 2 at
    // column 1, with the odd column lost on the right. When only the width is zero, the empty span
    // is what stops the loop.
    for (std::size_t y = 0; y < height && !pixels.empty(); ++y)
        std::ranges::copy(row((mHeight - height) / 2 + y).subspan((mWidth - width) / 2, width),
            pixels.subspan(y * width, width).begin());
    swap(cropped);
}

bool ImageBuffer::rotate(float angle)
{
    const Platform::Image image = std::isfinite(angle) ? createCGImage() : Platform::Image();
    if (!image)
        return false;

    const Size size = sizeOf(*this);
    Size canvas;
    getRotatedSize(angle, canvas);
    // Truncated corners can fall short of the true extent, so a row and a column are added: at
    // angle 0 a 4 x 2 image gets a 5 x 3 canvas.
    canvas = {canvas.width + 1, canvas.height + 1};
    const Point pivot = centerOf(canvas);
    // Negative along a side that the turn shortens: the unturned picture then overhangs the
    // canvas, and the rotation brings it in.
    const Point origin = centerOf({canvas.width - size.width, canvas.height - size.height});

    const Platform::Image turned = Platform::Image::draw(Platform::Size(canvas.width, canvas.height), [&] {
        Platform::Context& context = Platform::Context::current();
        context.translate(pivot.x, pivot.y);
        context.rotateByRadians(-angle); // The context's y axis points up.
        context.translate(-pivot.x, -pivot.y);
        image.drawInRect(Platform::Rect(origin.x, origin.y, size.width, size.height));
    });
    if (!turned)
        return false;
    // Counted as the pixels that it turns are.
    const std::shared_ptr<PixelBlock> source = mBlock;
    if (!allocateLike(*source, turned.pixelsWide(), turned.pixelsHigh(), false))
        return false;
    turned.copyPixels(writablePixels().data(), Platform::PixelFormat::RGBA);
    return true;
}

void ImageBuffer::getRotatedSize(float angle, Size& size) const
{
    const auto [width, height] = sizeOf(*this);
    Point corners[] = {{0, 0}, {width, 0}, {0, height}, {width, height}};
    for (Point& corner : corners)
        rotatePointByImageCenter(angle, corner);
    const auto [leftmost, rightmost] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [topmost, bottommost] = std::ranges::minmax(corners, {}, &Point::y);
    size = {rightmost.x - leftmost.x, bottommost.y - topmost.y};
}

void ImageBuffer::rotatePointByImageCenter(float angle, Point& point) const
{
    const Point center = centerOf(sizeOf(*this));
    point = turned(point - center, angle) + center;
}

void ImageBuffer::rotatePointByImageCenterAdjustedForSizeChange(float angle, Point& point) const
{
    Size rotatedSize;
    getRotatedSize(angle, rotatedSize);
    rotatePointByImageCenter(angle, point);
    // Moves the point from the old centre to the new one: an image of 6 x 4 whose rotated size is
    // 10 x 8 adds (5, 4) - (3, 2) = (2, 2).
    point = point + centerOf(rotatedSize) - centerOf(sizeOf(*this));
}

} // namespace Tavon::Ardenix::Utility
