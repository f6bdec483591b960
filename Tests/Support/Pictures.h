#pragma once

#include "Platform/Graphics/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

/// The bytes of a PNG file of one colour, given as 0xAARRGGBB: `uiFiles.write("Images/Icon.png", solidPNG(16, 16))`.
inline std::string solidPNG(int width, int height, std::uint32_t color = 0xFF808080)
{
    const std::vector pixels(width * height, color);
    const auto bytes =
        Platform::Image::fromPixels(pixels.data(), width, height, width * sizeof(color), Platform::PixelFormat::BGRA)
            .encode(Platform::ImageFileType::PNG);
    return {bytes.begin(), bytes.end()};
}

} // namespace Tavon::Ardenix::Testing
