#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>

namespace Tavon::Ardenix::Framework::KeySetFormats {

namespace {

constexpr char kLineEnd = '\r';
constexpr char kLineFeed = '\n';
constexpr std::size_t kMaxLineLength = 511;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWideByteOrderMarks[] = {"\xFF\xFE", "\xFE\xFF"};

constexpr std::size_t kGuidFieldSize = 64;
constexpr std::size_t kCodeFieldSize = 4;
constexpr std::size_t kRecordSize = kGuidFieldSize + kCodeFieldSize;

std::string upToZero(std::string_view text)
{
    return std::string(text.substr(0, text.find('\0')));
}

bool isBlank(std::string_view text)
{
    return std::ranges::all_of(
        text, [](char character) { return std::isspace(static_cast<unsigned char>(character)); });
}

std::string_view withoutBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The lines with more than blanks in them, whichever of the two ends a line.
std::size_t countLines(std::string_view text)
{
    std::size_t count = 0;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        count += isBlank(line) ? 0 : 1;
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return count;
}

/// Decimal digits alone, between blanks, after a plus sign at most: no minus, no exponent, nothing that would wrap
/// around.
std::optional<std::uint32_t> readCode(std::string_view text)
{
    text = withoutBlanks(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return code;
}

/// Whether the text is UTF-8, as the GUIDs of the description files are: a GUID of other bytes names no item.
bool isUtf8(std::string_view text)
{
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        const std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6               ? 2
            : (lead >> 4) == 0xE               ? 3
            : (lead >> 3) == 0x1E              ? 4
                                               : 0;
        if (length == 0 || index + length > text.size())
            return false;
        for (std::size_t next = index + 1; next < index + length; ++next) {
            if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80)
                return false;
        }
        index += length;
    }
    return true;
}

std::optional<ShortcutTable::value_type> readBinding(std::string_view line)
{
    // What no key set can hold, such as a name that starts with a byte-order mark, is no binding either: a set that
    // is opened and saved again reads as itself.
    const std::size_t comma = line.find(',');
    if (comma == line.npos || line.find('\0') != line.npos || !canHoldGuid(line.substr(0, comma)))
        return std::nullopt;
    const auto code = readCode(line.substr(comma + 1));
    if (!code)
        return std::nullopt;
    return {{*code, std::string(line.substr(0, comma))}};
}

} // namespace

bool canHoldGuid(std::string_view guid)
{
    return !guid.empty() && guid.size() <= kGuidLength
        && guid.find_first_of(std::string_view(",\r\n\0", 4)) == guid.npos && !guid.starts_with(kByteOrderMark)
        && isUtf8(guid);
}

std::string toText(const ShortcutTable& table, std::size_t* leftOut)
{
    std::string text;
    std::size_t unwritten = 0;
    for (const auto& [code, guid] : table) {
        if (canHoldGuid(guid))
            text += guid + ',' + std::to_string(code) + kLineEnd;
        else
            ++unwritten;
    }
    if (leftOut)
        *leftOut = unwritten;
    return text;
}

TextReading fromText(std::string_view text)
{
    TextReading reading;
    if (std::ranges::any_of(kWideByteOrderMarks, [&](std::string_view mark) { return text.starts_with(mark); })) {
        reading.wideText = true;
        return reading;
    }
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    std::set<std::uint32_t> bound;
    while (!text.empty()) {
        if (bound.size() == kMostBindings) {
            reading.linesPastBound = countLines(text);
            break;
        }
        const std::size_t end = text.find(kLineEnd);
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        // The line feed of the line before, which editors put after each carriage return.
        if (line.starts_with(kLineFeed))
            line.remove_prefix(1);

        const bool overlong = line.size() > kMaxLineLength;
        // Line feeds alone run the lines after a binding into its line, which they end. Each of them is lost, whether
        // it lies within the line's bound or beyond it.
        const std::size_t feed = line.find(kLineFeed);
        if (feed != line.npos && feed < kMaxLineLength) {
            const std::size_t runIn = countLines(line.substr(feed + 1));
            reading.lostLines += runIn;
            reading.lineFeedEnds = reading.lineFeedEnds || runIn > 0;
        }
        const std::string_view binding = line.substr(0, std::min(feed, kMaxLineLength));
        // A binding that the bound cuts is taken only when no more than blanks are cut off it: "Crop,0…0" of
        // "Crop,0…065" names a key that the file does not.
        const std::string_view cutOff =
            line.substr(binding.size(), feed == line.npos ? line.npos : feed - binding.size());
        const bool isCut = !isBlank(cutOff);

        const bool whole = end != std::string_view::npos || feed != line.npos || overlong;
        if (const auto parsed = whole && !isCut ? readBinding(binding) : std::nullopt) {
            reading.repeatedKeys += bound.insert(parsed->first).second ? 0 : 1;
            reading.bindings.push_back(*parsed);
        } else if (!isBlank(binding)) {
            ++(whole ? reading.lostLines : reading.cutLines);
        }
        if (overlong) {
            // The lines that run into it past the bound, which were not counted above, and those after it.
            const bool runsOnPastBound = feed != line.npos && feed >= kMaxLineLength;
            reading.lostLines += (runsOnPastBound ? countLines(line.substr(feed + 1)) : 0) + countLines(text);
            break;
        }
    }
    return reading;
}

std::string toRecords(const ShortcutTable& table)
{
    std::string bytes;
    for (const auto& [code, guid] : table) {
        std::string field = guid.substr(0, kGuidFieldSize - 1);
        field.resize(kGuidFieldSize);
        bytes += field;
        for (std::size_t index = 0; index < kCodeFieldSize; ++index)
            bytes += static_cast<char>(code >> (8 * index));
    }
    return bytes;
}

Bindings fromRecords(std::string_view bytes)
{
    Bindings bindings;
    for (; bytes.size() >= kRecordSize; bytes.remove_prefix(kRecordSize)) {
        bindings.emplace_back(
            fromLittleEndian(bytes.substr(kGuidFieldSize, kCodeFieldSize)), upToZero(bytes.substr(0, kGuidFieldSize)));
    }
    return bindings;
}

std::uint32_t fromLittleEndian(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

} // namespace Tavon::Ardenix::Framework::KeySetFormats
