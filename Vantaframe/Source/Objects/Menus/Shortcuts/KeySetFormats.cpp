#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace Tavon::Ardenix::Framework::KeySetFormats {

namespace {

constexpr char kLineEnd = '\r';
constexpr std::size_t kMaxLineLength = 511;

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

struct Line {
    std::optional<ShortcutTable::value_type> binding;
    /// What follows the number, which is ignored.
    std::string_view rest;
};

Line parseLine(const std::string& line)
{
    const std::size_t comma = line.find(',');
    if (comma == 0 || comma > kGuidLength)
        return {};

    const char* number = line.c_str() + comma + 1;
    char* end = nullptr;
    const auto code = static_cast<std::uint32_t>(std::strtoul(number, &end, 10));
    if (end == number)
        return {};
    return {
        {{code, line.substr(0, comma)}}, std::string_view(line).substr(static_cast<std::size_t>(end - line.c_str()))};
}

} // namespace

std::string toText(const ShortcutTable& table)
{
    std::string text;
    for (const auto& [code, guid] : table)
        text += guid + ',' + std::to_string(code) + kLineEnd;
    return text;
}

Bindings fromText(std::string_view text, std::size_t* lostLines)
{
    Bindings bindings;
    std::size_t lost = 0;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find(kLineEnd));
        const std::string kept = upToZero(line.substr(0, kMaxLineLength));
        if (const Line parsed = parseLine(kept); parsed.binding) {
            bindings.push_back(*parsed.binding);
            lost += countLines(parsed.rest.substr(std::min(parsed.rest.find('\n'), parsed.rest.size())));
        } else {
            lost += isBlank(kept) ? 0 : 1;
        }
        if (line.size() > kMaxLineLength) {
            lost += countLines(text.substr(kMaxLineLength));
            break;
        }
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    if (lostLines)
        *lostLines = lost;
    return bindings;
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
