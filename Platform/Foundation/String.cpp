/*
 * Converts text between UTF-8, wide characters and UTF-16 units, and searches, cuts and joins it
 * as units. Decoding takes one character at a time, checks it and appends it as UTF-16; encoding
 * takes characters back out of the units and gives up, or puts in a replacement, at a lone
 * surrogate. Newly built units pass through sharedText(), which may hand back a buffer that other
 * texts hold too. Changes in place therefore go through the non-const units(), which first makes
 * the buffer this text's own.
 */
#include "Platform/Foundation/String.h"

#include "Platform/Foundation/SharedText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <ostream>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// The forms of a UTF-8 sequence, by the number of its continuation bytes.
constexpr struct {
    unsigned char leadMask;
    unsigned char leadBits;
    // The smallest character that needs this length. Encoding picks the form by it, and decoding
    // refuses anything smaller as overlong.
    char32_t firstCharacter;
} kSequences[] = {{0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, kFirstSupplementary}};

bool isScalarValue(char32_t character)
{
    return character < kFirstHighSurrogate || (character > kLastSurrogate && character <= kLastCharacter);
}

// Expects a scalar value. U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D and its
// lower ten bits 0x200 give 0xDE00.
void appendUTF16(std::u16string& units, char32_t character)
{
    if (character < kFirstSupplementary) {
        units += static_cast<char16_t>(character);
        return;
    }
    character -= kFirstSupplementary;
    units += static_cast<char16_t>(kFirstHighSurrogate + (character >> 10));
    units += static_cast<char16_t>(kFirstLowSurrogate + (character & 0x3FF));
}

void appendUTF8(std::string& bytes, char32_t character)
{
    // Starts at the longest form and steps down; the first form begins at 0, which ends the loop.
    // U+20AC stops at two continuation bytes and becomes E2 82 AC.
    std::size_t continuations = std::size(kSequences) - 1;
    while (character < kSequences[continuations].firstCharacter)
        --continuations;
    bytes += static_cast<char>(kSequences[continuations].leadBits | (character >> (6 * continuations)));
    while (continuations-- > 0)
        bytes += static_cast<char>(0x80 | ((character >> (6 * continuations)) & 0x3F));
}

/// Removes one character from the front. A surrogate that lacks its partner is returned as it is.
char32_t takeCharacter(std::u16string_view& units)
{
    const char32_t first = units.front();
    units.remove_prefix(1);
    const bool isPair = first >= kFirstHighSurrogate && first < kFirstLowSurrogate && !units.empty()
        && units.front() >= kFirstLowSurrogate && units.front() <= kLastSurrogate;
    if (!isPair)
        return first;
    const char32_t second = units.front();
    units.remove_prefix(1);
    return kFirstSupplementary + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
}

/// Removes one character from the front, unless the sequence is cut short, overlong or no scalar value.
std::optional<char32_t> takeCharacter(std::string_view& bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto* form = std::ranges::find_if(
        kSequences, [lead](const auto& sequence) { return (lead & sequence.leadMask) == sequence.leadBits; });
    const auto continuations = static_cast<std::size_t>(form - kSequences);
    // Must come before `form` is read: a stray continuation byte such as 0x80 matches no form and
    // leaves `form` at the end of the table.
    if (form == std::end(kSequences) || continuations >= bytes.size())
        return std::nullopt;

    char32_t character = lead & ~form->leadMask;
    for (const char byte : bytes.substr(1, continuations)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = (character << 6) | (byte & 0x3F);
    }
    // The bytes C0 80 decode to 0, which is below 0x80 and so refused. The view is shortened after
    // this check, so a failure leaves it as it was.
    if (character < form->firstCharacter || !isScalarValue(character))
        return std::nullopt;
    bytes.remove_prefix(1 + continuations);
    return character;
}

/// The ASCII characters that a trimmed text begins with, without the plus sign that `from_chars` refuses. They are
/// dropped unless they start like a decimal number, as "inf" and "nan" do not.
std::string leadingNumber(const String& text)
{
    std::string number;
    const String trimmed = text.trimmed();
    for (const char16_t unit : trimmed.units()) {
        if (unit >= 0x80)
            break;
        number += static_cast<char>(unit);
    }
    const std::size_t signLength = number.starts_with('+') || number.starts_with('-') ? 1 : 0;
    // The first digit or point must follow the sign directly. This refuses "-inf", and also "+-5",
    // which would otherwise turn into "-5" once the plus sign is dropped.
    if (number.find_first_of("0123456789.") != signLength)
        return {};
    return number.starts_with('+') ? number.substr(1) : number;
}

} // namespace

String::String(const char* utf8)
    : String(fromUTF8(utf8 ? utf8 : "").value_or(String()))
{
}

String::String(const wchar_t* wide)
    : String(fromWide(wide ? wide : L"").value_or(String()))
{
}

String::String(const std::string& utf8)
    : String(fromUTF8(utf8).value_or(String()))
{
}

String::String(const std::wstring& wide)
{
    const bool isLong = wide.size() >= kSharedTextLength;
    if (isLong) {
        if (auto units = conversionOf(wide)) {
            mUnits = std::move(units);
            return;
        }
    }
    *this = fromWide(wide).value_or(String());
    // The units are null if decoding failed, so a failed text is not remembered and would be
    // decoded again next time.
    if (isLong && mUnits)
        rememberConversion(wide, mUnits);
}

String::String(std::u16string units)
    : mUnits(sharedText(std::move(units)))
{
}

const std::u16string& String::units() const
{
    static const std::u16string kEmpty;
    return mUnits ? *mUnits : kEmpty;
}

// May leave an empty buffer instead of null, so emptiness is judged by length. Don't keep the
// reference across a copy of this text: writing through it would then change the copy too.
std::u16string& String::units()
{
    return unsharedText(mUnits);
}

std::optional<String> String::fromUTF8(std::string_view utf8)
{
    std::u16string units;
    // Enough for any input, as no sequence gives more units than it has bytes: four bytes give two
    // units.
    units.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto character = takeCharacter(utf8);
        if (!character)
            return std::nullopt;
        appendUTF16(units, *character);
    }
    return String(std::move(units));
}

std::optional<String> String::fromWide(std::wstring_view wide)
{
    std::u16string units;
    units.reserve(wide.size());
    for (const wchar_t unit : wide) {
        // Each wide unit is taken for a whole character, so a surrogate fails the text even when
        // its partner follows.
        const auto character = static_cast<char32_t>(unit);
        if (!isScalarValue(character))
            return std::nullopt;
        appendUTF16(units, character);
    }
    return String(std::move(units));
}

std::string String::utf8() const
{
    std::string bytes;
    bytes.reserve(length());
    for (std::u16string_view rest = units(); !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (!isScalarValue(character))
            return {};
        appendUTF8(bytes, character);
    }
    return bytes;
}

std::wstring String::wide() const
{
    // A surrogate serves as the marker because no valid character converts to it; finding it in
    // the result proves that one was unpaired.
    constexpr auto kUnpaired = static_cast<wchar_t>(kFirstHighSurrogate);
    std::wstring text = wide(kUnpaired);
    if (text.find(kUnpaired) != std::wstring::npos)
        text.clear();
    return text;
}

std::wstring String::wide(wchar_t replacement) const
{
    std::wstring text;
    text.reserve(length());
    for (std::u16string_view rest = units(); !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        text += isScalarValue(character) ? static_cast<wchar_t>(character) : replacement;
    }
    return text;
}

std::size_t String::find(const String& text, std::size_t from) const
{
    // The standard search finds an empty text at once, without moving on, which would keep the
    // loops in replacing() and split() from ending.
    return text.isEmpty() ? npos : units().find(text.units(), from);
}

bool String::hasPrefix(const String& text) const
{
    return !text.isEmpty() && units().starts_with(text.units());
}

bool String::hasSuffix(const String& text) const
{
    return !text.isEmpty() && units().ends_with(text.units());
}

String String::substring(std::size_t position, std::size_t count) const
{
    if (position == 0 && count >= length())
        return *this;
    // The position is clamped because `substr` throws for one beyond the end; here that gives the
    // empty text.
    return String(units().substr(std::min(position, length()), count));
}

String String::replacing(const String& target, const String& replacement, std::size_t from) const
{
    std::size_t found = find(target, from);
    if (found == npos)
        return *this;
    const std::u16string& source = units();
    std::u16string result;
    std::size_t copied = 0;
    for (; found != npos; found = find(target, copied)) {
        result.append(source, copied, found - copied).append(replacement.units());
        // The search resumes behind the match in the source, so matches don't overlap and
        // replacements aren't searched: "aa" to "b" turns "aaa" into "ba".
        copied = found + target.length();
    }
    result.append(source, copied);
    return String(std::move(result));
}

std::vector<String> String::split(const String& separator) const
{
    std::vector<String> parts;
    std::size_t start = 0;
    for (std::size_t found = find(separator); found != npos; found = find(separator, start)) {
        parts.push_back(substring(start, found - start));
        start = found + separator.length();
    }
    // The rest is added even when empty: "a," gives "a" and "", and a text without the separator
    // gives itself as the one part.
    parts.push_back(substring(start));
    return parts;
}

int String::intValue() const
{
    const std::string number = leadingNumber(*this);
    int value = 0;
    // `from_chars` leaves the value alone when it fails, so the sign decides which limit applies.
    // Text without a number stays 0, and "3.9" gives 3.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
        return number.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}

double String::doubleValue() const
{
    const std::string number = leadingNumber(*this);
    double value = 0;
    // Failure leaves the 0 in place, also for a number out of range such as "1e999".
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

String& String::operator+=(const String& other)
{
    if (other.isEmpty())
        return *this;
    // Takes over the other text's buffer instead of copying its units.
    if (isEmpty())
        return *this = other;
    units() += other.units();
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const String& text)
{
    // A text with a lone surrogate is written as the empty text, since utf8() gives that.
    return stream << text.utf8();
}

} // namespace Tavon::Ardenix::Platform
