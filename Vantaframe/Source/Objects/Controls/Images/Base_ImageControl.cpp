/*
 * Works out how large a picture is drawn in the control and how the room left over is shared
 * between its sides. calculateImagePosition() expects the size as drawn, which is what
 * calculateImageSize() yields, not the picture's own size.
 */
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageControl.h"

#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

namespace {

/// How much of the spare room lies to the left of a picture, and how much above it.
struct Shares {
    double left;
    double above;
};

/// In the order of ImageAlignOptions.
constexpr Shares kShares[] = {{0.5, 0.5}, {0.5, 0}, {0, 0}, {1, 0}, {0, 0.5}, {0.5, 1}, {0, 1}, {1, 1}, {1, 0.5}};

float pixelsOf(int length)
{
    return static_cast<float>(orZero(length));
}

} // namespace

ImageControl::ImageControl(IFrameworkObject* parent)
    : ObjectWithCornersFromAppDefaut(parent)
{
}

void ImageControl::calculateImageSize(int imageWidth, int imageHeight, float& width, float& height) const
{
    const float ownWidth = pixelsOf(imageWidth);
    const float ownHeight = pixelsOf(imageHeight);
    // A picture with no width or no height takes the last case whatever the scale says, which
    // keeps the divisions below from dividing by zero.
    switch (imageWidth == 0 || imageHeight == 0 ? ImageScaleOptions::Independently : mScale.getValue()) {
    case ImageScaleOptions::None:
        width = ownWidth;
        height = ownHeight;
        break;
    case ImageScaleOptions::Proportionally: {
        // The smaller factor fits the whole picture: 200 by 100 in a control of 100 by 100 gives
        // min(0.5, 1) and is drawn 100 by 50. Small pictures are enlarged likewise.
        const float factor = std::min(pixelsOf(mWidth) / ownWidth, pixelsOf(mHeight) / ownHeight);
        width = ownWidth * factor;
        height = ownHeight * factor;
        break;
    }
    case ImageScaleOptions::Independently:
        width = pixelsOf(mWidth);
        height = pixelsOf(mHeight);
        break;
    }
}

void ImageControl::calculateImagePosition(float& x, float& y, float width, float height) const
{
    const auto index = static_cast<std::size_t>(mAlign.getValue());
    // An alignment outside the table leaves x and y as the caller set them.
    if (index >= std::size(kShares))
        return;
    // A width of 60 in a control of 100 adds 20 when centred; a width of 140 adds -20, so the
    // picture overhangs on both sides.
    x = static_cast<float>(x + (pixelsOf(mWidth) - width) * kShares[index].left);
    y = static_cast<float>(y + (pixelsOf(mHeight) - height) * kShares[index].above);
}

} // namespace Tavon::Ardenix::Framework
