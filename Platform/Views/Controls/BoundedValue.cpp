/*
 * Keeps a number between two limits by sending each change, of a limit or of the value, through
 * setDoubleValue().
 */
#include "Platform/Views/Controls/BoundedValue.h"

#include "Platform/Views/Controls/ValueRange.h"

#include <utility>

namespace Tavon::Ardenix::Platform {

void BoundedValue::setMinValue(double value)
{
    valueWasSet(std::exchange(mMinValue, value) != value);
    setDoubleValue(mValue);
}

void BoundedValue::setMaxValue(double value)
{
    // The hook hears twice, first of the limit and then of the value: lowering the maximum from
    // 100 to 50 brings 80 down to 50.
    valueWasSet(std::exchange(mMaxValue, value) != value);
    setDoubleValue(mValue);
}

void BoundedValue::setDoubleValue(double value)
{
    const double limited = limitToRange(adjustedValue(value), mMinValue, mMaxValue);
    valueWasSet(std::exchange(mValue, limited) != limited);
}

double BoundedValue::fraction() const
{
    return fractionOfRange(mValue, mMinValue, mMaxValue);
}

} // namespace Tavon::Ardenix::Platform
