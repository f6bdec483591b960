#include "Vantakit/Public/ImageBuffer.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Source/PixelMath.h"

#include <algorithm>
#include <cstdio>
#include <queue>

namespace Tavon::Ardenix::Utility {

using namespace PixelMath;

namespace {

/// The colour `weight` / 32768 of the way from `a` to `b`, with top byte 0.
std::uint32_t interpolate(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    constexpr int kWeightBits = 15;
    constexpr int kRounding = 16383;
    return combineChannels(a, b, [weight](int from, int to) {
        return from + (((to - from) * static_cast<int>(weight) + kRounding) >> kWeightBits);
    });
}

std::uint32_t withLightnessInverted(IAppServices& services, std::uint32_t pixel)
{
    constexpr std::uint32_t kLightnessBits = 0xFF00;
    return services.convertPixel(services.toDisplayPixel(pixel) ^ kLightnessBits);
}

std::string hex(std::uint32_t value)
{
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    return digits;
}

std::uint32_t greyOf(std::uint32_t pixel)
{
    const double grey = 0.114 * channelOf(pixel, 2) + 0.587 * channelOf(pixel, 1) + 0.299 * channelOf(pixel, 0);
    return static_cast<std::uint32_t>(grey) * 0x010101;
}

/// A scan-line fill of the mostly transparent pixels that are connected to a seed, not counting diagonals.
class FloodFill {
public:
    FloodFill(std::span<std::uint32_t> pixels, std::size_t width, std::uint32_t color)
        : mPixels(pixels)
        , mWidth(width)
        , mHeight(pixels.size() / width)
        , mColor(color)
    {
    }

    void run(Point start)
    {
        for (mSeeds.push(start); !mSeeds.empty(); mSeeds.pop()) {
            if (const Point seed = mSeeds.front(); isFillable(seed.x, seed.y))
                fillRunThrough(seed);
        }
    }

private:
    static constexpr int kLeastSolidAlpha = 127;

    std::uint32_t& at(int x, int y) const { return mPixels[y * mWidth + x]; }

    bool isFillable(int x, int y) const
    {
        return x >= 0 && y >= 0 && static_cast<std::size_t>(x) < mWidth && static_cast<std::size_t>(y) < mHeight
            && alphaOf(at(x, y)) < kLeastSolidAlpha;
    }

    void fillRunThrough(Point seed)
    {
        int left = seed.x;
        while (isFillable(left - 1, seed.y))
            --left;
        int end = left;
        for (; isFillable(end, seed.y); ++end)
            paint(at(end, seed.y));
        seedRuns(left, end, seed.y - 1);
        seedRuns(left, end, seed.y + 1);
    }

    void seedRuns(int left, int end, int y)
    {
        for (int x = left; x < end; ++x) {
            if (isFillable(x, y) && (x == left || !isFillable(x - 1, y)))
                mSeeds.emplace(x, y);
        }
    }

    /// The result is opaque, so no pixel is painted twice.
    void paint(std::uint32_t& pixel) const
    {
        const std::uint32_t weight = alphaOf(pixel) * 257u * alphaOf(mColor) * 256u >> 17;
        pixel = kOpaque | interpolate(mColor, pixel, weight);
    }

    std::span<std::uint32_t> mPixels;
    std::size_t mWidth;
    std::size_t mHeight;
    std::uint32_t mColor;
    std::queue<Point> mSeeds;
};

} // namespace

void ImageBuffer::makeColorized(std::uint32_t color, bool convert)
{
    const std::uint32_t tint = swapRedAndBlue(color);
    const auto screen = [](int own, int light) { return 255 - ((255 - own) * (255 - light) >> 8); };
    IAppServices* converter = convert ? _AppServices() : nullptr;
    // The host's colours may change, so what they made is not kept for later.
    derive(
        "tint " + hex(color & 0xFFFFFF) + (converter ? " inverted" : ""),
        [&](std::span<std::uint32_t> pixels) {
            for (std::uint32_t& pixel : pixels) {
                pixel = withAlpha(combineChannels(pixel, tint, screen), alphaOf(pixel));
                if (converter)
                    pixel = withLightnessInverted(*converter, pixel);
            }
        },
        /*repeats=*/false, /*kept=*/converter == nullptr);
}

void ImageBuffer::makeColorized(const ImageBuffer* tint)
{
    combineWith(
        tint, [](std::uint32_t own, std::uint32_t other) { return alphaBlendSrcOverDest(own, other, 255); }, "under");
}

void ImageBuffer::mergeImages(const ImageBuffer* background)
{
    combineWith(background, alphaMergeDestOverSrc, "over");
}

void ImageBuffer::combineWith(
    const ImageBuffer* other, std::uint32_t (*combine)(std::uint32_t, std::uint32_t), const std::string& step)
{
    if (!hasPixels() || !other || !other->hasPixels())
        return;
    // What is made with pixels that are not known is not known either.
    const std::string otherKey = keyOf(other);
    const std::string named = otherKey.empty() ? std::string() : step + " (" + otherKey + ")";
    // Taking its own pixels first would change the other's too when they are the same.
    const ImageBuffer theirs = other == this ? ImageBuffer(*other) : ImageBuffer();
    const ImageBuffer& source = other == this ? theirs : *other;
    const auto change = [&](std::span<std::uint32_t> pixels) {
        const std::size_t columns = std::min(mWidth, source.mWidth);
        const std::size_t rows = std::min(mHeight, source.mHeight);
        for (std::size_t y = 0; y < rows; ++y) {
            const std::span own = pixels.subspan(y * mWidth, mWidth);
            const std::span their = source.row(y);
            for (std::size_t x = 0; x < columns; ++x) {
                if (alphaOf(their[x]) != 0)
                    own[x] = alphaOf(own[x]) == 0 ? their[x] : combine(own[x], their[x]);
            }
        }
    };
    if (named.empty()) {
        const std::span<std::uint32_t> pixels = writablePixels();
        if (!pixels.empty()) {
            change(pixels);
        }
        return;
    }
    derive(named, change);
}

void ImageBuffer::desaturate()
{
    derive("grey", [](std::span<std::uint32_t> pixels) {
        for (std::uint32_t& pixel : pixels)
            pixel = withAlpha(greyOf(pixel), alphaOf(pixel));
    });
}

void ImageBuffer::desaturate(std::uint8_t alpha)
{
    derive("grey at " + std::to_string(alpha), [alpha](std::span<std::uint32_t> pixels) {
        for (std::uint32_t& pixel : pixels)
            pixel = withAlpha(greyOf(pixel), alpha);
    });
}

void ImageBuffer::dropTransparency()
{
    derive("on white", [](std::span<std::uint32_t> pixels) {
        for (std::uint32_t& pixel : pixels) {
            if (alphaOf(pixel) < 255)
                pixel = kOpaque | interpolate(kOpaqueWhite, pixel, alphaOf(pixel) * 65535 >> 9);
        }
    });
}

void ImageBuffer::fillBackground(std::uint32_t color)
{
    floodFill({static_cast<int>(mWidth / 2), static_cast<int>(mHeight / 2)}, color);
}

void ImageBuffer::floodFill(const Point& start, std::uint32_t color)
{
    // What a fill paints is opaque, so the same fill from the same place a second time paints nothing.
    derive(
        "fill " + std::to_string(start.x) + "," + std::to_string(start.y) + " " + hex(color),
        [&](std::span<std::uint32_t> pixels) { FloodFill(pixels, mWidth, swapRedAndBlue(color)).run(start); },
        /*repeats=*/true);
}

std::uint32_t ImageBuffer::mixColors(std::uint32_t a, std::uint32_t b, std::uint16_t weight)
{
    return interpolate(a, b, weight >> 1);
}

std::uint32_t ImageBuffer::alphaBlendSrcOverDest(std::uint32_t destination, std::uint32_t source, std::uint8_t opacity)
{
    const float weight = static_cast<float>(alphaOf(source) * opacity) / (255 * 255);
    const auto blend = [weight](int below, int above) {
        return static_cast<std::uint32_t>(static_cast<float>(below) + static_cast<float>(above - below) * weight);
    };
    return withAlpha(combineChannels(destination, source, blend), blend(alphaOf(destination), 255));
}

std::uint32_t ImageBuffer::alphaMergeDestOverSrc(std::uint32_t destination, std::uint32_t source)
{
    const int alpha = alphaOf(destination);
    return kOpaque | combineChannels(destination, source, [alpha](int above, int below) {
        return (above * alpha + below * (255 - alpha) + 127) / 255;
    });
}

} // namespace Tavon::Ardenix::Utility
