// An immutable picture, or none. A value: copies share the pixels. A null image has no size and draws nothing.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Platform {

enum class CompositingOperation {
    /// Replaces the pixels below. All views of a window share one surface, so there it acts as SourceOver.
    Copy = 1,
    SourceOver = 2,
    /// Draws only where something has been drawn before.
    SourceAtop = 5,
};

enum class ImageFileType { PNG, JPEG };

/// The order of a pixel's four bytes in memory. Alpha is straight unless the name says otherwise. X is a byte that is
/// ignored when read and 255 when written.
enum class PixelFormat { RGBA, RGBX, ARGB, XRGB, BGRA, BGRX, PremultipliedARGB };

inline constexpr int kBytesPerPixel = 4;

class Image {
public:
    struct Data;

    Image() = default;
    Image(std::shared_ptr<const Data> data, Size size);

    /// Whether an image of so many pixels can be made. Anything larger is taken for the claim of a damaged file.
    static bool isSaneSize(std::int64_t width, std::int64_t height);

    /// Copies `height` rows, the top row first. Null for no pixels or an impossible size.
    static Image fromPixels(const void* pixels, int width, int height, std::size_t bytesPerRow, PixelFormat format);

    /// Shows `height` rows of `width` pixels, each the bytes red, green, blue and straight alpha, without copying them:
    /// they must not change while the image or a copy of it lives, and `owner` is kept for as long. Null for no pixels
    /// or an impossible size.
    static Image sharingPixels(std::shared_ptr<const void> owner, const std::uint32_t* pixels, int width, int height);

    /// Tries the given decoders in order. Null for anything else, and for data that is cut off.
    ///
    /// What the decoders remark on as they read, such as damage that they pass over or the fault that stops them, is
    /// never printed: it goes into `remarks` when it is given, in a few words each, once each and joined by "; ".
    static Image decode(std::span<const std::uint8_t> bytes, std::initializer_list<ImageFileType> types,
        std::string* remarks = nullptr);

    /// What the start of an image file says of the image, found without decoding its pixels.
    struct Header {
        ImageFileType type;
        int width;
        int height;
    };
    /// The header of the first of the types that the data holds whole; nothing for anything else.
    static std::optional<Header> readHeader(std::span<const std::uint8_t> bytes,
        std::initializer_list<ImageFileType> types, std::string* remarks = nullptr);
    /// The first of the types whose mark the data begins with, whether it holds the image whole or not; nothing for
    /// data of another kind.
    static std::optional<ImageFileType> typeOf(
        std::span<const std::uint8_t> bytes, std::initializer_list<ImageFileType> types);
    /// Whether data of that type runs to the end of its image, rather than being cut short.
    static bool isWhole(std::span<const std::uint8_t> bytes, ImageFileType type);

    /// The largest image file that is read.
    static constexpr std::size_t kLargestFile = 64 << 20;

    /// Runs `drawing` with a transparent surface of `size` points, at `scale` pixels a point, as the current context.
    static Image draw(Size size, const std::function<void()>& drawing, double scale = 1);

    explicit operator bool() const { return mData != nullptr; }
    bool isNull() const { return !mData; }

    /// In points; one point a pixel unless the image was given another size.
    Size size() const { return mSize; }
    int pixelsWide() const;
    int pixelsHigh() const;

    /// The same pixels, shown at another size.
    Image withSize(Size size) const { return {mData, size}; }

    /// The same pixels, which keep `keeper` for as long as they live, as what counts them.
    Image keeping(std::shared_ptr<const void> keeper) const;

    /// The part of the given pixels (rows counted from the top) that lies inside the image; null when none does.
    Image subImage(int left, int top, int width, int height) const;

    /// Writes all pixels as packed rows, the top row first. Formats without alpha get the image as it looks on black.
    void copyPixels(void* destination, PixelFormat format) const;

    /// Empty on failure. JPEG has no alpha, so it gets the image as it looks on white.
    std::vector<std::uint8_t> encode(ImageFileType type) const;

    /// Draws into the current context, scaled to `rect` and upright whether the context is flipped or not. `from` is in
    /// the image's points with y up; an empty one stands for the whole image.
    void drawInRect(const Rect& rect, const Rect& from = {},
        CompositingOperation operation = CompositingOperation::SourceOver, double fraction = 1) const;

    const Data* data() const { return mData.get(); }
    /// How many images share these pixels, this one included.
    long sharers() const { return mData.use_count(); }
    /// For a cache that knows the pixels without keeping them.
    std::weak_ptr<const Data> weakData() const { return mData; }

    /// Identity, not a comparison of pixels.
    bool operator==(const Image&) const = default;

private:
    std::shared_ptr<const Data> mData;
    Size mSize;
};

} // namespace Tavon::Ardenix::Platform
