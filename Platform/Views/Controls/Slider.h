// A control whose knob is dragged along a track. mouseDown() only starts the drag; mouseUp() ends it.
#pragma once

#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/Controls/SliderCell.h"

#include <optional>

namespace Tavon::Ardenix::Platform {

class Slider : public Control {
public:
    explicit Slider(const Rect& frame = {}, std::shared_ptr<SliderCell> cell = nullptr);

    SliderCell& cell() const { return static_cast<SliderCell&>(Control::cell()); }
    void setCell(std::shared_ptr<SliderCell> cell) { replaceCell(std::move(cell)); }

    double doubleValue() const { return cell().doubleValue(); }
    void setDoubleValue(double value) { cell().setDoubleValue(value); }
    double minValue() const { return cell().minValue(); }
    void setMinValue(double value) { cell().setMinValue(value); }
    double maxValue() const { return cell().maxValue(); }
    void setMaxValue(double value) { cell().setMaxValue(value); }
    double altIncrementValue() const { return cell().altIncrementValue(); }
    void setAltIncrementValue(double value) { cell().setAltIncrementValue(value); }
    int numberOfTickMarks() const { return cell().numberOfTickMarks(); }
    void setNumberOfTickMarks(int count) { cell().setNumberOfTickMarks(count); }
    void setAllowsTickMarkValuesOnly(bool only) { cell().setAllowsTickMarkValuesOnly(only); }
    bool isVertical() const { return cell().isVertical(); }

    /// A continuous slider sends its action at every step of a drag; every slider sends it at the release.
    void setContinuous(bool continuous) { mContinuous = continuous; }

    bool isFlipped() const override { return true; }
    bool acceptsFirstMouse(const Event&) const override { return true; }

    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    /// As the first responder, the arrow keys move the knob. A click leaves the keyboard where it is; Tab stops here
    /// in a dialog.
    void keyDown(const Event& event) override;

protected:
    /// Between a press on an enabled slider and its release.
    bool isTracking() const { return mDrag.has_value(); }

private:
    struct Drag {
        /// From the knob's centre to where it was gripped.
        Point grip;
        Point lastPoint;
        double startValue;
    };

    void followPointer(const Event& event);
    void endDrag();
    double keyIncrement(const Event& event) const;

    std::optional<Drag> mDrag;
    bool mContinuous = true;
};

} // namespace Tavon::Ardenix::Platform
