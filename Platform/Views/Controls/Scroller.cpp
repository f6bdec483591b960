/*
 * Turns a value and a proportion, both kept from 0 to 1, into a knob in a slot, and the mouse back
 * into a value. The setters send no action, so a scroll view can write its position back without
 * setting off another scroll. A click beside the knob leaves the value alone: the receiver reads
 * hitPart() during the action and moves the document itself.
 */
#include "Platform/Views/Controls/Scroller.h"

#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Controls/ValueRange.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kMinimumKnobLength = 20;

} // namespace

// The longer side decides the direction; a square or empty frame counts as vertical.
Scroller::Scroller(const Rect& frame)
    : Control(frame)
    , mIsVertical(frame.height() >= frame.width())
{
}

void Scroller::setVertical(bool vertical)
{
    mIsVertical = vertical;
    setNeedsDisplay();
}

void Scroller::setDoubleValue(double value)
{
    // Compares after limiting, so 1.2 given to a scroller that is already at 1 causes no redraw.
    if (const double old = std::exchange(mValue, limitToRange(value, 0, 1)); old != mValue)
        setNeedsDisplay();
}

void Scroller::setKnobProportion(double proportion)
{
    if (const double old = std::exchange(mKnobProportion, limitToRange(proportion, 0, 1)); old != mKnobProportion)
        setNeedsDisplay();
}

void Scroller::setControlSize(ControlSize size)
{
    Control::setControlSize(size);
    if (auto* scrollView = dynamic_cast<ScrollView*>(superview()))
        scrollView->tile();
}

double Scroller::slotLength() const
{
    return mIsVertical ? bounds().height() : bounds().width();
}

double Scroller::knobLength() const
{
    // The minimum keeps the knob large enough to grip: in a slot of 200, a proportion of 0.05
    // gives 20 instead of 10. The outer limit keeps it inside a slot shorter than that.
    return std::min(std::max(std::round(mKnobProportion * slotLength()), kMinimumKnobLength), slotLength());
}

double Scroller::knobStart() const
{
    // The knob travels the slot less its own length: with 20 of 200, the value 0.5 starts it at 90
    // and 1 at 180.
    return std::round(mValue * (slotLength() - knobLength()));
}

Rect Scroller::span(double start, double length) const
{
    return mIsVertical ? Rect(0, start, bounds().width(), length) : Rect(start, 0, length, bounds().height());
}

Rect Scroller::rectForPart(ScrollerPart part) const
{
    if (part == ScrollerPart::KnobSlot)
        return bounds();
    // With everything in view the knob and both page parts are empty, so a click hits no part.
    if (mKnobProportion >= 1)
        return {};
    const double knobEnd = knobStart() + knobLength();
    switch (part) {
    case ScrollerPart::DecrementPage:
        return span(0, knobStart());
    case ScrollerPart::Knob:
        return span(knobStart(), knobLength());
    case ScrollerPart::IncrementPage:
        return span(knobEnd, slotLength() - knobEnd);
    default:
        return {};
    }
}

void Scroller::mouseDown(const Event& event)
{
    const Point point = locationOf(event);
    mHitPart = ScrollerPart::NoPart;
    for (const auto part : {ScrollerPart::DecrementPage, ScrollerPart::Knob, ScrollerPart::IncrementPage}) {
        if (isEnabled() && rectForPart(part).contains(point))
            mHitPart = part;
    }
    // Keeps the knob from jumping to the mouse: gripped 5 points in, it stays 5 points in during
    // the drag.
    mGrip = along(point) - knobStart();
    setNeedsDisplay();
    // The part must be set before this, as the receiver tells a page from a drag by it.
    if (mHitPart == ScrollerPart::DecrementPage || mHitPart == ScrollerPart::IncrementPage)
        sendAction();
}

void Scroller::mouseDragged(const Event& event)
{
    if (mHitPart != ScrollerPart::Knob)
        return;
    // Reverses knobStart(): with 180 points of travel and a grip of 5, the mouse at 95 gives 90 /
    // 180 = 0.5.
    setDoubleValue(fractionOfRange(along(locationOf(event)) - mGrip, 0, slotLength() - knobLength()));
    sendAction();
}

void Scroller::mouseUp(const Event&)
{
    mHitPart = ScrollerPart::NoPart;
    setNeedsDisplay();
}

void Scroller::drawRect(const Rect&)
{
    drawKnobSlotInRect(bounds(), true);
    drawKnob();
}

void Scroller::drawKnobSlotInRect(const Rect& rect, bool)
{
    Style::draw(mIsVertical ? Style::Part::VerticalScrollerSlot : Style::Part::HorizontalScrollerSlot, rect);
}

void Scroller::drawKnob()
{
    Style::draw(Style::Part::ButtonBezel, rectForPart(ScrollerPart::Knob),
        {.enabled = isEnabled(), .pressed = mHitPart == ScrollerPart::Knob});
}

} // namespace Tavon::Ardenix::Platform
