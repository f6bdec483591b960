/*
 * Draws filled areas, lines and frames directly into the pixels of an ImageBuffer. Each object
 * with an image holds one lock on it, from construction to destruction, and copies take their own.
 * Lines and frames are built from fillRect, which clips to the image.
 */
#include "Vantakit/Public/PixelBuffer.h"

#include "Vantaframe/Public/Host/IScreenServices.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix::Utility {

namespace {

/// The first position and the one past the last of the inclusive range between two coordinates, within [0, limit).
std::pair<std::size_t, std::size_t> clipRange(int a, int b, std::size_t limit)
{
    // Negatives are raised to 0 before the value becomes unsigned, where they would turn huge.
    // With limit 5, coordinates 7 and -2 give {0, 5}, while 8 and 9 give the empty {5, 5}.
    const auto clip = [limit](int position) { return std::min<std::size_t>(std::max(position, 0), limit); };
    return {clip(std::min(a, b)), clip(std::max(a, b) + 1)};
}

} // namespace

PixelBuffer::PixelBuffer(ImageBuffer* image)
    : mImage(image)
{
    if (!mImage)
        return;
    // Pixels that copies or images share become the image's own first.
    const std::span<std::uint32_t> pixels = mImage->writablePixels();
    // The lock is taken even when there are no pixels, since the destructor unlocks whenever an
    // image is set.
    mImage->lock();
    if (!pixels.empty()) {
        mWidth = mImage->mWidth;
        mHeight = mImage->mHeight;
        mPixels = pixels.data();
    }
}

// The copy draws into the same pixels and needs a lock of its own to match its own unlock.
PixelBuffer::PixelBuffer(const PixelBuffer& other)
    : mImage(other.mImage)
    , mWidth(other.mWidth)
    , mHeight(other.mHeight)
    , mPixels(other.mPixels)
{
    if (mImage)
        mImage->lock();
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other)
{
    // The temporary locks the new image before its destructor unlocks the old one, so
    // self-assignment never lets go of the lock.
    PixelBuffer(other).swap(*this);
    return *this;
}

PixelBuffer::~PixelBuffer()
{
    if (mImage)
        mImage->unlock();
}

void PixelBuffer::swap(PixelBuffer& other) noexcept
{
    std::swap(mImage, other.mImage);
    std::swap(mWidth, other.mWidth);
    std::swap(mHeight, other.mHeight);
    std::swap(mPixels, other.mPixels);
}

void PixelBuffer::fill(std::uint32_t value)
{
    std::fill_n(mPixels, mWidth * mHeight, value);
}

// Corners may come in either order and both are included: x from 2 to 4 covers three columns.
void PixelBuffer::fillRect(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2, std::uint32_t value)
{
    const auto [left, right] = clipRange(x1, x2, mWidth);
    const auto [top, bottom] = clipRange(y1, y2, mHeight);
    for (std::size_t y = top; y < bottom; ++y)
        std::fill_n(mPixels + y * mWidth + left, right - left, value);
}

void PixelBuffer::fillRect(const HostRect& rect, std::uint32_t value)
{
    fillRect(rect.left, rect.top, rect.right, rect.bottom, value);
}

void PixelBuffer::drawHLine(Coordinate x1, Coordinate x2, Coordinate y, std::uint32_t value)
{
    fillRect(x1, y, x2, y, value);
}

void PixelBuffer::drawVLine(Coordinate x, Coordinate y1, Coordinate y2, std::uint32_t value)
{
    fillRect(x, y1, x, y2, value);
}

void PixelBuffer::drawRect(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2, std::uint32_t value)
{
    // Corner pixels are written twice, which is harmless because fills overwrite and do not blend.
    drawHLine(x1, x2, y1, value);
    drawHLine(x1, x2, y2, value);
    drawVLine(x1, y1, y2, value);
    drawVLine(x2, y1, y2, value);
}

void PixelBuffer::drawRect(const HostRect& rect, std::uint32_t value)
{
    drawRect(rect.left, rect.top, rect.right, rect.bottom, value);
}

} // namespace Tavon::Ardenix::Utility
