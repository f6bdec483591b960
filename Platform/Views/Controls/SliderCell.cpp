/*
 * Places the knob, the track and the tick marks of a linear slider, converts points back to values
 * and draws the parts. knobCenter() is the common base: the knob, the marks and valueAtPoint() all
 * rely on it, so a change there moves drawing and hit testing together. The geometry goes by the
 * control's current bounds, or an empty rectangle without a view, while the track and the final
 * limits of the knob go by the frame passed in for drawing.
 */
#include "Platform/Views/Controls/SliderCell.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Controls/ValueRange.h"
#include "Platform/Views/View.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kTickLength = 3;
constexpr double kTrackThickness = 8;
constexpr double kNaturalLength = 96;
/// Tick marks any closer would be a solid bar.
constexpr double kMinimumTickSpacing = 2;

double tickFraction(int index, int count)
{
    // A lone mark sits in the middle, which also avoids dividing by zero.
    return count > 1 ? static_cast<double>(index) / (count - 1) : 0.5;
}

} // namespace

SliderCell::SliderCell()
    : BoundedValue(1)
{
}

double SliderCell::adjustedValue(double value) const
{
    if (!snapsToTickMarks())
        return value;
    const double steps = mNumberOfTickMarks - 1;
    // Rounds in units of the gaps between marks. With 5 marks over 0 to 100, a value of 60 is 2.4
    // gaps, which rounds to 2 and gives 50. A single mark has no gaps and allows just the middle
    // of the range.
    const double nearest = std::round(fractionOfRange(value, minValue(), maxValue()) * steps);
    return steps > 0 ? minValue() + nearest * (maxValue() - minValue()) / steps : (minValue() + maxValue()) / 2;
}

void SliderCell::valueWasSet(bool changed)
{
    if (changed)
        didChange();
}

void SliderCell::setNumberOfTickMarks(int count)
{
    change(mNumberOfTickMarks, std::max(count, 0));
}

Rect SliderCell::controlBounds() const
{
    return controlView() ? controlView()->bounds() : Rect();
}

bool SliderCell::isVertical() const
{
    return controlBounds().height() > controlBounds().width();
}

double SliderCell::knobSide() const
{
    return forControlSize(controlSize(), 15.0, 13.0, 11.0);
}

Point SliderCell::trackOffset() const
{
    if (mNumberOfTickMarks == 0)
        return {};
    // The centre line moves away from the marks: with marks below, 3 up in the slider's flipped
    // coordinates, or 3 to the left if it is vertical.
    const double shift = mTickMarkPosition == TickMarkPosition::Below ? -kTickLength : kTickLength;
    return isVertical() ? Point(shift, 0) : Point(0, shift);
}

Point SliderCell::knobCenter(double fraction) const
{
    // The centre stays half a knob away from both ends so that the knob fits. With a width of 100
    // and a knob of 15 it runs from 7.5 to 92.5. Vertically it counts back from maxY, which puts
    // the minimum at the bottom of a flipped view.
    const Rect travel = controlBounds().inset(knobSide() / 2, knobSide() / 2);
    const Point onMiddle = isVertical() ? Point(travel.midX(), travel.maxY() - fraction * travel.height())
                                        : Point(travel.minX() + fraction * travel.width(), travel.midY());
    return onMiddle + trackOffset();
}

Rect SliderCell::knobRect() const
{
    return Rect(knobCenter(fraction()), {}).centered({knobSide(), knobSide()});
}

Rect SliderCell::rectOfTickMarkAtIndex(int index) const
{
    const double side = mTickMarkPosition == TickMarkPosition::Below ? 1 : -1;
    // Half a knob and half a mark from the centre line, so that the mark touches the knob's edge:
    // 9 for a knob of 15.
    const double distance = side * (knobSide() + kTickLength) / 2;
    const Rect center(knobCenter(tickFraction(index, mNumberOfTickMarks)), {});
    const Rect mark = isVertical() ? center.offset(distance, 0).centered({kTickLength, 1})
                                   : center.offset(0, distance).centered({1, kTickLength});
    return {{std::round(mark.x()), std::round(mark.y())}, mark.size};
}

double SliderCell::valueAtPoint(Point point) const
{
    const Point start = knobCenter(0);
    const Point end = knobCenter(1);
    // On a vertical slider the start has the larger y. Negating all three numbers gives the range
    // rising limits.
    const double fraction =
        isVertical() ? fractionOfRange(-point.y, -start.y, -end.y) : fractionOfRange(point.x, start.x, end.x);
    return std::lerp(minValue(), maxValue(), fraction);
}

Size SliderCell::cellSize() const
{
    // Two mark lengths are needed, since the centre line moves one length off the middle. A knob
    // of 15 makes 21: the middle is at 10.5, the shifted centre at 7.5, and the knob just fits.
    const double thickness = knobSide() + (mNumberOfTickMarks > 0 ? 2 * kTickLength : 0);
    return isVertical() ? Size(thickness, kNaturalLength) : Size(kNaturalLength, thickness);
}

void SliderCell::drawInteriorWithFrame(const Rect& frame, View& view)
{
    drawBarInside(frame, view.isFlipped());
    drawTickMarks();

    // In a slider too thin for its tick marks, they give way to the knob.
    Rect knob = knobRect();
    knob.origin.x = limitToRange(knob.x(), frame.minX(), frame.maxX() - knob.width());
    knob.origin.y = limitToRange(knob.y(), frame.minY(), frame.maxY() - knob.height());
    drawKnob(knob);
}

void SliderCell::drawBarInside(const Rect& rect, bool)
{
    const Size size = isVertical() ? Size(kTrackThickness, rect.height()) : Size(rect.width(), kTrackThickness);
    Style::draw(isVertical() ? Style::Part::VerticalTrack : Style::Part::HorizontalTrack,
        rect.centered(size).offset(trackOffset()), {.enabled = isEnabled(), .appearance = appearance()});
}

void SliderCell::drawKnob(const Rect& rect)
{
    Style::draw(Style::Part::SliderKnob, rect, styleState());
}

void SliderCell::drawTickMarks() const
{
    if (mNumberOfTickMarks == 0)
        return;
    // Crowded marks are thinned out evenly. A travel of 80 has room for 40, so 100 marks give a
    // stride of 3. The lower limit of 1 avoids dividing by zero when there is no travel at all.
    const double room = std::max(1.0, knobCenter(0).distanceTo(knobCenter(1)) / kMinimumTickSpacing);
    const double stride = std::ceil(mNumberOfTickMarks / room);
    for (double index = 0; index < mNumberOfTickMarks; index += stride)
        rectFill(rectOfTickMarkAtIndex(static_cast<int>(index)), Color::grayColor());
}

bool SliderCell::continueTracking(Point, Point, View&)
{
    return true;
}

} // namespace Tavon::Ardenix::Platform
