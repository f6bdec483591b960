// The text forms of booleans and numbers.

#include "common/include/TavPref/Conversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace Tavon::Ardenix::TavPref {

namespace {

// Reads and writes booleans, integers and reals without regard to the locale. An integer text is
// checked for its shape, parsed in the widest type of its signedness and then checked against the
// range of the type asked for. A real is first compared with the words for infinity and NaN, then
// checked for its characters, then parsed from its start. Reals are written with this many
// significant digits; the lossless writer reads that text back and turns to the shortest exact
// form when the value has changed, so it relies on readReal() and writeReal() agreeing.
constexpr int kSignificantDigits = 6;

/// A number text, which its reader has found to be ASCII, as std::from_chars takes it: narrow and without a plus sign.
std::string narrowNumber(std::wstring_view text)
{
    // std::from_chars takes no plus sign. The plus of "+-5" is kept so that the parse fails on it
    // instead of reading -5.
    if (text.starts_with(L'+') && !text.starts_with(L"+-"))
        text.remove_prefix(1);
    return {text.begin(), text.end()};
}

template <class Wide>
Wide parseInteger(const std::string& text)
{
    Wide value = 0;
    // The callers have checked that only digits follow the sign, so what fails here is a number
    // too large for Wide.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        throw Detail::BadConversion();
    return value;
}

/// A minus sign negates within the unsigned range.
unsigned long parseUnsigned(const std::string& text)
{
    // std::from_chars takes no minus sign for an unsigned type, so it is cut off first. "-1"
    // becomes the largest unsigned long, which the range check then judges for narrower types.
    return text.starts_with('-') ? -parseInteger<unsigned long>(text.substr(1)) : parseInteger<unsigned long>(text);
}

template <class T, class Wide>
T checkRange(Wide value)
{
    // "40000" parses as a long but is refused for a short, which ends at 32767; a bare cast would
    // wrap it.
    if (!std::in_range<T>(value))
        throw Detail::BadConversion();
    return static_cast<T>(value);
}

template <class T>
T readInteger(const std::wstring& text)
{
    // This has to come before the parse, which stops at the first character it cannot use and
    // would read "12abc" as 12.
    if (!Detail::ConvertibleToIntegral(text))
        throw Detail::BadConversion();
    if constexpr (std::is_signed_v<T>)
        return checkRange<T>(parseInteger<long>(narrowNumber(text)));
    else
        return checkRange<T>(parseUnsigned(narrowNumber(text)));
}

/// The texts that the writer gives the values that are not finite, so that a saved value comes back as it was.
template <class T>
std::optional<T> readNonFinite(const std::wstring& text)
{
    // The match is exact and in lower case. Other spellings go on to the character check in
    // readReal(), which refuses their letters.
    if (text == L"inf" || text == L"-inf")
        return text.starts_with(L'-') ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    if (text == L"nan" || text == L"-nan")
        return text.starts_with(L'-') ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}

/// Reads the number at the start of the text; 0 when there is none.
template <class T>
T readReal(const std::wstring& text)
{
    // Must precede the character check, which would refuse the letters of "inf" and "nan".
    if (const std::optional<T> nonFinite = readNonFinite<T>(text))
        return *nonFinite;
    if (text.empty() || text.find_first_not_of(L"0123456789+-dDeE.") != text.npos)
        throw Detail::BadConversion();
    const std::string number = narrowNumber(text);
    T value = 0;
    // When the number is out of range std::from_chars leaves `value` untouched, so without this
    // branch "1e400" would read as 0 rather than as the largest double.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        // A stream is slow, but gives the nearest value that the type has.
        std::istringstream stream(number);
        // Keeps '.' as the decimal point whatever the global locale is.
        stream.imbue(std::locale::classic());
        stream >> value;
    }
    return value;
}

/// Without a precision, the shortest text that reads back as the same value.
template <class T, class... Format>
std::wstring writeReal(T value, Format... format)
{
    // The error code of std::to_chars is not looked at, so the text must fit. The shortest form of
    // a double takes up to 24 characters; a fixed format with a precision could need hundreds.
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr};
}

template <class T>
std::wstring writeLossless(T value)
{
    const std::wstring text = ToString(value);
    // 0.5 stays "0.5". 1234567.0 is first written "1.23457e+06", which reads back as 1234570, so
    // "1234567" is written instead. Values that are not finite are let through first, because NaN
    // never equals itself.
    return !std::isfinite(value) || readReal<T>(text) == value ? text : writeReal(value);
}

} // namespace

// For an argument that is exactly a float or double, these overloads are preferred to the header's
// template, which would keep six digits.
std::wstring ToLosslessString(float value)
{
    return writeLossless(value);
}

std::wstring ToLosslessString(double value)
{
    return writeLossless(value);
}

namespace Detail {

bool ConvertibleToIntegral(const std::wstring& text)
{
    const std::size_t firstDigit = text.starts_with(L'+') || text.starts_with(L'-') ? 1 : 0;
    // The size test refuses an empty text and a lone sign. A second sign, as in "+-5", is refused
    // as a character that is no digit.
    return text.size() > firstDigit && text.find_first_not_of(L"0123456789", firstDigit) == text.npos;
}

bool ConversionPolicy<bool>::FromString(const std::wstring& text)
{
    // Case matters: "True" throws. "true" is read but comes back from the writer as "1".
    if (text == L"1" || text == L"true")
        return true;
    if (text == L"0" || text == L"false")
        return false;
    throw BadConversion();
}

std::wstring ConversionPolicy<bool>::ToString(const bool& value)
{
    return value ? L"1" : L"0";
}

#define DEFINE_INTEGER_POLICY(Type)                                                                                    \
    Type ConversionPolicy<Type>::FromString(const std::wstring& text)                                                  \
    {                                                                                                                  \
        return readInteger<Type>(text);                                                                                \
    }                                                                                                                  \
    std::wstring ConversionPolicy<Type>::ToString(const Type& value)                                                   \
    {                                                                                                                  \
        return std::to_wstring(value);                                                                                 \
    }

DEFINE_INTEGER_POLICY(short)
DEFINE_INTEGER_POLICY(int)
DEFINE_INTEGER_POLICY(unsigned int)
DEFINE_INTEGER_POLICY(unsigned long)

#undef DEFINE_INTEGER_POLICY

float ConversionPolicy<float>::FromString(const std::wstring& text)
{
    // Parsed directly as a float, so the number is rounded once and not first to a double.
    return readReal<float>(text);
}

std::wstring ConversionPolicy<float>::ToString(const float& value)
{
    // Works like "%.6g": trailing zeros are dropped, and 1000000 is written "1e+06".
    return writeReal(value, std::chars_format::general, kSignificantDigits);
}

double ConversionPolicy<double>::FromString(const std::wstring& text)
{
    return readReal<double>(text);
}

std::wstring ConversionPolicy<double>::ToString(const double& value)
{
    return writeReal(value, std::chars_format::general, kSignificantDigits);
}

} // namespace Detail

} // namespace Tavon::Ardenix::TavPref
