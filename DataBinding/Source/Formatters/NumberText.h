#pragma once

#include <locale>
#include <optional>
#include <string>
#include <string_view>

namespace Tavon::Ardenix::Framework {

// What the formatters of numbers do with text.

/// The value with `precision` digits after the decimal point.
std::wstring fixedText(double value, short precision, const std::locale& locale = std::locale::classic());
/// The number that the whole text is, blanks and a `unit` after it aside; 0 for a text of nothing else, which holds no
/// number; none for a text that says less or more, as "-", "1x", "1.2.3" or "33,3" with '.' as the decimal point.
std::optional<double> wholeNumber(
    const std::wstring& text, const std::locale& locale = std::locale::classic(), std::wstring_view unit = {});

/// Rounds to single precision, without overflowing to infinity.
float toFloat(double value);

inline bool isOneOf(wchar_t character, std::wstring_view characters)
{
    return characters.find(character) != std::wstring_view::npos;
}

} // namespace Tavon::Ardenix::Framework
