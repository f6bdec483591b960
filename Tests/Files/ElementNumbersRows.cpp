// Every number that the user's own theme and UI file give an element, against numbers that are no numbers.
#include "Tests/Files/Battery.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

using Type = ElementNumber::Type;

constexpr const char* kNotFinite = "it is not a finite number";
constexpr const char* kBeyond = "it lies beyond what its type holds";
constexpr const char* kNotANumber = "it is not a number";
constexpr const char* kNotWhole = "it is not a whole number";
// Every number here sizes or places part of a window, which a number past what a screen shows, or a size below zero,
// cannot be given: rows that once expected 1e5, 4294967296 or a stroke, font or cell of -1 taken expect them told.
constexpr const char* kPastAWindow = "it lies beyond the 4096 points that a part of a window can be";
constexpr const char* kBelowZero = "it is below zero, which no size can be";

/// What each attack writes, as the attacks of contents write it.
struct Written {
    const char* attack;
    std::string number;
};

const Written kWritten[] = {
    {"NaN", "nan"},
    {"infinity", "inf"},
    {"minus infinity", "-inf"},
    {"huge number", "1e999"},
    {"negative number", "-1"},
    {"number past 32 bits", "4294967296"},
    {"number with an exponent", "1e5"},
    {"word for a number", "many"},
    {"number with trailing junk", "12px3"},
    {"no number", ""},
    {"number of many digits", "1" + std::string(400, '0')},
    {"hexadecimal number", "0x10"},
    {"number with a plus sign", "+12"},
};

/// Why the number is not taken; nothing when it is. `isMost` for the most of a unit value, which only bounds it.
std::optional<std::string> reason(Type type, std::string_view attack, bool isMost)
{
    const bool isWhole = type == Type::Whole || type == Type::Colour;
    const auto is = [&](std::string_view name) { return attack == name; };
    if (is("NaN") || is("infinity") || is("minus infinity"))
        return isWhole ? kNotWhole : kNotFinite;
    if (is("huge number"))
        return isWhole ? kNotWhole : kBeyond;
    if (is("negative number")) {
        if (type == Type::Length)
            return "it is below zero, which no width or height can be";
        if (type == Type::Colour)
            return kBeyond;
        if (type == Type::Real || type == Type::FontSize || type == Type::Whole)
            return kBelowZero;
        return std::nullopt;
    }
    if (is("number past 32 bits")) {
        if (type == Type::Real || type == Type::FontSize)
            return kPastAWindow;
        return kBeyond;
    }
    if (is("number with an exponent"))
        return isWhole ? std::optional<std::string>(kNotWhole)
                       : (isMost ? std::nullopt : std::optional<std::string>(kPastAWindow));
    if (is("word for a number") || is("number with trailing junk") || is("hexadecimal number"))
        return isWhole ? kNotWhole : kNotANumber;
    // An empty attribute is no attribute; a size's empty field is none of its numbers.
    if (is("no number"))
        return type == Type::Size ? std::optional<std::string>(kNotANumber) : std::nullopt;
    if (is("number of many digits"))
        return kBeyond;
    return std::nullopt;
}

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const ElementNumber& number : elementNumbers()) {
        const std::string theme = "theme " + number.name;
        const std::string ui = "UI file " + number.name;
        for (const Written& written : kWritten) {
            const std::string value = number.holding(written.number);
            // The value as the attribute holds it.
            const std::string quoted = value.substr(value.find('"'));
            const std::optional<std::string> why = reason(number.type, written.attack, number.name == "maximum width");
            all.emplace_back(theme, written.attack,
                why ? "the theme gives <groupbox> the " + number.key + ' ' + quoted + ", which is not taken: " + *why
                    : std::string());
            all.emplace_back(ui, written.attack,
                why ? "<groupbox> is not given the " + number.key + ' ' + quoted + ": " + *why : std::string());
        }
        // What no XML may hold, once for each file.
        for (const auto& [attack, why] : {std::pair{"zero byte", "not well-formed"},
                 {"byte that is not UTF-8", "not well-formed"}, {"duplicates", "duplicate attribute"}}) {
            all.emplace_back(theme, attack, why);
            all.emplace_back(ui, attack, why);
        }
    }
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(ElementNumbers, HostileFilesTest, testing::ValuesIn(rows()), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
