/*
 * Draws the lighting editor's preview image with a frame round it, and the light markers. Setters
 * store a value and ask for a redraw, and drawRect works from the stored state. A marker's body
 * and handle are fixed rectangles in its own coordinates that serve both drawing and hit testing,
 * so moving one changes what is seen and what can be grabbed.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAApplyLightingView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
// Centred on (14, 36), the middle of a kSize view, so the body stays in place when the view turns
// about its centre.
constexpr Rect kDragRect{8, 30, 12, 12};
constexpr Rect kRotationRect{10, 55, 8, 8};
constexpr double kPerimeterBottom = 22;
// Runs from 41.5, the edge of the inset body oval (30 + 12 - 0.5), to 55.5, the edge of the inset
// handle oval (55 + 0.5).
constexpr Rect kStem{12.5, 41.5, 3, 14};
constexpr unsigned int kSelectionBlue = 0x3A6499;
} // namespace

void TAApplyLightingView::setImage(const Image& image)
{
    mImage = image;
    setNeedsDisplay();
}

void TAApplyLightingView::drawRect(const Rect&)
{
    mImage.drawInRect(bounds().centered(mImage.size()));
    BezierPath::withRect(bounds()).stroke(Color::blackColor());
}

TAApplyLightingElementView::TAApplyLightingElementView(const Rect& frame, const Color& fillColor, int itemId)
    : View(frame)
    , mFillColor(fillColor)
    , mItemId(itemId)
{
}

void TAApplyLightingElementView::setIsSelected(bool selected)
{
    mIsSelected = selected;
    setNeedsDisplay();
}

void TAApplyLightingElementView::setFillColor(const Color& color)
{
    mFillColor = color;
    setNeedsDisplay();
}

Rect TAApplyLightingElementView::dragRect() const
{
    return kDragRect;
}

Rect TAApplyLightingElementView::rotationRect() const
{
    return kRotationRect;
}

Rect TAApplyLightingElementView::perimeterRect() const
{
    const Size size = frame().size;
    return {0, kPerimeterBottom, size.width, size.height - kPerimeterBottom};
}

bool TAApplyLightingElementView::isPointInDragRect(Point point) const
{
    // The conversion also undoes the turn of the view, so upright rectangles can test a turned
    // marker.
    return dragRect().contains(convertPointFromSuperview(point));
}

bool TAApplyLightingElementView::isPointInRotationRect(Point point) const
{
    return rotationRect().contains(convertPointFromSuperview(point));
}

bool TAApplyLightingElementView::isPointInPerimeterRect(Point point) const
{
    // This area takes in the other two: (14, 36) lies both in the body and here, so a caller that
    // tells them apart must test those first.
    return perimeterRect().contains(convertPointFromSuperview(point));
}

void TAApplyLightingElementView::drawRect(const Rect&)
{
    BezierPath shape = BezierPath::withRect(kStem);
    // The half-unit inset keeps a stroke of width 1 within the rectangle that is hit-tested.
    shape.appendOvalInRect(kDragRect.inset(0.5, 0.5));
    shape.appendOvalInRect(kRotationRect.inset(0.5, 0.5));
    shape.fill(mFillColor);
    shape.setLineWidth(mIsSelected ? 1.5 : 1);
    shape.stroke(mIsSelected ? colorWithPixel(kSelectionBlue) : Color::blackColor());
}

} // namespace Tavon::Ardenix
