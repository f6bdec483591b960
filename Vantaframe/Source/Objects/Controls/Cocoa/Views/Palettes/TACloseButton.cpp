/*
 * Draws a round button whose fill follows the pointer: the tracking area reports it entering and
 * leaving, the header's handlers pass the matching colour to setFillColor(), and that asks for a
 * redraw. Drawing and tracking share activeSquare(), so both fit the same place.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TACloseButton.h"

#include "Platform/Graphics/BezierPath.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>

namespace Tavon::Ardenix {

namespace {

constexpr unsigned int kDefaultPixel = 0xEAEAEA;
constexpr unsigned int kHighlightPixel = 0xFF5F5F;
constexpr unsigned int kOutlinePixel = 0x616265;

} // namespace

// mFillColor copies mDefaultColor, so it has to stay declared after it.
TACloseButton::TACloseButton(const Platform::Rect& frame)
    : View(frame)
    , mDefaultColor(colorWithPixel(kDefaultPixel))
    , mHighlightColor(colorWithPixel(kHighlightPixel))
    , mFillColor(mDefaultColor)
{
}

void TACloseButton::setFillColor(const Platform::Color& color)
{
    mFillColor = color;
    setNeedsDisplay();
}

Platform::Rect TACloseButton::activeSquare() const
{
    // Bounds of 20 by 14 give a square of 14.
    const double side = std::min(bounds().width(), bounds().height());
    return bounds().centered({side, side});
}

void TACloseButton::drawRect(const Platform::Rect&)
{
    const auto circle = Platform::BezierPath::withOvalInRect(activeSquare());
    circle.fill(mFillColor);
    circle.stroke(colorWithPixel(kOutlinePixel));
}

void TACloseButton::updateTrackingAreas()
{
    // Otherwise each update would add one more area and leave those of former bounds reporting.
    removeAllTrackingAreas();
    addTrackingArea(
        activeSquare(), Platform::TrackingArea::MouseEnteredAndExited | Platform::TrackingArea::ActiveInActiveApp);
}

} // namespace Tavon::Ardenix
