/*
 * Formats fields whose shown number and stored number are linked by a curve, such as a logarithm.
 * represent turns the stored value into the shown one with inverse_mapping, and parse goes back
 * with mapping, so the two functions of a class must undo each other. Typed text is read with
 * either the point or the comma as decimal sign.
 */
#include "DataBinding/Client/MonotonicDataFormatters.h"

#include "DataBinding/Source/Formatters/NumberText.h"
#include "Vantakit/Public/LocaleHelper.h"

#include <cmath>
#include <optional>

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSource;

namespace {

constexpr const wchar_t* kUnsignedMask = L"1234567890.,";

std::optional<double> readWithSeparators(
    std::wstring text, wchar_t decimalPoint, wchar_t groupSeparator, const std::wstring& unit)
{
    // Group separators are dropped only if the decimal sign occurs too. Otherwise the comma of
    // "1,5" would vanish in the reading with a point, and the result would be 15.
    if (isOneOf(decimalPoint, text))
        std::erase(text, groupSeparator);
    return wholeNumber(text, CLocaleHelper<wchar_t>::getLocale(decimalPoint), unit);
}

/// The wrong convention does not read, or moves the point to the left, so the larger reading is the one meant.
std::optional<double> readInEitherConvention(const std::wstring& text, const std::wstring& unit)
{
    const std::optional<double> withPoint = readWithSeparators(text, L'.', L',', unit);
    const std::optional<double> withComma = readWithSeparators(text, L',', L'.', unit);
    if (!withPoint || !withComma)
        return withPoint ? withPoint : withComma;
    // "1,234.5" reads as 1234.5 with a point and as 1.2345 with a comma, so the first is taken.
    return std::abs(*withComma) > std::abs(*withPoint) ? withComma : withPoint;
}

float logOrZero(float number)
{
    // The logarithm has no finite value at 0 or below.
    return number > 0.0f ? std::log(number) : 0.0f;
}

} // namespace

std::wstring MonotonicDataFormatter::getMask() const
{
    return L"-1234567890.,";
}

std::wstring MonotonicDataFormatter::represent(const IDataSource* source, IFormatHost*)
{
    return fixedText(inverse_mapping(floatValueOf(source)), precision(), CLocaleHelper<wchar_t>::getUserLocale());
}

bool MonotonicDataFormatter::parse(const std::wstring& text, IDataSource* source)
{
    const std::optional<double> shown = readInEitherConvention(text, typedUnit());
    // The limits apply to the stored value, not to the typed one. With a logarithm and a maximum
    // of 4, typing 100 gives about 4.6, which is cut to 4 and shown as about 54.6.
    return shown && write(source, clamped(mapping(toFloat(*shown))));
}

bool MonotonicDataFormatter::inputFilter(wchar_t character) const
{
    return isOneOf(character, getMask());
}

std::wstring LogDataFormatter::getMask() const
{
    return kUnsignedMask;
}

float LogDataFormatter::mapping(float shown) const
{
    return logOrZero(shown);
}

float LogDataFormatter::inverse_mapping(float value) const
{
    return std::exp(value);
}

std::wstring ZeroLogDataFormatter::getMask() const
{
    return kUnsignedMask;
}

float ZeroLogDataFormatter::mapping(float shown) const
{
    // Below mK a straight line through 0 replaces the logarithm, and both meet at mK. With mK at
    // 10, ky() is about 2.303, so 5 is stored as about 1.151 and 10 as 2.303.
    return shown < mK ? shown / mK * ky() : logOrZero(shown);
}

float ZeroLogDataFormatter::inverse_mapping(float value) const
{
    return value < ky() ? value / ky() * mK : std::exp(value);
}

float ZeroLogDataFormatter::ky() const
{
    // mapping(mK) takes the logarithm branch, since mK is not below itself; otherwise the two
    // methods would call each other without end.
    return mapping(mK);
}

PercentScaleDataFormatter::PercentScaleDataFormatter()
    : UnitCharInterface(L"Percent")
{
}

std::wstring PercentScaleDataFormatter::getMask() const
{
    return L"1234567890.,%";
}

float PercentScaleDataFormatter::mapping(float shown) const
{
    return logOrZero(shown);
}

float PercentScaleDataFormatter::inverse_mapping(float value) const
{
    return std::exp(value);
}

std::wstring PercentScaleDataFormatter::represent(const IDataSource* source, IFormatHost* host)
{
    return MonotonicDataFormatter::represent(source, host) + unitText();
}

} // namespace Tavon::Ardenix::Framework
