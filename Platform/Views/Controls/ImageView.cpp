/*
 * Places one picture inside the control's bounds and paints it. The setters store their value and
 * ask for a redraw. No placement is cached: imageRect() works it out anew from the current bounds,
 * frame style, scaling and alignment each time drawRect() or a caller asks.
 */
#include "Platform/Views/Controls/ImageView.h"

#include "Platform/Graphics/Context.h"

#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kBezelMargin = 3;

} // namespace

ImageView::ImageView(const Rect& frame)
    : Control(frame)
{
}

void ImageView::setImage(const Image& image)
{
    mImage = image;
    setNeedsDisplay();
}

void ImageView::setImageScaling(ImageScaling scaling)
{
    mScaling = scaling;
    setNeedsDisplay();
}

void ImageView::setImageAlignment(ImageAlignment alignment)
{
    mAlignment = alignment;
    setNeedsDisplay();
}

void ImageView::setImageFrameStyle(ImageFrameStyle style)
{
    mFrameStyle = style;
    setNeedsDisplay();
}

Rect ImageView::imageRect() const
{
    const double margin = mFrameStyle == ImageFrameStyle::None ? 0 : kBezelMargin;
    const Rect room = bounds().inset(margin, margin);
    // Starts centred on both axes; an alignment then overrides one of them, or both for TopLeft.
    // With the bezel, bounds of 100 by 50 leave a room of 94 by 44 at (3, 3), so a picture shown
    // at 21 by 20 starts at x = 39.5, floored to 39.
    Rect rect = room.centered(scaledImageSize(mImage.size(), room.size, mScaling));
    if (mAlignment == ImageAlignment::Left || mAlignment == ImageAlignment::TopLeft)
        rect.origin.x = room.minX();
    if (mAlignment == ImageAlignment::Top || mAlignment == ImageAlignment::TopLeft)
        rect.origin.y = isFlipped() ? room.minY() : room.maxY() - rect.height();
    // Half a pixel off, a picture at its own size would be blurred.
    return {{std::floor(rect.x()), std::floor(rect.y())}, rect.size};
}

void ImageView::drawRect(const Rect&)
{
    const bool hasBezel = mFrameStyle == ImageFrameStyle::GrayBezel;
    if (hasBezel)
        rectFill(bounds().inset(1, 1), Color::controlColor());
    drawControlImage(mImage, imageRect(), isEnabled());
    if (hasBezel)
        Style::draw(Style::Part::SunkenFrame, bounds());
}

} // namespace Tavon::Ardenix::Platform
