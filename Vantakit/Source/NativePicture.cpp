/*
 * Loads, crops, recolours, overlays, encodes and compares pictures held as a platform image.
 * Beside the image a picture may carry a key, under which derived effects are looked up and
 * shared, a list of variants in other sizes, and a raw bitmap that is made on first use. Once a
 * picture is constructed, its image changes only through setImage, which keeps key and raw bitmap
 * in step with it. Failed loads and crops give a null pointer, while the effect methods give a
 * picture that may be empty.
 */
#include "Vantakit/Public/NativePicture.h"

#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/ImageEffects.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Source/ImageFiles.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Tavon::Ardenix::Utility {

using Platform::Image;
using Platform::kBytesPerPixel;
using Platform::PixelFormat;

namespace {

std::unique_ptr<NativePicture> pictureOrNull(Image image)
{
    return image ? std::make_unique<NativePicture>(std::move(image)) : nullptr;
}

bool holdsPixels(std::size_t byteCount, int width, int height, int rowPixels)
{
    // The last row needs only its visible pixels, not a full stride: width 3, height 2 and
    // rowPixels 4 need 4 + 3 = 7 pixels. The 64-bit product keeps large sizes from overflowing.
    // The caller has already made sure that both dimensions are positive.
    const std::int64_t pixelsNeeded = std::int64_t{height - 1} * rowPixels + width;
    return rowPixels >= width && static_cast<std::int64_t>(byteCount / kBytesPerPixel) >= pixelsNeeded;
}

std::vector<std::uint8_t> withFourthBytesInverted(std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint8_t> result(bytes.begin(), bytes.end());
    // Starts at the last byte of the first pixel and steps by whole pixels, so the other bytes
    // stay as they are. The caller's data is const, hence the copy.
    for (std::size_t index = kBytesPerPixel - 1; index < result.size(); index += kBytesPerPixel)
        result[index] = 255 - result[index];
    return result;
}

} // namespace

// A null source gives an empty picture. Variants are not taken over here; Clone adds them. The raw
// bitmap is left out too and is made again when needed.
NativePicture::NativePicture(const NativePicture* source)
    : mImage(source ? source->mImage : Image())
    , mKey(source ? source->mKey : std::string())
{
}

NativePicture::NativePicture(Image image)
    : mImage(std::move(image))
{
}

NativePicture& NativePicture::operator=(const NativePicture& other)
{
    // Assigning a picture to itself would only throw away its raw bitmap.
    if (this != &other)
        setImage(other.mImage, other.mKey);
    return *this;
}

std::unique_ptr<NativePicture> NativePicture::Clone() const
{
    auto clone = std::make_unique<NativePicture>(this);
    clone->mVariants = mVariants;
    return clone;
}

// The resolution and byWidth matter only for a folder, where they choose among the variants. A
// single file is loaded at the size it has.
std::unique_ptr<NativePicture> NativePicture::Load(const TVXStringUTF8& path, int resolution, bool byWidth)
{
    if (path.IsDirectory())
        return loadFolder(path, resolution, byWidth);
    KnownImage file = loadKnownImageFile(path);
    if (!file.image)
        return nullptr;
    auto picture = std::make_unique<NativePicture>();
    picture->setImage(std::move(file.image), std::move(file.key));
    return picture;
}

std::unique_ptr<NativePicture> NativePicture::loadFolder(const TVXStringUTF8& folder, int resolution, bool byWidth)
{
    auto picture = std::make_unique<NativePicture>();
    std::vector<PictureReference>& variants = picture->mVariants;
    for (const FolderImage& image : *imagesInFolder(folder))
        variants.push_back({image.width, image.height, image.path});
    if (variants.empty())
        return nullptr;
    // SetResolution takes the first variant that matches and the default below takes the last, so
    // both depend on this order. Variants that compare equal stay in the order in which the folder
    // listed them.
    std::stable_sort(variants.begin(), variants.end());

    if (resolution > 0)
        picture->SetResolution(resolution, byWidth);
    else
        picture->SetResolution(variants.back().width, true);
    // The picture is still empty if no variant met the requested resolution or the chosen file did
    // not load.
    return picture->Valid() ? std::move(picture) : nullptr;
}

std::unique_ptr<NativePicture> NativePicture::Load(
    const void* bytes, int size, int width, int height, int rowPixels, bool hasAlpha, bool invertAlpha, bool alphaLast)
{
    using Platform::ImageFileType;

    if (!bytes || size <= 0)
        return nullptr;
    const std::span data(static_cast<const std::uint8_t*>(bytes), size);
    // Without a positive width and height the bytes are taken as an encoded file; with them, as
    // raw pixels.
    if (width <= 0 || height <= 0)
        return pictureOrNull(Image::decode(data, {ImageFileType::JPEG, ImageFileType::PNG}));
    if (!holdsPixels(data.size(), width, height, rowPixels))
        return nullptr;

    // The stride arrives in pixels and is turned into bytes here, widened first so that the
    // product is not computed in int.
    const auto load = [&](std::span<const std::uint8_t> pixels, PixelFormat format) {
        const std::size_t bytesPerRow = static_cast<std::size_t>(rowPixels) * kBytesPerPixel;
        return pictureOrNull(Image::fromPixels(pixels.data(), width, height, bytesPerRow, format));
    };
    // Without alpha the fourth byte is ignored through an X format. With alpha, alphaLast is
    // tested before invertAlpha, so inversion applies only to BGRA data.
    if (!hasAlpha)
        return load(data, alphaLast ? PixelFormat::RGBX : PixelFormat::BGRX);
    if (alphaLast)
        return load(data, PixelFormat::RGBA);
    return invertAlpha ? load(withFourthBytesInverted(data), PixelFormat::BGRA) : load(data, PixelFormat::BGRA);
}

std::unique_ptr<NativePicture> NativePicture::LoadThumbnail(
    const void* bytes, int size, int width, int height, int rowPixels)
{
    return Load(bytes, size, width, height, rowPixels, /*hasAlpha=*/false, /*invertAlpha=*/false, /*alphaLast=*/true);
}

std::unique_ptr<NativePicture> NativePicture::Crop(
    const NativePicture* source, int top, int left, int width, int height)
{
    if (!source)
        return nullptr;
    // The offsets keep just their low 16 bits, read as signed: 65535 becomes -1.
    return pictureOrNull(
        source->mImage.subImage(static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), width, height));
}

std::unique_ptr<NativePicture> NativePicture::Crop(const NativePicture* source, int width, int height)
{
    if (!source || width <= 0 || height <= 0)
        return nullptr;
    // Centres the cut: 40 out of a width of 100 starts at 30. A size beyond the source's starts at
    // 0 instead of a negative offset.
    const int top = std::max(source->getHeight() - height, 0) / 2;
    const int left = std::max(source->getWidth() - width, 0) / 2;
    return Crop(source, top, left, width, height);
}

int NativePicture::SetResolution(int resolution, bool byWidth)
{
    const auto chosen = std::ranges::find_if(mVariants, [&](const PictureReference& variant) {
        return byWidth ? variant.width >= resolution : variant.height > resolution;
    });
    // Nothing is reloaded when the chosen variant has the current width. Without a match the
    // present image stays, and the size returned is that of whatever image is held afterwards.
    if (chosen != mVariants.end() && chosen->width != getWidth()) {
        KnownImage file = loadKnownImageFile(chosen->path);
        setImage(std::move(file.image), std::move(file.key));
    }
    return byWidth ? getWidth() : getHeight();
}

// Makes an effect picture or reuses one made earlier under the same key. The step must therefore
// spell out every parameter that changes the result, or different results would share one image.
std::unique_ptr<NativePicture> NativePicture::derived(
    const std::string& step, const std::function<Platform::Image()>& make) const
{
    auto picture = std::make_unique<NativePicture>();
    // A picture without a key cannot be looked up, so its effects are made afresh on each call and
    // get no key either.
    if (mKey.empty()) {
        picture->setImage(make());
        return picture;
    }
    // Steps chain: a source key "a" gives "a | hover glow", and an effect on that result appends
    // its own step.
    std::string key = mKey + " | " + step;
    Image image = knownImage(key);
    // What is made of a picture is no smaller than the picture: what would not fit is not made.
    const auto bytes = static_cast<std::size_t>(mImage.pixelsWide()) * mImage.pixelsHigh() * Platform::kBytesPerPixel;
    // The effect runs only when no known image exists and there is room for one. Otherwise the
    // caller receives an empty picture, not null.
    if (!image && hasRoomFor(bytes, key))
        image = makeKnown(make(), key);
    if (image)
        picture->setImage(std::move(image), std::move(key));
    return picture;
}

std::unique_ptr<NativePicture> NativePicture::getHoverGlow() const
{
    return derived("hover glow", [&] { return CreateHoverGlowEffect(mImage); });
}

std::unique_ptr<NativePicture> NativePicture::getSelectedGlow() const
{
    return derived("selected glow", [&] { return CreateSelectedGlowEffect(mImage); });
}

std::unique_ptr<NativePicture> NativePicture::getDisabled(float amount) const
{
    // The float's bit pattern keeps nearly equal amounts apart, which six printed decimals might
    // not. An amount of 0.5 gives "faded to 1056964608".
    const std::string exactly = std::to_string(std::bit_cast<std::uint32_t>(amount));
    return derived("faded to " + exactly, [&] { return CreateDisabledEffect(mImage, amount); });
}

std::unique_ptr<NativePicture> NativePicture::getColorized(unsigned int color) const
{
    const Color tint = Color::FromValue(color);
    // The top byte stays out of the key, so 0x80FF0000 and 0x00FF0000 both give "tinted 16711680".
    return derived("tinted " + std::to_string(color & 0xFFFFFF), [&] {
        return CreateColorizeImage(util::scaleByte2Float(tint.Red()), util::scaleByte2Float(tint.Green()),
            util::scaleByte2Float(tint.Blue()), mImage);
    });
}

void NativePicture::ApplyOverlay(const NativePicture* overlay, float scale, float opacity)
{
    if (!overlay || !overlay->Valid())
        return;

    const Platform::Rect bounds(0, 0, getWidth(), getHeight());
    const double drawnWidth = bounds.width() * scale;
    // The scale refers to this picture's width, and the height follows the overlay's proportions:
    // at scale 0.5 on a width of 200, a 50 by 25 overlay is drawn 100 by 50.
    const Platform::Rect area = bounds.centered({drawnWidth, drawnWidth * overlay->getHeight() / overlay->getWidth()});
    Platform::Bitmap surface = CreateBitmapContext(getWidth(), getHeight());
    surface.draw([&] {
        mImage.drawInRect(bounds);
        overlay->mImage.drawInRect(area, {}, Platform::CompositingOperation::SourceOver, opacity);
    });
    // No key is passed on. Under the old one, later effects would find images made without the
    // overlay.
    setImage(surface.image());
}

bool NativePicture::SaveToBuffer(const std::wstring& mimeType, std::vector<std::uint8_t>& bytes) const
{
    return encodeImage(mImage, mimeType, bytes);
}

bool NativePicture::SaveToJPG(std::vector<std::uint8_t>& bytes) const
{
    return SaveToBuffer(kMimeTypeJPEG, bytes);
}

void NativePicture::createRawBitmapData() const
{
    // An existing bitmap is reused and only its pixels are copied again. If none can be made,
    // mRawBitmap stays empty, and callers test for that.
    if (int byteCount = 0; !mRawBitmap)
        mRawBitmap = CreateARGBBitmapContext(mImage, byteCount);
    if (mRawBitmap)
        mImage.copyPixels(mRawBitmap.bitmapData(), mRawBitmap.format());
}

const Platform::Bitmap& NativePicture::rawBitmap() const
{
    if (!mRawBitmap)
        createRawBitmapData();
    return mRawBitmap;
}

int NativePicture::getRawBitmapSize() const
{
    return static_cast<int>(rawBitmap().bytes().size());
}

// The pointer refers to memory of this picture's bitmap, which setImage lets go, so fetch it again
// after the image changes.
const std::uint8_t* NativePicture::getRawBitmap() const
{
    return rawBitmap() ? mRawBitmap.bitmapData() : nullptr;
}

std::uint32_t NativePicture::getSinglePixel(std::size_t x, std::size_t y) const
{
    std::uint32_t pixel = 0;
    // Bounds are checked first, so a position outside the picture does not cause a bitmap to be
    // made. Such a position yields 0, as does a fully transparent black pixel.
    if (x < static_cast<std::size_t>(getWidth()) && y < static_cast<std::size_t>(getHeight()) && rawBitmap())
        std::memcpy(&pixel, mRawBitmap.pixelAt(static_cast<int>(x), static_cast<int>(y)), sizeof pixel);
    return pixel;
}

bool NativePicture::operator!=(const NativePicture& other) const
{
    if (this == &other)
        return false;
    // Sizes are compared first, which spares making bitmaps for pictures that differ anyway. A
    // picture without a raw bitmap differs from every picture but itself.
    return getWidth() != other.getWidth() || getHeight() != other.getHeight() || !rawBitmap()
        || rawBitmap() != other.rawBitmap();
}

void NativePicture::DisposeNativeBitmap()
{
    setImage({});
}

void NativePicture::setImage(Image image, std::string key)
{
    mImage = std::move(image);
    // An empty image never keeps a key. The raw bitmap is dropped because it shows the previous
    // image.
    mKey = mImage ? std::move(key) : std::string();
    mRawBitmap = {};
}

} // namespace Tavon::Ardenix::Utility
