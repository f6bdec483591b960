// A scroll bar without arrows. Its value runs from 0 at the top or the left to 1. It sends its action while the knob is
// dragged, and when a click beside the knob asks for a page.
#pragma once

#include "Platform/Views/Controls/Control.h"

namespace Tavon::Ardenix::Platform {

enum class ScrollerPart { NoPart = 0, DecrementPage = 1, Knob = 2, IncrementPage = 3, KnobSlot = 6 };

class Scroller : public Control {
public:
    explicit Scroller(const Rect& frame = {});

    static constexpr double scrollerWidthForControlSize(ControlSize size)
    {
        return size == ControlSize::Regular ? 15 : 11;
    }

    /// A scroll view sets this for its scrollers.
    bool isVertical() const { return mIsVertical; }
    void setVertical(bool vertical);
    double doubleValue() const { return mValue; }
    void setDoubleValue(double value);
    /// How much of the document is seen. At 1 there is no knob.
    void setKnobProportion(double proportion);

    /// The part that the mouse is pressing.
    ScrollerPart hitPart() const { return mHitPart; }
    Rect rectForPart(ScrollerPart part) const;

    /// Has the scroll view make room for the new width.
    void setControlSize(ControlSize size) override;

    bool isFlipped() const override { return true; }
    bool acceptsFirstMouse(const Event&) const override { return true; }
    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;

    /// Draws the slot and then the knob.
    void drawRect(const Rect& dirtyRect) override;
    virtual void drawKnobSlotInRect(const Rect& rect, bool highlight);
    virtual void drawKnob();

private:
    double along(Point point) const { return mIsVertical ? point.y : point.x; }
    double slotLength() const;
    double knobLength() const;
    double knobStart() const;
    Rect span(double start, double length) const;

    double mValue = 0;
    double mKnobProportion = 1;
    /// From the start of the knob to where it was gripped.
    double mGrip = 0;
    ScrollerPart mHitPart = ScrollerPart::NoPart;
    bool mIsVertical = true;
};

} // namespace Tavon::Ardenix::Platform
