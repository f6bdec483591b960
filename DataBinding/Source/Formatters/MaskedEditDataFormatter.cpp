/*
 * Reads and writes the number behind a data source for the formatters of numeric fields, and steps
 * or limits it. Sources of double, float, int and unsigned int are handled; an int holds a
 * fixed-point number and is converted on the way in and out. increment and decrement read the
 * value, step it and write it back. The limits are applied by steppedUp, steppedDown and clamped,
 * not by write, so a caller that wants them must go through these first.
 */
#include "DataBinding/Client/MaskedEditDataFormatter.h"

#include "DataBinding/Client/TypedDataSource.h"
#include "DataBinding/Source/Formatters/NumberText.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Public/StringTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSource;
using DataBinding::typedSource;

namespace {

unsigned int toUnsigned(double value)
{
    // Keeps a whole number that came out a hair too small from being cut to the one below.
    constexpr double kRoundingSlack = 0.0005;
    constexpr double kLimit = std::numeric_limits<unsigned int>::max();
    // The sign is dropped, so -3 gives 3, and 2.9998 gives 3 thanks to the slack. The upper limit
    // matters because converting a double that does not fit is undefined; NaN is sorted out first
    // for the same reason.
    return std::isnan(value) ? 0 : static_cast<unsigned int>(std::min(std::abs(value) + kRoundingSlack, kLimit));
}

} // namespace

void MaskedEditDataFormatter::increment(IDataSource* source) const
{
    setDataSourceValue(source, steppedUp(getDataSourceValue(source)));
}

void MaskedEditDataFormatter::decrement(IDataSource* source) const
{
    setDataSourceValue(source, steppedDown(getDataSourceValue(source)));
}

void MaskedEditDataFormatter::setDataSourceValue(IDataSource* source, double value) const
{
    write(source, value);
}

void MaskedEditDataFormatter::setDataSourceValue(IDataSource* source, int fixedValue) const
{
    // A double holds every fixed-point value exactly, so an int source gets the same bits back.
    write(source, Utility::Math::Fixed2Double(fixedValue));
}

double MaskedEditDataFormatter::getDataSourceValue(const IDataSource* source) const
{
    if (auto* typed = typedSource<double>(source))
        return typed->getValue();
    if (auto* typed = typedSource<float>(source))
        return typed->getValue();
    if (auto* typed = typedSource<int>(source))
        return Utility::Math::Fixed2Double(typed->getValue());
    if (auto* typed = typedSource<unsigned int>(source))
        return typed->getValue();
    return std::numeric_limits<double>::min();
}

// Returns false, with nothing written, when the source has none of the four types; parse methods
// pass that on as a failure.
bool MaskedEditDataFormatter::write(IDataSource* source, double value)
{
    if (auto* doubleSource = typedSource<double>(source))
        *doubleSource = value;
    else if (auto* floatSource = typedSource<float>(source))
        *floatSource = toFloat(value);
    else if (auto* fixedSource = typedSource<int>(source))
        *fixedSource = Utility::Math::Double2Fixed(value);
    else if (auto* unsignedSource = typedSource<unsigned int>(source))
        *unsignedSource = toUnsigned(value);
    else
        return false;
    return true;
}

float MaskedEditDataFormatter::floatValueOf(const IDataSource* source) const
{
    return toFloat(getDataSourceValue(source));
}

double MaskedEditDataFormatter::steppedUp(double value) const
{
    // With a step of 1 and an upper bound of 10, 9.5 becomes 10. The minimum is not checked here,
    // just as steppedDown does not check the maximum.
    return std::min(upperBound(), value + mStep);
}

double MaskedEditDataFormatter::steppedDown(double value) const
{
    return std::max(mMin, value - mStep);
}

double MaskedEditDataFormatter::clamped(double value) const
{
    // The minimum is applied last, so it wins if the two bounds contradict each other: with a
    // minimum of 5 and a maximum of 3 the result is 5.
    return std::max(mMin, std::min(value, upperBound()));
}

double MaskedEditDataFormatter::upperBound() const
{
    // A negative minimum alone describes the range up to 0.
    return mMax.value_or(mMin < 0.0 ? 0.0 : std::numeric_limits<double>::max());
}

UnitCharInterface::UnitCharInterface(const std::wstring& unitKey)
    : mUnitText(_AppServices()->stringTable()->getString(L"General", unitKey))
{
}

} // namespace Tavon::Ardenix::Framework
