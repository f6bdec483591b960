// The arithmetic that sliders, meters and scrollers share. Any limits will do, also reversed ones, and so will NaN.
#pragma once

namespace Tavon::Ardenix::Platform {

/// The minimum wins over the maximum, and over a value that is no number.
constexpr double limitToRange(double value, double minimum, double maximum)
{
    const double capped = value > maximum ? maximum : value;
    return capped >= minimum ? capped : minimum;
}

/// How far the value is from the minimum to the maximum, from 0 to 1; 0 if there is nothing between them.
constexpr double fractionOfRange(double value, double minimum, double maximum)
{
    return maximum > minimum ? limitToRange((value - minimum) / (maximum - minimum), 0, 1) : 0;
}

} // namespace Tavon::Ardenix::Platform
