// Writable pixels in a chosen byte order: packed rows, the top row first. A value that owns its memory.
#pragma once

#include "Platform/Graphics/Image.h"

namespace Tavon::Ardenix::Platform {

class Bitmap {
public:
    Bitmap() = default;
    /// Every byte starts as 0. The bitmap is null for an empty or impossible size.
    Bitmap(int width, int height, PixelFormat format);
    /// A copy of the image's pixels; null for a null image.
    Bitmap(const Image& image, PixelFormat format);

    explicit operator bool() const { return !mBytes.empty(); }

    int pixelsWide() const { return mWidth; }
    int pixelsHigh() const { return mHeight; }
    PixelFormat format() const { return mFormat; }
    std::size_t bytesPerRow() const { return static_cast<std::size_t>(mWidth) * kBytesPerPixel; }

    std::uint8_t* bitmapData() { return mBytes.data(); }
    const std::uint8_t* bitmapData() const { return mBytes.data(); }
    std::span<std::uint8_t> bytes() { return mBytes; }
    std::span<const std::uint8_t> bytes() const { return mBytes; }

    /// The four bytes of a pixel, which must lie inside.
    std::uint8_t* pixelAt(int x, int y) { return bitmapData() + offsetOf(x, y); }
    const std::uint8_t* pixelAt(int x, int y) const { return bitmapData() + offsetOf(x, y); }

    /// Runs `drawing` with the bitmap as the current context, one point a pixel.
    void draw(const std::function<void()>& drawing);

    /// A snapshot, which later writes do not change.
    Image image() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t offsetOf(int x, int y) const
    {
        return y * bytesPerRow() + static_cast<std::size_t>(x) * kBytesPerPixel;
    }

    int mWidth = 0;
    int mHeight = 0;
    PixelFormat mFormat = PixelFormat::RGBA;
    std::vector<std::uint8_t> mBytes;
};

} // namespace Tavon::Ardenix::Platform
