#pragma once

#include <locale>
#include <string>
#include <string_view>

namespace Tavon::Ardenix::Framework {

// What the formatters of numbers do with text.

/// The value with `precision` digits after the decimal point.
std::wstring fixedText(double value, short precision, const std::locale& locale = std::locale::classic());
/// The number that the text begins with, or 0.
double leadingNumber(const std::wstring& text, const std::locale& locale = std::locale::classic());

/// Rounds to single precision, without overflowing to infinity.
float toFloat(double value);

inline bool isOneOf(wchar_t character, std::wstring_view characters)
{
    return characters.find(character) != std::wstring_view::npos;
}

} // namespace Tavon::Ardenix::Framework
