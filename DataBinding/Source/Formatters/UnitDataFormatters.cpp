/*
 * Formats fields that show a stored number in another unit: a fraction as percent, a factor as
 * percent above or below 1, and radians as degrees. represent converts and appends the unit, and
 * parse takes the unit off, converts back and applies the limits to the stored number. Where
 * decimals are shown or typed, the classic locale is used, so the decimal sign is a point whatever
 * the user's locale.
 */
#include "DataBinding/Client/UnitDataFormatters.h"

#include "DataBinding/Source/Formatters/NumberText.h"
#include "Vantakit/Public/MathUtils.h"

#include <cmath>
#include <optional>

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSource;

namespace {

/// The fraction that a typed percentage stands for; none when the text is not one number.
std::optional<double> typedFraction(const std::wstring& text, const std::wstring& unit)
{
    // Hosts that truncate the fraction to whole percent still get the number that was typed.
    constexpr double kTruncationSlack = 0.005f;
    const std::optional<double> percent = wholeNumber(text, std::locale::classic(), unit);
    if (!percent)
        return std::nullopt;
    // Typing 29 gives 0.29005, and a host that multiplies by 100 and truncates gets 29. A plain
    // 0.29 may come out just below 29 and be cut to 28.
    return (*percent + kTruncationSlack) / 100.0;
}

} // namespace

PercentDataFormatter::PercentDataFormatter()
    : UnitCharInterface(L"Percent")
{
}

std::wstring PercentDataFormatter::represent(const IDataSource* source, IFormatHost*)
{
    return fixedText(floatValueOf(source) * 100.0f, precision()) + unitText();
}

bool PercentDataFormatter::parse(const std::wstring& text, IDataSource* source)
{
    const std::optional<double> fraction = typedFraction(text, unitText());
    // The limits are fractions: a maximum of 1 stands for 100 percent.
    return fraction && write(source, clamped(*fraction));
}

bool PercentDataFormatter::inputFilter(wchar_t character) const
{
    return isOneOf(character, precision() > 0 ? L"-1234567890%." : L"-1234567890%");
}

PercentLogDataFormatter::PercentLogDataFormatter()
    : UnitCharInterface(L"Percent")
{
}

std::wstring PercentLogDataFormatter::represent(const IDataSource* source, IFormatHost*)
{
    const float percent = (floatValueOf(source) - 1.0f) * 100.0f;
    // Rounded before the cut to an integer: a stored 1.25 may give 24.99999 percent, which would
    // otherwise be shown as 24.
    return std::to_wstring(Utility::Math::truncateToInt(std::round(percent))) + unitText();
}

bool PercentLogDataFormatter::parse(const std::wstring& text, IDataSource* source)
{
    const std::optional<double> fraction = typedFraction(text, unitText());
    // Adds back the 1 that represent takes off: typing 25 stores 1.25005, which is shown as 25
    // again.
    return fraction && write(source, clamped(*fraction + 1.0));
}

bool PercentLogDataFormatter::inputFilter(wchar_t character) const
{
    // No decimal point, since this formatter shows whole percent only.
    return isOneOf(character, L"-1234567890%");
}

DegreeDataFormatter::DegreeDataFormatter()
    : UnitCharInterface(L"Degrees")
{
}

std::wstring DegreeDataFormatter::represent(const IDataSource* source, IFormatHost*)
{
    return fixedText(Utility::Math::rad2deg(floatValueOf(source)), precision()) + unitText();
}

bool DegreeDataFormatter::parse(const std::wstring& text, IDataSource* source)
{
    const std::optional<double> degrees = wholeNumber(text, std::locale::classic(), unitText());
    // Typing 180 stores about 3.14159, and the limits are in radians too.
    return degrees && write(source, clamped(Utility::Math::deg2rad(*degrees)));
}

bool DegreeDataFormatter::inputFilter(wchar_t character) const
{
    // The characters of the unit are accepted, so the text that represent produced can be typed
    // again as it stands.
    return isOneOf(character, precision() > 0 ? L"-1234567890." : L"-1234567890") || isOneOf(character, unitText());
}

} // namespace Tavon::Ardenix::Framework
