#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/User.h"

#include <cmath>
#include <stdexcept>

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

/// Whether the colours differ by no more than `tolerance` in any channel, alpha included. They are compared with their
/// alpha multiplied in, so that the hue of a nearly transparent pixel hardly counts.
inline bool isNear(const Platform::Color& color, const Platform::Color& expected, double tolerance = 3.0 / 255)
{
    const auto near = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    return near(color.alpha(), expected.alpha()) && near(color.red() * color.alpha(), expected.red() * expected.alpha())
        && near(color.green() * color.alpha(), expected.green() * expected.alpha())
        && near(color.blue() * color.alpha(), expected.blue() * expected.alpha());
}

/// How many pixels of `area` in the view show otherwise than the picture drawn into a rectangle of that size at that
/// opacity, at the window's pixels a point; only those within `compared` count, when it is given. Transparent parts of
/// the picture count as well.
inline int pixelsUnlike(User& user, const Platform::View& view, const Platform::Rect& area,
    const Platform::Image& picture, const Platform::Rect& compared = {}, double opacity = 1)
{
    const double scale = view.window() ? view.window()->backingScaleFactor() : 1;
    const Platform::Image drawn = Platform::Image::draw(
        area.size,
        [&] {
            picture.drawInRect({{}, area.size}, {}, Platform::CompositingOperation::Copy, opacity);
        },
        scale);
    const int width = drawn.pixelsWide();
    const int height = drawn.pixelsHigh();
    std::vector<std::uint32_t> pixels(width * height);
    drawn.copyPixels(pixels.data(), Platform::PixelFormat::BGRA);
    int unlike = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Platform::Point point(area.minX() + (column + 0.5) / scale, area.maxY() - (row + 0.5) / scale);
            if (!compared.isEmpty() && !compared.contains(point))
                continue;
            const std::uint32_t pixel = pixels[row * width + column];
            const auto channel = [pixel](int shift) { return ((pixel >> shift) & 0xFF) / 255.0; };
            const Platform::Color expected = Platform::Color::fromRGB(channel(16), channel(8), channel(0), channel(24));
            unlike += isNear(user.pixel(Spot(view, point)), expected) ? 0 : 1;
        }
    }
    return unlike;
}

/// The content of the window of that size that a drag shows, which floats above all others.
inline Platform::View& floatingViewOfSize(Platform::Size size)
{
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (window->level() == Platform::WindowLevel::PopUpMenu && window->frame().size == size)
            return *window->contentView();
    }
    throw std::runtime_error("No window of that size floats above the others");
}

} // namespace Tavon::Ardenix::Testing
