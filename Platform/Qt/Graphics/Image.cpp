/*
 * Makes images from raw memory or from drawing calls, and cuts, copies and draws them. The ways in
 * check the size first and end in fromQImage, which wraps the pixels in an Image::Data that copies
 * of the image share. Data holds the pixels at a ratio of 1 and fills two caches on demand, one
 * premultiplied and one of reduced sizes, while the size in points stays in the Image. Failures
 * give an empty Image, which the other methods accept.
 */
#include "Platform/Graphics/Image.h"

#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Graphics/ImageData.h"
#include "Platform/Qt/Graphics/PainterScope.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

/// The painter's coordinates have 16 bits.
constexpr int kMaximumSide = 32767;
/// The most pixels of a picture with straight alpha that is also kept premultiplied.
constexpr qsizetype kMostPixelsKeptPremultiplied = 1024 * 1024;
/// How many sizes of a picture averaged down are kept.
constexpr std::size_t kReducedSizesKept = 4;

/// Where the channels of a pixel lie in memory, and the Qt format that means the same.
struct PixelLayout {
    // The four offsets count bytes from the start of a pixel.
    int red;
    int green;
    int blue;
    int alpha;
    QImage::Format format;

    // Without alpha the fourth byte is ignored on reading and written as 255.
    bool hasAlpha() const { return format != QImage::Format_RGB32; }
};

/// In the order of PixelFormat.
constexpr PixelLayout kPixelLayouts[] = {
    {0, 1, 2, 3, QImage::Format_ARGB32},
    {0, 1, 2, 3, QImage::Format_RGB32},
    {1, 2, 3, 0, QImage::Format_ARGB32},
    {1, 2, 3, 0, QImage::Format_RGB32},
    {2, 1, 0, 3, QImage::Format_ARGB32},
    {2, 1, 0, 3, QImage::Format_RGB32},
    {1, 2, 3, 0, QImage::Format_ARGB32_Premultiplied},
};

// Builds the QRgb from single bytes, so the result does not depend on the machine's byte order.
// With offsets 2, 1, 0, 3 the bytes 10, 20, 30, 255 give red 30, green 20 and blue 10. In the
// premultiplied layout, a red of 180 under an alpha of 100 is cut to 100.
QRgb readPixel(const std::uint8_t* bytes, const PixelLayout& layout)
{
    const int alpha = layout.hasAlpha() ? bytes[layout.alpha] : 255;
    // The painter overflows on premultiplied channels that exceed their alpha.
    const int limit = layout.format == QImage::Format_ARGB32_Premultiplied ? alpha : 255;
    const auto channel = [&](int offset) { return std::min<int>(bytes[offset], limit); };
    return qRgba(channel(layout.red), channel(layout.green), channel(layout.blue), alpha);
}

void writePixel(std::uint8_t* bytes, const PixelLayout& layout, QRgb pixel)
{
    bytes[layout.red] = qRed(pixel);
    bytes[layout.green] = qGreen(pixel);
    bytes[layout.blue] = qBlue(pixel);
    bytes[layout.alpha] = layout.hasAlpha() ? qAlpha(pixel) : 255;
}

} // namespace

Image::Data::Data(QImage pixels, std::shared_ptr<const void> keeper)
    : mPixels(std::move(pixels))
    , mKeeper(std::move(keeper))
{
    // The pixels are measured in pixels from here on; a ratio left in place would count a second
    // time when toQImage or drawing scales by the image's size.
    mPixels.setDevicePixelRatio(1);
}

const QImage& Image::Data::premultiplied() const
{
    // The product is taken in qsizetype, since two ints could overflow. A picture of 1024 by 1024
    // is still kept converted, one of 1025 by 1024 with alpha is not; an opaque one is converted
    // at any size.
    const bool isLarge = qsizetype{mPixels.width()} * mPixels.height() > kMostPixelsKeptPremultiplied;
    if (mPixels.format() == QImage::Format_ARGB32_Premultiplied || (isLarge && mPixels.hasAlphaChannel()))
        return mPixels;
    if (mPremultiplied.isNull())
        mPremultiplied = mPixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return mPremultiplied;
}

// The reference points into mReduced, which a later call may reorder, shorten or reallocate, so
// use it before asking for another size.
const QImage& Image::Data::reduced(QSize size) const
{
    const auto kept = std::ranges::find(mReduced, size, &QImage::size);
    if (kept != mReduced.end()) {
        // Moves the match to the end, so the front stays the least recently used: with A, B, C, D
        // kept, asking for B leaves A, C, D, B, and A is the next to go.
        std::rotate(kept, kept + 1, mReduced.end());
        return mReduced.back();
    }
    if (mReduced.size() == kReducedSizesKept)
        mReduced.erase(mReduced.begin());
    // Averaging converts a picture with straight alpha first, for as long as it takes.
    QImage reduced = mPixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (reduced.format() != QImage::Format_ARGB32_Premultiplied)
        reduced.convertTo(QImage::Format_ARGB32_Premultiplied);
    return mReduced.emplace_back(std::move(reduced));
}

Image::Image(std::shared_ptr<const Data> data, Size size)
    : mData(std::move(data))
    , mSize(mData ? size : Size())
{
}

bool Image::isSaneSize(std::int64_t width, std::int64_t height)
{
    // The sides are tested before the product, which then cannot overflow 64 bits. The byte limit
    // still matters: 30000 by 30000 passes the side test but needs 3.6 billion bytes at four a
    // pixel, and is refused.
    return width > 0 && height > 0 && width <= kMaximumSide && height <= kMaximumSide
        && width * height * kBytesPerPixel <= INT_MAX;
}

Image Image::fromPixels(const void* pixels, int width, int height, std::size_t bytesPerRow, PixelFormat format)
{
    if (!pixels || !isSaneSize(width, height))
        return {};

    const PixelLayout& layout = kPixelLayouts[static_cast<int>(format)];
    QImage image(width, height, layout.format);
    // The bound is the image's own height, which is 0 if its memory could not be had; the loop is
    // then skipped and fromQImage answers an empty Image.
    for (int y = 0; y < image.height(); ++y) {
        // Rows are found by bytesPerRow, so the source may have padding after each one.
        const auto* source = static_cast<const std::uint8_t*>(pixels) + y * bytesPerRow;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += kBytesPerPixel)
            row[x] = readPixel(source, layout);
    }
    return fromQImage(std::move(image));
}

// Copies no pixels: they must stay in place and unchanged for as long as the owner is held. Rows
// lie end to end without padding, with the bytes in the order red, green, blue, alpha.
Image Image::sharingPixels(std::shared_ptr<const void> owner, const std::uint32_t* pixels, int width, int height)
{
    if (!pixels || !isSaneSize(width, height))
        return {};
    // The last image that shows the pixels, a copy that outlives this one too, lets the owner go.
    auto* kept = new std::shared_ptr<const void>(std::move(owner));
    const auto release = [](void* owner) { delete static_cast<std::shared_ptr<const void>*>(owner); };
    QImage image(reinterpret_cast<const uchar*>(pixels), width, height, qsizetype{width} * kBytesPerPixel,
        QImage::Format_RGBA8888, release, kept);
    return fromQImage(std::move(image));
}

Image Image::keeping(std::shared_ptr<const void> keeper) const
{
    if (!mData)
        return {};
    // The new Data shares the pixels but starts with empty caches and holds only the new keeper,
    // not the one before it.
    return {std::make_shared<const Data>(mData->pixels(), std::move(keeper)), mSize};
}

Image Image::draw(Size size, const std::function<void()>& drawing, double scale)
{
    // Rounded up so that a partly covered pixel is not lost: 10.3 points at scale 2 need 20.6
    // pixels and get 21.
    const Size pixels(std::ceil(size.width * scale), std::ceil(size.height * scale));
    if (pixels.isEmpty() || std::max(pixels.width, pixels.height) > kMaximumSide)
        return {};
    const QSize pixelSize = toQSizeF(pixels).toSize();
    if (!isSaneSize(pixelSize.width(), pixelSize.height()))
        return {};

    QImage surface(pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (surface.isNull())
        return {};
    surface.fill(Qt::transparent);
    surface.setDevicePixelRatio(scale);
    {
        // The block ends before the surface is moved: the scope goes first and restores the
        // painter, then the painter lets go of the surface.
        QPainter painter(&surface);
        const PainterScope scope(painter, size.height, PainterScope::Surface::Private);
        drawing();
    }
    // The ratio alone would make 21 pixels at scale 2 into 10.5 points, so the size asked for is
    // put back.
    return fromQImage(std::move(surface)).withSize(size);
}

int Image::pixelsWide() const
{
    return mData ? mData->pixels().width() : 0;
}

int Image::pixelsHigh() const
{
    return mData ? mData->pixels().height() : 0;
}

Image Image::subImage(int left, int top, int width, int height) const
{
    // Counted in pixels from the top left and cut to the picture. An empty image has no pixels, so
    // the part is empty too and mData is not touched below.
    const Rect part = Rect(left, top, width, height).intersected(Rect(0, 0, pixelsWide(), pixelsHigh()));
    return part.isEmpty() ? Image() : fromQImage(mData->pixels().copy(toQRectF(part).toRect()));
}

// The destination must hold pixelsWide times pixelsHigh pixels, as rows are written with no gap
// between them. An empty image leaves it untouched.
void Image::copyPixels(void* destination, PixelFormat format) const
{
    if (!mData)
        return;

    const PixelLayout& layout = kPixelLayouts[static_cast<int>(format)];
    const bool isStraight = layout.format == QImage::Format_ARGB32;
    const QImage image = isStraight ? mData->pixels().convertToFormat(layout.format) : mData->premultiplied();
    auto* bytes = static_cast<std::uint8_t*>(destination);
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        for (const QRgb pixel : row) {
            writePixel(bytes, layout, pixel);
            bytes += kBytesPerPixel;
        }
    }
}

void Image::drawInRect(const Rect& rect, const Rect& from, CompositingOperation operation, double fraction) const
{
    Context::current().drawImage(*this, rect, from, operation, fraction);
}

} // namespace Tavon::Ardenix::Platform
