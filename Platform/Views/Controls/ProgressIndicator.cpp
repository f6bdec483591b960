#include "Platform/Views/Controls/ProgressIndicator.h"

#include "Platform/Views/Controls/Style.h"
#include "Platform/Views/Controls/ValueRange.h"

namespace Tavon::Ardenix::Platform {

ProgressIndicator::ProgressIndicator(const Rect& frame)
    : View(frame)
{
}

void ProgressIndicator::setMinValue(double value)
{
    mMinValue = value;
    setDoubleValue(mValue);
}

void ProgressIndicator::setMaxValue(double value)
{
    mMaxValue = value;
    setDoubleValue(mValue);
}

void ProgressIndicator::setDoubleValue(double value)
{
    mValue = limitToRange(value, mMinValue, mMaxValue);
    setNeedsDisplay();
}

void ProgressIndicator::drawRect(const Rect&)
{
    Style::drawProgressBar(bounds(), fractionOfRange(mValue, mMinValue, mMaxValue), {}, true);
}

} // namespace Tavon::Ardenix::Platform
