// A bar that shows how much of a task is done.
#pragma once

#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

class ProgressIndicator : public View {
public:
    explicit ProgressIndicator(const Rect& frame = {});

    double minValue() const { return mMinValue; }
    void setMinValue(double value);
    double maxValue() const { return mMaxValue; }
    void setMaxValue(double value);
    double doubleValue() const { return mValue; }
    /// Keeps the value between the limits.
    void setDoubleValue(double value);

    void drawRect(const Rect& dirtyRect) override;

private:
    double mMinValue = 0;
    double mMaxValue = 100;
    double mValue = 0;
};

} // namespace Tavon::Ardenix::Platform
