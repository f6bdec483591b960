/*
 * Paints a value as a bar whose colour depends on two thresholds; the cell holds the state and the
 * control forwards to it.
 */
#include "Platform/Views/Controls/LevelIndicator.h"

#include "Platform/Views/Controls/ValueRange.h"

namespace Tavon::Ardenix::Platform {

Color LevelIndicatorCell::levelColor() const
{
    // The critical value is tested first and wins when both are reached. With the defaults,
    // thresholds and minimum all 0, the bar stays green.
    const auto hasReached = [this](double threshold) { return threshold > mMinValue && mValue >= threshold; };
    if (hasReached(mCriticalValue))
        return Color::fromRGB(0.88, 0.22, 0.2);
    if (hasReached(mWarningValue))
        return Color::fromRGB(0.93, 0.76, 0.1);
    return Color::fromRGB(0.25, 0.72, 0.28);
}

void LevelIndicatorCell::drawInteriorWithFrame(const Rect& frame, View&)
{
    Style::drawProgressBar(frame, fractionOfRange(mValue, mMinValue, mMaxValue), levelColor(), isEnabled());
}

LevelIndicator::LevelIndicator(const Rect& frame)
    : Control(frame, std::make_shared<LevelIndicatorCell>())
{
}

} // namespace Tavon::Ardenix::Platform
