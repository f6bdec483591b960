/*
 * Turns mouse and arrow-key input into values of the slider's cell and sends the action for them.
 * A press opens a drag record, each movement asks the cell whether to go on before the value
 * follows the pointer, and the release closes the record. The presence of that record is what
 * marks a drag as running. Geometry and snapping are left to the cell.
 */
#include "Platform/Views/Controls/Slider.h"

#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kKeyStepsPerRange = 20;

/// 1 for the keys that raise the value, -1 for those that lower it.
int directionOf(const Event& event)
{
    switch (event.keyCharacter()) {
    case KeyCharacter::RightArrow:
    case KeyCharacter::UpArrow:
        return 1;
    case KeyCharacter::LeftArrow:
    case KeyCharacter::DownArrow:
        return -1;
    default:
        return 0;
    }
}

} // namespace

Slider::Slider(const Rect& frame, std::shared_ptr<SliderCell> cell)
    : Control(frame, cell ? std::move(cell) : std::make_shared<SliderCell>())
{
    takeTheKeyboardInDialogs();
}

void Slider::mouseDown(const Event& event)
{
    const Point point = locationOf(event);
    mDrag.reset();
    if (!isEnabled())
        return;

    const Rect knob = cell().knobRect();
    const bool isOnKnob = knob.contains(point);
    // The grip keeps the knob from jumping. Pressed 3 to the right of its centre, the knob stays 3
    // behind the pointer; pressed elsewhere, it centres on the pointer at once.
    mDrag = {isOnKnob ? point - knob.center() : Point(), point, doubleValue()};
    cell().setHighlighted(true);
    if (!isOnKnob)
        followPointer(event);
}

void Slider::mouseDragged(const Event& event)
{
    if (!mDrag)
        return;
    const Point point = locationOf(event);
    const Point lastPoint = std::exchange(mDrag->lastPoint, point);
    if (isEnabled() && cell().continueTracking(lastPoint, point, *this))
        followPointer(event);
    else
        endDrag();
}

void Slider::mouseUp(const Event&)
{
    endDrag();
}

void Slider::followPointer(const Event& event)
{
    if (!mDrag)
        return;
    double value = cell().valueAtPoint(locationOf(event) - mDrag->grip);
    // Steps count from the value at the press, not from the minimum. Starting at 0.2 with a step
    // of 0.25, a pointer at 0.6 is 1.6 steps away, which rounds to 2 and gives 0.7.
    if (const double step = altIncrementValue(); step > 0 && event.hasModifier(kOptionKeyMask))
        value = mDrag->startValue + std::round((value - mDrag->startValue) / step) * step;
    setDoubleValue(value);
    if (mContinuous)
        sendAction();
}

void Slider::endDrag()
{
    // Taking the record away first means that a drag ends once. After continueTracking() has
    // refused, the mouseUp() still to come sends no second action.
    if (!std::exchange(mDrag, std::nullopt))
        return;
    cell().setHighlighted(false);
    if (isEnabled())
        sendAction();
}

double Slider::keyIncrement(const Event& event) const
{
    if (altIncrementValue() > 0 && event.hasModifier(kOptionKeyMask))
        return altIncrementValue();
    // Marks have one gap fewer than their number: over 0 to 100, 5 marks make a key step of 25,
    // while free movement makes it 5.
    const bool movesByTicks = cell().snapsToTickMarks() && numberOfTickMarks() > 1;
    return (maxValue() - minValue()) / (movesByTicks ? numberOfTickMarks() - 1 : kKeyStepsPerRange);
}

void Slider::keyDown(const Event& event)
{
    const int direction = directionOf(event);
    if (direction == 0 || !isEnabled()) {
        Control::keyDown(event);
        return;
    }
    setDoubleValue(doubleValue() + direction * keyIncrement(event));
    sendAction();
}

} // namespace Tavon::Ardenix::Platform
