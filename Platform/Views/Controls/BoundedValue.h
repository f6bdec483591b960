// A value kept between two limits, as a progress bar and a slider hold it. Changing a limit brings the value back
// between them. The control that holds it draws it, and hears of every setting through valueWasSet().
#pragma once

namespace Tavon::Ardenix::Platform {

class BoundedValue {
public:
    virtual ~BoundedValue() = default;

    double minValue() const { return mMinValue; }
    void setMinValue(double value);
    double maxValue() const { return mMaxValue; }
    void setMaxValue(double value);
    double doubleValue() const { return mValue; }
    /// Keeps the value between the limits, after adjustedValue().
    void setDoubleValue(double value);
    /// How far the value is from the minimum to the maximum; 0 if the two are equal.
    double fraction() const;

protected:
    explicit BoundedValue(double maxValue)
        : mMaxValue(maxValue)
    {
    }

    /// What a value that is set becomes before it is limited; by default itself.
    virtual double adjustedValue(double value) const { return value; }
    /// After each setting of a limit or the value, saying whether it changed anything.
    virtual void valueWasSet(bool changed) = 0;

private:
    double mMinValue = 0;
    double mMaxValue;
    double mValue = 0;
};

} // namespace Tavon::Ardenix::Platform
