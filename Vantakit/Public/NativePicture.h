// An image to show, with the effects that buttons need. One that was loaded from a folder knows all the folder's
// images by size and shows the one that suits the resolution asked for.
//
// The caller owns every picture that it is given, and derived pictures are independent of their source. A picture of a
// file shares the file's pixels with every other, and what an effect makes of them with every picture that asks for
// the same effect.
#pragma once

#include "Platform/Graphics/Bitmap.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Utility {

class NativePicture {
public:
    /// One of a folder's images.
    struct PictureReference {
        int width;
        int height;
        TVXStringUTF8 path;

        bool operator<(const PictureReference& other) const { return width < other.width; }
    };

    NativePicture() = default;
    /// Takes the image alone, without the variants. The source may be null.
    explicit NativePicture(const NativePicture* source);
    explicit NativePicture(Platform::Image image);
    NativePicture(const NativePicture&) = delete;
    /// Takes the other's image and keeps its own variants.
    NativePicture& operator=(const NativePicture& other);
    virtual ~NativePicture() = default;

    /// A copy with the variants.
    std::unique_ptr<NativePicture> Clone() const;

    /// A PNG or JPEG file, or a folder of variants, of which a resolution of 0 or less shows the widest. Null when
    /// nothing loads or no variant suits.
    static std::unique_ptr<NativePicture> Load(const TVXStringUTF8& path, int resolution, bool byWidth);

    /// With a positive width and height the bytes are rows of `rowPixels` pixels: red, green, blue and alpha with
    /// `alphaLast`, otherwise values 0xAARRGGBB whose top byte `invertAlpha` takes for 255 minus alpha. Without, they
    /// are JPEG or PNG data. Null when they do not hold what is claimed.
    static std::unique_ptr<NativePicture> Load(const void* bytes, int size, int width, int height, int rowPixels,
        bool hasAlpha, bool invertAlpha, bool alphaLast);
    /// The same for pixels of red, green, blue and an unused byte.
    static std::unique_ptr<NativePicture> LoadThumbnail(
        const void* bytes, int size, int width, int height, int rowPixels);

    /// The part of the rectangle that lies inside the source; null when none does.
    static std::unique_ptr<NativePicture> Crop(const NativePicture* source, int top, int left, int width, int height);
    /// The centred part.
    static std::unique_ptr<NativePicture> Crop(const NativePicture* source, int width, int height);

    /// Shows the narrowest variant at least `resolution` wide or, without `byWidth`, more than `resolution` high, if
    /// there is one. Answers the width or height now shown.
    int SetResolution(int resolution, bool byWidth);

    bool Valid() const { return !mImage.isNull(); }
    int getWidth() const { return mImage.pixelsWide(); }
    int getHeight() const { return mImage.pixelsHigh(); }
    const Platform::Image& GetPicture() const { return mImage; }

    /// Never null: an effect that fails gives a picture without an image. A glow comes without the picture itself.
    std::unique_ptr<NativePicture> getHoverGlow() const;
    std::unique_ptr<NativePicture> getSelectedGlow() const;
    std::unique_ptr<NativePicture> getDisabled(float amount) const;
    /// Adds 0x..RRGGBB to every pixel.
    std::unique_ptr<NativePicture> getColorized(unsigned int color) const;

    /// Draws the overlay centred on this picture, in its own proportions and `scale` times this picture's width.
    void ApplyOverlay(const NativePicture* overlay, float scale, float opacity);

    /// Exactly "image/jpeg" selects JPEG, any other type PNG. A failure leaves `bytes` alone.
    bool SaveToBuffer(const std::wstring& mimeType, std::vector<std::uint8_t>& bytes) const;
    bool SaveToJPG(std::vector<std::uint8_t>& bytes) const;

    // The raw bitmap is the image as it looks on black, as bytes red, green, blue and 255. It is made when first
    // needed and lasts until the image is replaced.

    void createRawBitmapData() const;
    /// In bytes; 0 without an image.
    int getRawBitmapSize() const;
    const std::uint8_t* getRawBitmap() const;
    /// The raw bytes as 0xFFBBGGRR; 0 outside the image.
    std::uint32_t getSinglePixel(std::size_t x, std::size_t y) const;

    /// Compares raw bitmaps, so a picture without an image differs from every other.
    bool operator!=(const NativePicture& other) const;

    /// Both leave the picture without an image.
    void DisposeNativeBitmap();
    void InitNativeBitmap() { DisposeNativeBitmap(); }
    static void DisposeNativeBitmap(Platform::Image& image) { image = {}; }

private:
    static std::unique_ptr<NativePicture> loadFolder(const TVXStringUTF8& folder, int resolution, bool byWidth);

    void setImage(Platform::Image image, std::string key = {});
    const Platform::Bitmap& rawBitmap() const;
    /// The effect that `step` names, made by `make` unless one was made of the same file before.
    std::unique_ptr<NativePicture> derived(const std::string& step, const std::function<Platform::Image()>& make) const;

    std::vector<PictureReference> mVariants;
    Platform::Image mImage;
    /// What the image is known by, when it is a file's or made of one; empty otherwise.
    std::string mKey;
    mutable Platform::Bitmap mRawBitmap;
};

} // namespace Tavon::Ardenix::Utility
