#include "Vantakit/Public/ImageBuffer.h"

#include "Platform/Foundation/File.h"
#include "Platform/Graphics/Image.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Source/ImageFiles.h"
#include "Vantakit/Source/PixelMath.h"

#include <algorithm>
#include <bit>
#include <new>
#include <optional>

namespace Tavon::Ardenix::Utility {

using namespace PixelMath;
using Platform::Image;
using Platform::PixelFormat;

static_assert(std::endian::native == std::endian::little, "The buffer form is both the bytes RGBA and 0xAABBGGRR.");

namespace {

constexpr std::size_t kPixelSize = sizeof(std::uint32_t);
constexpr std::size_t kMostPixels = PTRDIFF_MAX / kPixelSize - 1;

void announceAllocation(std::size_t byteCount)
{
    if (IAppServices* services = _AppServices())
        services->willAllocate(byteCount);
}

bool isAddressable(std::size_t width, std::size_t height)
{
    return height == 0 || width <= kMostPixels / height;
}

std::optional<TVXStringUTF8> widestImageIn(const TVXStringUTF8& folder)
{
    std::optional<TVXStringUTF8> widest;
    int widestWidth = 0;
    for (const FolderImage& image : *imagesInFolder(folder)) {
        if (image.width > widestWidth) {
            widest = image.path;
            widestWidth = image.width;
        }
    }
    return widest;
}

} // namespace

ImageBuffer::ImageBuffer(const ImageBuffer& source)
    : mWidth(source.mWidth)
    , mHeight(source.mHeight)
{
    if (!source.hasPixels())
        return;
    // What draws on the source goes on changing its pixels, which a copy must not see.
    if (source.locked()) {
        allocateLike(*source.mBlock, mWidth, mHeight, true);
    } else {
        mBlock = source.mBlock;
        mShown = source.mShown;
    }
}

ImageBuffer& ImageBuffer::operator=(const ImageBuffer& source)
{
    ImageBuffer(source).swap(*this);
    return *this;
}

std::unique_ptr<ImageBuffer> ImageBuffer::clone() const
{
    return std::make_unique<ImageBuffer>(*this);
}

void ImageBuffer::swap(ImageBuffer& other) noexcept
{
    std::swap(mWidth, other.mWidth);
    std::swap(mHeight, other.mHeight);
    std::swap(mBlock, other.mBlock);
    std::swap(mShown, other.mShown);
    std::swap(mLockCount, other.mLockCount);
}

void ImageBuffer::releaseMemory()
{
    mWidth = 0;
    mHeight = 0;
    mBlock.reset();
    mShown.reset();
}

std::uint32_t* ImageBuffer::malloc_checked(std::size_t byteCount)
{
    announceAllocation(byteCount);
    const std::size_t count = byteCount / kPixelSize + (byteCount % kPixelSize != 0);
    return count <= kMostPixels ? new (std::nothrow) std::uint32_t[count] : nullptr;
}

bool ImageBuffer::hasPixels() const
{
    return mBlock && mBlock->pixels;
}

const std::uint32_t* ImageBuffer::getPixels() const
{
    return hasPixels() ? mBlock->pixels.get() : nullptr;
}

std::span<const std::uint32_t> ImageBuffer::pixels() const
{
    return {getPixels(), hasPixels() ? mWidth * mHeight : 0};
}

std::span<std::uint32_t> ImageBuffer::writablePixels()
{
    mShown.reset();
    if (!hasPixels())
        return {};
    // Pixels that only the store keeps besides are taken from it rather than copied.
    if (mBlock.use_count() == 2)
        takeFromStore(mBlock);
    if (mBlock.use_count() > 1) {
        const std::shared_ptr<PixelBlock> shared = mBlock;
        if (!allocateLike(*shared, mWidth, mHeight, true))
            return {};
    } else if (!mBlock->key.empty()) {
        makeUnknown(*mBlock);
    }
    return {mBlock->pixels.get(), mWidth * mHeight};
}

std::string ImageBuffer::keyOf(const ImageBuffer* other)
{
    return other && other->hasPixels() ? other->mBlock->key : std::string();
}

void ImageBuffer::derive(
    const std::string& step, const std::function<void(std::span<std::uint32_t>)>& change, bool repeats, bool kept)
{
    if (!hasPixels())
        return;
    const std::string separator = " | ";
    const std::string& own = mBlock->key;
    if (repeats && own.ends_with(separator + step))
        return;
    std::string key = own.empty() ? std::string() : own + separator + step;
    if (!key.empty()) {
        if (std::shared_ptr<PixelBlock> known = knownPixels(key)) {
            mShown.reset();
            mBlock = std::move(known);
            return;
        }
    }
    const std::span<std::uint32_t> changed = writablePixels();
    if (changed.empty())
        return;
    change(changed);
    if (!key.empty()) {
        mBlock->key = std::move(key);
        makeKnown(mBlock, kept);
    }
}

bool ImageBuffer::allocate(std::size_t width, std::size_t height)
{
    releaseMemory();
    if (width == 0 || height == 0)
        return false;
    mWidth = width;
    mHeight = height;
    if (isAddressable(width, height))
        mBlock = newPixelBlock(width, height);
    return hasPixels();
}

bool ImageBuffer::allocateLike(const PixelBlock& source, std::size_t width, std::size_t height, bool copy)
{
    mShown.reset();
    mWidth = width;
    mHeight = height;
    std::shared_ptr<PixelBlock> block = isAddressable(width, height) ? newPixelBlock(width, height, &source) : nullptr;
    if (block && copy)
        std::copy_n(source.pixels.get(), width * height, block->pixels.get());
    mBlock = std::move(block);
    return hasPixels();
}

std::uint32_t ImageBuffer::getSinglePixel(std::size_t x, std::size_t y) const
{
    return hasPixels() && x < mWidth && y < mHeight ? row(y)[x] : 0;
}

void ImageBuffer::makeBlankPicture(std::size_t width, std::size_t height)
{
    makeSolidPicture(width, height, kOpaqueWhite);
}

void ImageBuffer::makeSolidPicture(std::size_t width, std::size_t height, std::uint32_t value)
{
    if (allocate(width, height))
        std::ranges::fill(writablePixels(), value);
}

bool ImageBuffer::fromFile(const TVXStringUTF8& path)
{
    releaseMemory();
    const std::optional<TVXStringUTF8> file = path.IsDirectory() ? widestImageIn(path) : path;
    std::shared_ptr<PixelBlock> pixels = file ? loadPixelsOfFile(*file) : nullptr;
    if (!pixels)
        return false;
    mWidth = pixels->width;
    mHeight = pixels->height;
    mBlock = std::move(pixels);
    return true;
}

void ImageBuffer::fromJpegEncodedBuffer(const void* data, std::size_t size)
{
    releaseMemory();
    if (data)
        fromCGImage(Image::decode({static_cast<const std::uint8_t*>(data), size}, {Platform::ImageFileType::JPEG}));
    else if (size == 0)
        makeBlankPicture(1, 1);
}

bool ImageBuffer::fromCGImage(const Image& image)
{
    if (!image || !allocate(image.pixelsWide(), image.pixelsHigh()))
        return false;
    image.copyPixels(writablePixels().data(), PixelFormat::RGBA);
    return true;
}

void ImageBuffer::fromRawPixels(std::size_t width, std::size_t height, const std::uint32_t* values, std::uint32_t mask)
{
    if (!allocate(values ? width : 0, height))
        return;
    for (std::uint32_t& pixel : writablePixels())
        pixel = swapRedAndBlue(*values++) | mask;
}

void ImageBuffer::grabRawPixels(std::size_t width, std::size_t height, std::uint32_t* values, std::uint32_t mask)
{
    releaseMemory();
    if (!values || width == 0 || height == 0)
        return;
    mWidth = width;
    mHeight = height;
    mBlock = std::make_shared<PixelBlock>(std::unique_ptr<std::uint32_t[]>(values), width, height);
    for (std::uint32_t& pixel : writablePixels())
        pixel = swapRedAndBlue(pixel) | mask;
}

void ImageBuffer::fromRawPixelsInvertedAlpha(std::size_t width, std::size_t height, const std::uint32_t* values)
{
    fromRawPixels(width, height, values, 0);
    for (std::uint32_t& pixel : writablePixels()) {
        const int alpha = 255 - alphaOf(pixel);
        pixel = kOpaque | combineChannels(pixel, kOpaqueWhite, [alpha](int own, int white) {
            return (own * alpha + white * (255 - alpha)) / 255;
        });
    }
}

Image ImageBuffer::createCGImage() const
{
    if (!hasPixels() || !Image::isSaneSize(static_cast<std::int64_t>(mWidth), static_cast<std::int64_t>(mHeight)))
        return {};
    // What draws on the buffer goes on changing its pixels: the image shows them as they are now.
    if (locked()) {
        announceAllocation(pixels().size_bytes());
        return Image::fromPixels(
            getPixels(), static_cast<int>(mWidth), static_cast<int>(mHeight), mWidth * kPixelSize, PixelFormat::RGBA);
    }
    if (!mShown)
        mShown = std::make_shared<const Image>(imageShowing(mBlock));
    return *static_cast<const Image*>(mShown.get());
}

bool ImageBuffer::saveToFile(const std::wstring& mimeType, const TVXStringUTF8& path) const
{
    std::vector<std::uint8_t> bytes;
    return saveToBuffer(mimeType, bytes)
        && Platform::replaceFile(path.GetUTF8(), {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool ImageBuffer::saveToBuffer(const std::wstring& mimeType, std::vector<std::uint8_t>& bytes) const
{
    return encodeImage(createCGImage(), mimeType, bytes);
}

bool ImageBuffer::saveToPNG(const TVXStringUTF8& path) const
{
    return saveToFile(kMimeTypePNG, path);
}

bool ImageBuffer::saveToPNG(std::vector<std::uint8_t>& bytes) const
{
    return saveToBuffer(kMimeTypePNG, bytes);
}

bool ImageBuffer::saveToJPG(const TVXStringUTF8& path) const
{
    return saveToFile(kMimeTypeJPEG, path);
}

bool ImageBuffer::saveToJPG(std::vector<std::uint8_t>& bytes) const
{
    return saveToBuffer(kMimeTypeJPEG, bytes);
}

std::shared_ptr<std::uint32_t[]> ImageBuffer::getARGBPixels() const
{
    if (!isAddressable(mWidth, mHeight))
        throw std::bad_array_new_length();
    auto values = std::make_shared<std::uint32_t[]>(mWidth * mHeight, kOpaqueWhite);
    std::ranges::transform(pixels(), values.get(), swapRedAndBlue);
    return values;
}

bool ImageBuffer::dumpPixels(std::uint32_t* destination, std::size_t width, std::size_t height) const
{
    if (!hasPixels() || !destination)
        return false;
    std::fill_n(destination, width * height, kOpaqueWhite);

    const std::size_t columns = std::min(mWidth, width);
    const std::size_t rows = std::min(mHeight, height);
    std::uint32_t* corner = destination + (height - rows) / 2 * width + (width - columns) / 2;
    for (std::size_t y = 0; y < rows; ++y)
        std::ranges::transform(row(y).first(columns), corner + y * width, swapRedAndBlue);
    return true;
}

} // namespace Tavon::Ardenix::Utility
