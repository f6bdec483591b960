/*
 * Caps lengths at what the largest visible screen area holds along one axis. Both capping
 * functions take their limit from largestShownLength(), so without a screen they change nothing.
 */
#include "Vantaframe/Source/Objects/Utility/ScreenLimits.h"

#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavon::Ardenix::Framework {

int largestShownLength(ScreenAxis axis)
{
    const auto largest = Platform::Screen::largestVisibleSize();
    if (!largest)
        return std::numeric_limits<int>::max();
    // Rounds down so that the limit never exceeds the visible size: 1439.5 gives 1439.
    return static_cast<int>(std::floor(axis == ScreenAxis::Horizontal ? largest->width : largest->height));
}

int withinScreens(int length, ScreenAxis axis)
{
    return isSet(length) ? std::min(length, largestShownLength(axis)) : length;
}

void keepWithinScreens(Utility::UnitValue<int>& length, ScreenAxis axis)
{
    const int largest = largestShownLength(axis);
    // Each part is tested on its own: one that is absent, unset or within the limit stays
    // untouched.
    if (length.hasValue() && isSet(length.value()) && length.value() > largest)
        length = largest;
    if (length.hasMinimum() && isSet(length.minimum()) && length.minimum() > largest)
        length.setMinimum(largest);
    if (length.hasMaximum() && isSet(length.maximum()) && length.maximum() > largest)
        length.setMaximum(largest);
}

} // namespace Tavon::Ardenix::Framework
