// The value, the geometry and the drawing of a linear slider. Its minimum is at the left or at the bottom.
#pragma once

#include "Platform/Views/Controls/BoundedValue.h"
#include "Platform/Views/Controls/Cell.h"

namespace Tavon::Ardenix::Platform {

/// On a vertical slider, below is to the right and above to the left.
enum class TickMarkPosition { Below = 0, Above = 1 };

class SliderCell : public Cell, public BoundedValue {
public:
    SliderCell();

    /// The step of a drag or an arrow key while Option is held. 0 or less stands for none.
    double altIncrementValue() const { return mAltIncrementValue; }
    void setAltIncrementValue(double value) { mAltIncrementValue = value; }

    int numberOfTickMarks() const { return mNumberOfTickMarks; }
    /// A negative number counts as 0.
    void setNumberOfTickMarks(int count);
    TickMarkPosition tickMarkPosition() const { return mTickMarkPosition; }
    void setAllowsTickMarkValuesOnly(bool only) { mAllowsTickMarkValuesOnly = only; }
    /// Whether the value moves from tick mark to tick mark.
    bool snapsToTickMarks() const { return mAllowsTickMarkValuesOnly && mNumberOfTickMarks > 0; }

    /// These four go by the bounds of the control. A slider that is taller than wide is vertical.
    bool isVertical() const;
    Rect knobRect() const;
    Rect rectOfTickMarkAtIndex(int index) const;
    /// The value whose knob is centred on the point.
    double valueAtPoint(Point point) const;

    Size cellSize() const override;
    void drawInteriorWithFrame(const Rect& frame, View& view) override;
    /// Draws the track along the middle of the rectangle, or a tick mark's length aside to make room for those.
    virtual void drawBarInside(const Rect& rect, bool flipped);
    virtual void drawKnob(const Rect& rect);

    /// Each step of a drag, with points in the view's coordinates, before the value follows the pointer. Answering
    /// false ends the drag.
    virtual bool continueTracking(Point lastPoint, Point point, View& view);

protected:
    /// The nearest tick mark, if only those are allowed.
    double adjustedValue(double value) const override;
    void valueWasSet(bool changed) override;

private:
    Rect controlBounds() const;
    double knobSide() const;
    Point knobCenter(double fraction) const;
    Point trackOffset() const;
    void drawTickMarks() const;

    double mAltIncrementValue = 0;
    int mNumberOfTickMarks = 0;
    TickMarkPosition mTickMarkPosition = TickMarkPosition::Below;
    bool mAllowsTickMarkValuesOnly = false;
};

} // namespace Tavon::Ardenix::Platform
