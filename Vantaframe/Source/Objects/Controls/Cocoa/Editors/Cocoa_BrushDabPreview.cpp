/*
 * Copies brush dabs into one bitmap of fixed size and hands that bitmap out. The first
 * getPreviewBitmap call makes it, and a dab rendered before then is dropped. Later dabs overwrite
 * its pixels in place, so a holder of the bitmap sees the new dab without asking again.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_BrushDabPreview.h"

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<BrushDabPreviewControl> sCreator{"brushdabpreview"};

/// From 0xTTRRGGBB to premultiplied alpha, red, green and blue, each truncated.
void storePremultiplied(std::uint32_t value, std::uint8_t* pixel)
{
    // The top byte is transparency, so 0 is opaque: 0x80FF0000 gives alpha 127 and red 255 * 127 /
    // 255 = 127.
    const std::uint32_t alpha = 255 - (value >> 24);
    *pixel++ = static_cast<std::uint8_t>(alpha);
    for (const int shift : {16, 8, 0})
        *pixel++ = static_cast<std::uint8_t>((value >> shift & 0xFF) * alpha / 255);
}

} // namespace

void BrushDabPreviewControl::initializeControl()
{
    mView->setBackgroundColor(colorWithPixelUsingRealAlpha(GetBackgroundColor()));
}

std::shared_ptr<const Platform::Bitmap> BrushDabPreviewControl::getPreviewBitmap()
{
    if (mBitmap)
        return mBitmap;

    const auto bitmap =
        std::make_shared<Platform::Bitmap>(BrushDabWidth, BrushDabHeight, Platform::PixelFormat::PremultipliedARGB);
    // Kept before the notice goes out, so that a dab rendered in answer to it finds the bitmap.
    mBitmap = bitmap;
    DabPreviewLoaded();
    // The notice may delete the control, so the local pointer is returned and no member is read.
    return bitmap;
}

void BrushDabPreviewControl::RenderBrushDabPreview(const Utility::ImageBuffer* dab) const
{
    if (!dab || !mBitmap)
        return;

    const int width = static_cast<int>(std::min<std::size_t>(dab->getWidth(), BrushDabWidth));
    // Without pixels the height is 0, so none is read.
    const int height = dab->getPixels() ? static_cast<int>(std::min<std::size_t>(dab->getHeight(), BrushDabHeight)) : 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            storePremultiplied(dab->getSinglePixel(x, y), mBitmap->pixelAt(x, y));
    }
    if (mView)
        mView->setNeedsDisplay();
}

Utility::Rect BrushDabPreviewControl::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
