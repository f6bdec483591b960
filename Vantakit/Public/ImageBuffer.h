// The framework's own pixel image: width by height 32-bit pixels, row after row from the top. A value: copies, and
// the images made of it, share its pixels until one of them is changed, which then gets its own; every array is
// announced to the host just before it is allocated. The pixels of a file are those of every buffer that loads it, and
// what a buffer makes of them by a step that another made before of the same pixels is that one's.
//
// Pixels are kept in the buffer form: the bytes red, green, blue and straight (never premultiplied) alpha, which read
// as 0xAABBGGRR. The direct form 0xAARRGGBB and the pixel form 0xTTRRGGBB are those of Utility::Color.
//
// When an allocation fails the buffer keeps the size it was meant to have, but has no pixels.
#pragma once

#include "Vantakit/Public/PixelBuffer.h"
#include "Vantakit/Public/Rect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Platform {
class Image;
}

namespace Tavon::Ardenix::Utility {

struct PixelBlock;

class ImageBuffer {
public:
    ImageBuffer() = default;
    /// Copying and assigning both start the lock count at 0.
    ImageBuffer(const ImageBuffer& source);
    ImageBuffer& operator=(const ImageBuffer& source);

    std::unique_ptr<ImageBuffer> clone() const;
    void swap(ImageBuffer& other) noexcept;
    void releaseMemory();

    /// Only a counter, by which an owner can tell that somebody is drawing on the buffer. It blocks nothing.
    void lock() { ++mLockCount; }
    void unlock() { --mLockCount; }
    bool locked() const { return mLockCount > 0; }

    std::size_t getWidth() const { return mWidth; }
    std::size_t getHeight() const { return mHeight; }
    /// Null when the buffer has no pixels. Valid until the buffer changes.
    const std::uint32_t* getPixels() const;
    /// 0 outside the image.
    std::uint32_t getSinglePixel(std::size_t x, std::size_t y) const;
    PixelBuffer accessPixels() { return PixelBuffer(this); }

    // Loading. A load that fails leaves no old image behind.

    /// Opaque white.
    void makeBlankPicture(std::size_t width, std::size_t height);
    void makeSolidPicture(std::size_t width, std::size_t height, std::uint32_t value);
    /// A PNG or JPEG file, whatever its name, or the first of the widest images in a folder.
    bool fromFile(const TVXStringUTF8& path);
    /// No data at all gives one white pixel.
    void fromJpegEncodedBuffer(const void* data, std::size_t size);
    /// A null image changes nothing.
    bool fromCGImage(const Platform::Image& image);
    /// From values in the direct form. The mask, in buffer form, is ORed into each pixel.
    void fromRawPixels(std::size_t width, std::size_t height, const std::uint32_t* values, std::uint32_t mask);
    /// The same in place: unless the size is empty, the buffer takes over the array, which must come from new[].
    void grabRawPixels(std::size_t width, std::size_t height, std::uint32_t* values, std::uint32_t mask);
    /// From values in the pixel form, composited over white.
    void fromRawPixelsInvertedAlpha(std::size_t width, std::size_t height, const std::uint32_t* values);

    // Saving and converting. A save that fails leaves its destination as it was.

    /// An image of the pixels as they are now; null when there are none.
    Platform::Image createCGImage() const;
    /// Exactly "image/jpeg" selects JPEG, any other type PNG.
    bool saveToFile(const std::wstring& mimeType, const TVXStringUTF8& path) const;
    bool saveToBuffer(const std::wstring& mimeType, std::vector<std::uint8_t>& bytes) const;
    bool saveToPNG(const TVXStringUTF8& path) const;
    bool saveToPNG(std::vector<std::uint8_t>& bytes) const;
    bool saveToJPG(const TVXStringUTF8& path) const;
    bool saveToJPG(std::vector<std::uint8_t>& bytes) const;
    /// A copy in the direct form.
    std::shared_ptr<std::uint32_t[]> getARGBPixels() const;
    /// A copy in the direct form, centred on white; of a larger image, its top-left part.
    bool dumpPixels(std::uint32_t* destination, std::size_t width, std::size_t height) const;

    /// Announces the count and allocates at least so many bytes with new[]. Null on failure.
    static std::uint32_t* malloc_checked(std::size_t byteCount);

    // Effects, in place. Another image is paired with this one by position, as far as both reach.

    /// Lightens towards 0x..RRGGBB. With `convert`, the lightness is then inverted through the host's colour services.
    void makeColorized(std::uint32_t color, bool convert);
    /// Lays the tint image over this one.
    void makeColorized(const ImageBuffer* tint);
    /// Lays this image over the background. Where both show, the result is opaque.
    void mergeImages(const ImageBuffer* background);
    void desaturate();
    void desaturate(std::uint8_t alpha);
    /// Composites over white.
    void dropTransparency();
    /// Puts a colour in the direct form behind the mostly transparent region around the centre, or around `start`.
    void fillBackground(std::uint32_t color);
    void floodFill(const Point& start, std::uint32_t color);

    /// Keeps the centred part. The buffer never grows.
    void crop(std::size_t newWidth, std::size_t newHeight);

    // Rotation. Angles are in radians, clockwise as seen. Turn points first: rotate() changes the centre.

    /// The canvas becomes one pixel wider and taller than getRotatedSize().
    bool rotate(float angle);
    void getRotatedSize(float angle, Size& size) const;
    void rotatePointByImageCenter(float angle, Point& point) const;
    void rotatePointByImageCenterAdjustedForSizeChange(float angle, Point& point) const;

    // Mixing two pixels that have their alpha in the top byte.

    /// From `a` at weight 0 to `b` at 65535. The top byte of the result is 0.
    static std::uint32_t mixColors(std::uint32_t a, std::uint32_t b, std::uint16_t weight);
    static std::uint32_t alphaBlendSrcOverDest(std::uint32_t destination, std::uint32_t source, std::uint8_t opacity);
    /// The result is opaque.
    static std::uint32_t alphaMergeDestOverSrc(std::uint32_t destination, std::uint32_t source);

private:
    friend class PixelBuffer;

    bool hasPixels() const;
    std::span<const std::uint32_t> pixels() const;
    std::span<const std::uint32_t> row(std::size_t y) const { return pixels().subspan(y * mWidth, mWidth); }
    /// The pixels to change, held by this buffer alone from now on. Empty, and the buffer without pixels, when they
    /// cannot be: no memory, or no room left among the images.
    std::span<std::uint32_t> writablePixels();
    /// Changes the pixels by a step that `step` names with all it depends on, or takes what the same step made of the
    /// same pixels before. A step that `repeats` changes nothing when made twice; what a step that is not `kept` made
    /// is found only while something shows it.
    void derive(const std::string& step, const std::function<void(std::span<std::uint32_t>)>& change,
        bool repeats = false, bool kept = true);
    /// The key that a step on another buffer's pixels gives; empty when they are not known.
    static std::string keyOf(const ImageBuffer* other);

    /// Replaces the pixels with uninitialised ones, and answers whether there are any.
    bool allocate(std::size_t width, std::size_t height);
    /// Replaces the pixels with new ones counted as those of `source` are, copied when `copy` is set.
    bool allocateLike(const PixelBlock& source, std::size_t width, std::size_t height, bool copy);
    void combineWith(const ImageBuffer* other, std::uint32_t (*combine)(std::uint32_t own, std::uint32_t other),
        const std::string& step);

    std::size_t mWidth = 0;
    std::size_t mHeight = 0;
    std::shared_ptr<PixelBlock> mBlock;
    /// The image of the pixels, while they do not change, so that drawing again finds what it averaged before.
    mutable std::shared_ptr<const void> mShown;
    int mLockCount = 0;
};

} // namespace Tavon::Ardenix::Utility
