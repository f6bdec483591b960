/*
 * Paints a fill along the track as far as the knob and passes the knob's value to a handler during
 * a drag. The cell builds the fill as a rounded bar from its current fraction and lays it over the
 * standard bar. The slider lets the base class handle a press or drag first, so the value it then
 * has the cell report is the new one.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TASlider.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
constexpr double kCornerRadius = 2;
/// Both ends together.
constexpr double kBarMargins = 5;
} // namespace

double TAFilledSliderCell::barThickness() const
{
    return forControlSize(controlSize(), 4.0, 4.0, 3.0);
}

BezierPath TAFilledSliderCell::horizontalBarPathInFrame(const Rect& frame) const
{
    // The margins come off before scaling: a frame 105 wide at a fraction of 0.5 gives a bar of
    // (105 - 5) * 0.5 = 50.
    Rect bar{frame.minX() + forControlSize(controlSize(), 2.5, 1.0, 1.0), frame.center().y - barThickness() / 2,
        (frame.size.width - kBarMargins) * fraction(), barThickness()};
    if (numberOfTickMarks() > 0) {
        const double tick = rectOfTickMarkAtIndex(0).size.height;
        bar.origin.y +=
            tickMarkPosition() == TickMarkPosition::Below ? -tick : tick - forControlSize(controlSize(), 0.5, 0.5, 0.0);
    }
    return BezierPath::withRoundedRect(bar, kCornerRadius, kCornerRadius);
}

BezierPath TAFilledSliderCell::verticalBarPathInFrame(const Rect& frame) const
{
    const double length = frame.size.height - kBarMargins;
    // The bar is anchored at its larger y and grows towards smaller y. With a length of 100 and a
    // fraction of 0.25 it starts at bottom - 25 and is 25 high.
    const double bottom = frame.minY() + forControlSize(controlSize(), 2.5, 3.0, 3.0) + length;
    const double filled = length * fraction();
    Rect bar{frame.center().x - barThickness() / 2, bottom - filled, barThickness(), filled};
    if (numberOfTickMarks() > 0) {
        const double shift = rectOfTickMarkAtIndex(0).size.width - forControlSize(controlSize(), 1.0, 0.5, 0.0);
        bar.origin.x += tickMarkPosition() == TickMarkPosition::Below ? -shift : shift;
    }
    return BezierPath::withRoundedRect(bar, kCornerRadius, kCornerRadius);
}

void TAFilledSliderCell::drawBarInside(const Rect& rect, bool flipped)
{
    SliderCell::drawBarInside(rect, flipped);
    (isVertical() ? verticalBarPathInFrame(rect) : horizontalBarPathInFrame(rect)).fill(mFillColor);
}

void TAFilledSliderCell::reportPreview() const
{
    if (mPreviewHandler)
        mPreviewHandler(doubleValue());
}

void TASlider::mouseDown(const Event& event)
{
    Slider::mouseDown(event);
    previewWhileTracking();
}

void TASlider::mouseDragged(const Event& event)
{
    Slider::mouseDragged(event);
    previewWhileTracking();
}

void TASlider::previewWhileTracking() const
{
    // With another kind of cell, or with no tracking under way, nothing is reported.
    if (const auto* filled = dynamic_cast<const TAFilledSliderCell*>(&cell()); filled && isTracking())
        filled->reportPreview();
}

void TASlider::mouseUp(const Event& event)
{
    Slider::mouseUp(event);
    extendedToolTip().close();
}

} // namespace Tavon::Ardenix
