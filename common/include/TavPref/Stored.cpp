// The strict readers of texts that files kept, and of the user's own UI files and themes. A file can be damaged, cut
// short, or written by hand or by a newer program, so a number in it is taken only when it is written whole, is finite
// and lies within what its type holds; the lenient readers, which the host's UI files go through, would make 0, the
// largest float or a wrapped integer of it.

#include "common/include/TavPref/Conversion.h"

#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/Units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tavon::Ardenix::TavPref::Detail {

namespace {

using Utility::kNotSet;

constexpr const char* kNotANumber = "is not a number";
constexpr const char* kNotAWholeNumber = "is not a whole number";
constexpr const char* kNotFinite = "is not a finite number";
constexpr const char* kOutOfRange = "lies beyond what its type holds";
constexpr const char* kNotASize = "is not a size";
constexpr const char* kNotALength = "is not a length";
constexpr const char* kNotARectangle = "is not a rectangle";
constexpr const char* kNotAColour = "is not a colour";
constexpr const char* kLongerThanAWindow = "is longer than a window can be";
constexpr const char* kBelowZero = "is below zero, which no size can be";

/// Longest first, so that "%aw" is not taken for "%w".
constexpr std::wstring_view kUnitSuffixes[] = {L"%aw", L"%ah", L"px", L"cm", L"mm", L"in", L"%w", L"%h", L"u"};

[[noreturn]] void refuse(const char* reason, std::wstring_view text)
{
    throw BadStoredValue(reason, std::wstring(text));
}

std::wstring_view withoutBlanks(std::wstring_view text)
{
    const std::size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

/// A number, as std::from_chars takes it: narrow and without a plus sign. None when the text is not ASCII.
std::optional<std::string> narrowNumber(std::wstring_view text)
{
    if (text.starts_with(L'+') && !text.starts_with(L"+-"))
        text.remove_prefix(1);
    if (!std::ranges::all_of(text, [](wchar_t character) { return character > 0 && character < 0x80; }))
        return std::nullopt;
    return std::string(text.begin(), text.end());
}

/// `text` is the whole of what was stored, which is refused if the number is.
template <class T>
T readReal(std::wstring_view field, std::wstring_view text)
{
    const std::optional<std::string> number = narrowNumber(field);
    if (!number || number->empty())
        refuse(kNotANumber, text);
    T value = 0;
    const char* const last = number->data() + number->size();
    const auto [end, error] = std::from_chars(number->data(), last, value);
    if (error == std::errc::invalid_argument || end != last)
        refuse(kNotANumber, text);
    if (error == std::errc::result_out_of_range) {
        // Too small to be held is the nearest value that the type has, which a stream gives; too large is refused.
        std::istringstream stream(*number);
        stream.imbue(std::locale::classic());
        stream >> value;
        if (!std::isfinite(value) || std::abs(value) == std::numeric_limits<T>::max())
            refuse(kOutOfRange, text);
    }
    if (!std::isfinite(value))
        refuse(kNotFinite, text);
    return value;
}

template <class T>
T readInteger(const std::wstring& text)
{
    if (!ConvertibleToIntegral(text))
        refuse(kNotAWholeNumber, text);
    try {
        return TavPref::FromString<T>(text);
    } catch (const BadConversion&) {
        refuse(kOutOfRange, text);
    }
}

/// A number of pixels with an optional unit; the unset marker stands for itself. For `float`, a font's size.
template <class T = int>
T readLength(std::wstring_view field, std::wstring_view text)
{
    field = withoutBlanks(field);
    const auto* const unit =
        std::ranges::find_if(kUnitSuffixes, [&](std::wstring_view suffix) { return field.ends_with(suffix); });
    const bool pixels = unit == std::end(kUnitSuffixes) || *unit == L"px";
    const std::wstring_view number =
        withoutBlanks(field.substr(0, field.size() - (unit == std::end(kUnitSuffixes) ? 0 : unit->size())));
    const double value = readReal<double>(number, text);
    if (value == kNotSet)
        return static_cast<T>(kNotSet);
    if (!pixels) {
        const T converted = Utility::Units<T>::toPixels(std::wstring(field));
        if (converted == static_cast<T>(kNotSet) || !std::isfinite(static_cast<double>(converted)))
            refuse(kOutOfRange, text);
        return converted;
    }
    const double largest = std::is_integral_v<T> ? -static_cast<double>(kNotSet) : std::numeric_limits<T>::max();
    if (!(value > kNotSet && value < largest))
        refuse(kOutOfRange, text);
    return static_cast<T>(value);
}

/// A unit value: a length alone, or the parts "value:", "minimum:" and "maximum:", each at most once and each ended by
/// ';', which the reader of unit values would otherwise not find, and no other text. A part may be empty.
template <class T>
Utility::UnitValue<T> readUnitValue(const std::wstring& text)
{
    if (text.find(L':') == text.npos) {
        if (!withoutBlanks(text).empty())
            readLength<T>(text, text);
        return TavPref::FromString<Utility::UnitValue<T>>(text);
    }
    constexpr std::array<std::wstring_view, 3> kKeys{L"value:", L"minimum:", L"maximum:"};
    std::array<bool, kKeys.size()> seen{};
    for (std::wstring_view rest = text; !withoutBlanks(rest).empty();) {
        const std::size_t end = rest.find(L';');
        if (end == rest.npos)
            refuse(kNotALength, text);
        const std::wstring_view field = withoutBlanks(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        const auto* const key =
            std::ranges::find_if(kKeys, [&](std::wstring_view name) { return field.starts_with(name); });
        if (key == kKeys.end() || std::exchange(seen[key - kKeys.begin()], true))
            refuse(kNotALength, text);
        if (!withoutBlanks(field.substr(key->size())).empty())
            readLength<T>(field.substr(key->size()), text);
    }
    return TavPref::FromString<Utility::UnitValue<T>>(text);
}

/// The fields "key: length;" of a size or a rectangle, each at most once and no other text; none when there is no
/// key at all.
template <std::size_t N>
std::optional<std::array<std::optional<int>, N>> readFields(
    const std::wstring& text, const std::array<std::wstring_view, N>& keys, const char* notOfTheType)
{
    if (text.find(L':') == text.npos)
        return std::nullopt;
    std::array<std::optional<int>, N> fields;
    std::wstring_view rest = text;
    while (!rest.empty()) {
        const std::wstring_view field = withoutBlanks(rest.substr(0, rest.find(L';')));
        rest.remove_prefix(std::min(rest.size(), rest.find(L';') == rest.npos ? rest.size() : rest.find(L';') + 1));
        if (field.empty())
            continue;
        const auto* const key =
            std::ranges::find_if(keys, [&](std::wstring_view name) { return field.starts_with(name); });
        if (key == keys.end() || fields[key - keys.begin()])
            refuse(notOfTheType, text);
        fields[key - keys.begin()] = readLength(field.substr(key->size()), text);
    }
    return fields;
}

std::uint32_t readColourValue(std::wstring_view element, const std::wstring& text)
{
    constexpr std::size_t kMostDigits = 8;
    std::wstring_view digits = withoutBlanks(element);
    if (digits.starts_with(L"0x") || digits.starts_with(L"0X"))
        digits.remove_prefix(2);
    const std::optional<std::string> number = narrowNumber(digits);
    std::uint32_t value = 0;
    if (!number || number->empty() || number->size() > kMostDigits || number->front() == '-' || number->front() == '+'
        || std::from_chars(number->data(), number->data() + number->size(), value, 16).ptr
            != number->data() + number->size())
        refuse(kNotAColour, text);
    return value;
}

} // namespace

#define DEFINE_STORED_INTEGER_POLICY(Type)                                                                             \
    Type StoredPolicy<Type>::FromString(const std::wstring& text)                                                      \
    {                                                                                                                  \
        return readInteger<Type>(text);                                                                                \
    }

DEFINE_STORED_INTEGER_POLICY(short)
DEFINE_STORED_INTEGER_POLICY(int)
DEFINE_STORED_INTEGER_POLICY(unsigned int)
DEFINE_STORED_INTEGER_POLICY(unsigned long)

#undef DEFINE_STORED_INTEGER_POLICY

float StoredPolicy<float>::FromString(const std::wstring& text)
{
    return readReal<float>(text, text);
}

double StoredPolicy<double>::FromString(const std::wstring& text)
{
    return readReal<double>(text, text);
}

Utility::Color StoredPolicy<Utility::Color>::FromString(const std::wstring& text)
{
    return Utility::Color::FromValue(readColourValue(text, text));
}

std::vector<Utility::Color> StoredPolicy<std::vector<Utility::Color>>::FromString(const std::wstring& text)
{
    std::vector<std::wstring> elements;
    try {
        elements = TavPref::FromString<std::vector<std::wstring>>(text);
    } catch (const BadConversion&) {
        refuse(kNotAColour, text);
    }
    std::vector<Utility::Color> colours;
    for (const std::wstring& element : elements)
        colours.push_back(Utility::Color::FromValue(readColourValue(element, text)));
    return colours;
}

Utility::Size StoredPolicy<Utility::Size>::FromString(const std::wstring& text)
{
    const auto fields = readFields<2>(text, {L"x:", L"y:"}, kNotASize);
    if (!fields) {
        const int side = readLength(text, text);
        return {side, side};
    }
    if (!(*fields)[0] && !(*fields)[1])
        refuse(kNotASize, text);
    return {(*fields)[0].value_or(kNotSet), (*fields)[1].value_or(kNotSet)};
}

Utility::UnitValue<int> StoredPolicy<Utility::UnitValue<int>>::FromString(const std::wstring& text)
{
    return readUnitValue<int>(text);
}

Utility::UnitValue<float> StoredPolicy<Utility::UnitValue<float>>::FromString(const std::wstring& text)
{
    return readUnitValue<float>(text);
}

Utility::Rect StoredPolicy<Utility::Rect>::FromString(const std::wstring& text)
{
    const auto fields = readFields<4>(text, {L"x:", L"y:", L"width:", L"height:"}, kNotARectangle);
    if (!fields || std::ranges::none_of(*fields, [](const auto& field) { return field.has_value(); }))
        refuse(kNotARectangle, text);
    return {(*fields)[0].value_or(0), (*fields)[1].value_or(0), (*fields)[2].value_or(kNotSet),
        (*fields)[3].value_or(kNotSet)};
}

} // namespace Tavon::Ardenix::TavPref::Detail

namespace Tavon::Ardenix::TavPref {

Utility::Size FromStoredShownSize(const std::wstring& text)
{
    const Utility::Size size = FromStoredString<Utility::Size>(text);
    for (const int side : {size.width, size.height}) {
        if (side == Utility::kNotSet)
            continue;
        if (side < 0)
            throw Detail::BadStoredValue(Detail::kBelowZero, text);
        if (side > kLongestWindow)
            throw Detail::BadStoredValue(Detail::kLongerThanAWindow, text);
    }
    return size;
}

} // namespace Tavon::Ardenix::TavPref
