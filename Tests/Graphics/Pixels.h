// Making images and reading them back in tests. Values are 0xAARRGGBB with straight alpha; rows count from the top.
#pragma once

#include "Platform/Graphics/Bitmap.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Tavon::Ardenix::Testing {

inline constexpr std::uint32_t kClear = 0;
inline constexpr std::uint32_t kBlack = 0xFF000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kRed = 0xFFFF0000;
inline constexpr std::uint32_t kGreen = 0xFF00FF00;
inline constexpr std::uint32_t kBlue = 0xFF0000FF;

inline Platform::Image imageOf(int width, const std::vector<std::uint32_t>& pixels)
{
    // The width must not be 0 and has to divide the number of pixels, or the last ones are left
    // out.
    const int height = static_cast<int>(pixels.size()) / width;
    // On a little-endian machine the word 0xAARRGGBB lies in memory as blue, green, red, alpha,
    // which is why the format is BGRA. Rows follow each other without padding.
    return Platform::Image::fromPixels(pixels.data(), width, height, width * 4, Platform::PixelFormat::BGRA);
}

inline Platform::Image solidImage(int width, int height, std::uint32_t pixel)
{
    return imageOf(width, std::vector<std::uint32_t>(width * height, pixel));
}

inline std::vector<std::uint32_t> pixelsOf(const Platform::Image& image)
{
    std::vector<std::uint32_t> pixels(image.pixelsWide() * image.pixelsHigh());
    image.copyPixels(pixels.data(), Platform::PixelFormat::BGRA);
    return pixels;
}

inline std::uint32_t pixelAt(const Platform::Image& image, int x, int y)
{
    // Copies out one pixel; at throws if the part taken has none.
    return pixelsOf(image.subImage(x, y, 1, 1)).at(0);
}

inline std::string encoded(const Platform::Image& image, Platform::ImageFileType type = Platform::ImageFileType::PNG)
{
    // A string lets tests cut, search and overwrite the file's bytes, and write them to disk.
    const std::vector<std::uint8_t> bytes = image.encode(type);
    return {bytes.begin(), bytes.end()};
}

/// One letter a pixel, rows separated by '/': '#' is opaque, '.' transparent and '+' anything between.
inline std::string coverageOf(const Platform::Image& image)
{
    std::string text;
    int count = 0;
    for (const std::uint32_t pixel : pixelsOf(image)) {
        // The separator goes before the first pixel of each row but the first, so none is left at
        // the end. Two opaque rows of two give "##/##".
        if (count > 0 && count % image.pixelsWide() == 0)
            text += '/';
        // Only the top byte, alpha, counts; colour is ignored.
        text += pixel >> 24 == 255 ? '#' : pixel >> 24 == 0 ? '.' : '+';
        ++count;
    }
    return text;
}

/// Each byte may be off by `tolerance`.
MATCHER_P2(PixelNear, expected, tolerance, "")
{
    for (int shift = 0; shift < 32; shift += 8) {
        // Both bytes are converted to int before subtracting, because an unsigned difference such
        // as 0x10 - 0x12 would wrap to a huge number.
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > tolerance) {
            *result_listener << "which is 0x" << std::hex << arg;
            return false;
        }
    }
    return true;
}

} // namespace Tavon::Ardenix::Testing
