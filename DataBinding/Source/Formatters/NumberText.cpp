/*
 * Turns numbers into text and text into numbers for the formatters. Reading is strict: the text
 * must be one number from start to end, apart from blanks and a unit.
 */
#include "DataBinding/Source/Formatters/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <limits>
#include <sstream>

namespace Tavon::Ardenix::Framework {

std::wstring fixedText(double value, short precision, const std::locale& locale)
{
    std::wostringstream stream;
    stream.imbue(locale);
    stream.precision(precision);
    stream << std::fixed << value;
    return stream.str();
}

std::optional<double> wholeNumber(const std::wstring& text, const std::locale& locale, std::wstring_view unit)
{
    std::wstring_view rest = text;
    const auto trim = [&rest] {
        while (!rest.empty() && std::iswspace(rest.front()))
            rest.remove_prefix(1);
        while (!rest.empty() && std::iswspace(rest.back()))
            rest.remove_suffix(1);
    };
    trim();
    if (!unit.empty() && rest.ends_with(unit)) {
        rest.remove_suffix(unit.size());
        // Trimmed again for the blank before the unit: "50 %" becomes "50 " and then "50".
        trim();
    }

    // An emptied field: the number starts at 0, and nothing was read into it.
    if (rest.empty())
        return 0.0;

    std::wistringstream stream{std::wstring(rest)};
    stream.imbue(locale);
    double number = 0.0;
    stream >> number;
    // fail() must be asked before peek(), which sets the fail bit itself when the number ended at
    // the end of the text.
    if (stream.fail() || stream.peek() != std::char_traits<wchar_t>::eof() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

float toFloat(double value)
{
    constexpr double kLimit = std::numeric_limits<float>::max();
    // 1e40 becomes the largest float, about 3.4e38, since converting a double beyond that range is
    // undefined. NaN passes through unchanged.
    return static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

} // namespace Tavon::Ardenix::Framework
