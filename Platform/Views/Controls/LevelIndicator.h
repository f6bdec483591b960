// A meter that fills from the left: green, yellow from its warning value on and red from its critical value on.
#pragma once

#include "Platform/Views/Controls/Control.h"

namespace Tavon::Ardenix::Platform {

class LevelIndicatorCell : public Cell {
public:
    double minValue() const { return mMinValue; }
    void setMinValue(double value) { change(mMinValue, value); }
    double maxValue() const { return mMaxValue; }
    void setMaxValue(double value) { change(mMaxValue, value); }
    /// A threshold that does not lie above the minimum is never reached.
    void setWarningValue(double value) { change(mWarningValue, value); }
    void setCriticalValue(double value) { change(mCriticalValue, value); }
    double doubleValue() const { return mValue; }
    void setDoubleValue(double value) { change(mValue, value); }

    void drawInteriorWithFrame(const Rect& frame, View& view) override;

private:
    Color levelColor() const;

    double mMinValue = 0;
    double mMaxValue = 1;
    double mWarningValue = 0;
    double mCriticalValue = 0;
    double mValue = 0;
};

class LevelIndicator : public Control {
public:
    explicit LevelIndicator(const Rect& frame = {});

    LevelIndicatorCell& cell() const { return static_cast<LevelIndicatorCell&>(Control::cell()); }
    void setCell(std::shared_ptr<LevelIndicatorCell> cell) { replaceCell(std::move(cell)); }

    double doubleValue() const { return cell().doubleValue(); }
    void setDoubleValue(double value) { cell().setDoubleValue(value); }
};

} // namespace Tavon::Ardenix::Platform
