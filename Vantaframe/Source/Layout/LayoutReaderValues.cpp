/*
 * Checks the texts of a layout's attributes and says in words why one is refused. Lengths and
 * bounds pass through numbersOf(), which splits them and reads each number; isShowableLength()
 * then holds the numbers to their limits, and whyNotShowable() goes over the same numbers again to
 * name the reason. The saved screens and the version have stricter readers of their own that allow
 * no units. Nothing here throws on malformed text by design: a refusal comes back as false, an
 * empty optional or a message.
 */
#include "Vantaframe/Source/Layout/LayoutReaderValues.h"

#include "DataBinding/Client/BindingText.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Framework::LayoutValues {

using namespace LayoutSupport;

namespace {

// The order is the format: parseBounds() gives the first value to "x", the second to "y" and so
// on, whatever words the text has there.
constexpr std::array kBoundsNames{"x", "y", "width", "height"};

/// Where a corner may lie, in whole pixels. One that no screen shows is put back on them when its palette is placed.
constexpr double kLongestLength = std::numeric_limits<int>::max();
// whyNotShowable() tells "too long" from other faults by testing again with the larger limit,
// which needs this gap.
static_assert(kLongestWindow < kLongestLength);

} // namespace

bool holdsNumber(const std::string& text)
{
    // One ASCII digit anywhere is enough, so "50%w" passes and "auto" does not.
    return text.find_first_of("0123456789") != std::string::npos;
}

std::optional<AttributeMap> parseBounds(const std::string& text)
{
    const auto pieces = Utility::String::Tokenizer<char>(text, ":;").getTokens();
    // Each value needs a word before it, so four values take eight pieces. Pieces after the eighth
    // are ignored.
    if (pieces.size() < 2 * kBoundsNames.size())
        return std::nullopt;

    AttributeMap bounds;
    for (std::size_t i = 0; i < kBoundsNames.size(); ++i) {
        const std::string& length = pieces[2 * i + 1];
        if (!holdsNumber(length))
            return std::nullopt;
        bounds[kBoundsNames[i]] = length;
    }
    return bounds;
}

std::optional<Utility::Rect> parsePixelBounds(const std::string& text)
{
    const auto bounds = parseBounds(text);
    if (!bounds)
        return std::nullopt;

    const auto number = [&](const char* name) { return parse<int>(bounds->at(name)); };
    // All four are tested before any is dereferenced below. at() finds each name, since
    // parseBounds() fills in all four or returns nothing.
    if (!std::ranges::all_of(kBoundsNames, [&](const char* name) { return number(name).has_value(); }))
        return std::nullopt;
    return Utility::Rect(*number("x"), *number("y"), *number("width"), *number("height"));
}

namespace {

/// Each number of a length or of bounds, and whether it is a corner of bounds; nothing when one is no number in a unit.
std::optional<std::vector<std::pair<double, bool>>> numbersOf(const std::string& text, bool isBounds)
{
    std::vector<std::pair<double, bool>> numbers;
    const auto pieces = Utility::String::Tokenizer<char>(text, ":;").getTokens();
    // A colon means pairs of word and value, so "value:200;minimum:100;" is read at pieces 1 and
    // 3. Without one, as in "50%w", every piece is a number.
    const bool named = text.find(':') != std::string::npos;
    for (std::size_t i = named ? 1 : 0; i < pieces.size(); i += named ? 2 : 1) {
        // A plus sign, which every reader of numbers takes, and blanks around the number.
        std::string_view piece = pieces[i];
        // A piece of blanks alone gives npos, which substr() would throw on; clamped to the size
        // it leaves an empty view, and from_chars then refuses that.
        piece = piece.substr(std::min(piece.find_first_not_of(' '), piece.size()));
        piece = piece.substr(0, piece.find_last_not_of(' ') + 1);
        // std::from_chars takes a minus sign but no plus sign.
        if (piece.starts_with('+'))
            piece.remove_prefix(1);
        double number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // What follows the number must be letters or percent signs to the end: "50%w" leaves "%w"
        // and passes, "12.5.3" leaves ".3" and fails. The cast is needed because isalpha is
        // undefined for negative char values.
        const bool isUnit = std::all_of(end, piece.data() + piece.size(),
            [](char character) { return std::isalpha(static_cast<unsigned char>(character)) || character == '%'; });
        if (error != std::errc() || !isUnit)
            return std::nullopt;
        // In named bounds the values stand at pieces 1, 3, 5 and 7, so those below 4 are x and y.
        numbers.emplace_back(number, isBounds && i < 4);
    }
    return numbers;
}

bool isUnset(double number)
{
    return number == static_cast<double>(Utility::kNotSet);
}

} // namespace

bool isShowableLength(const std::string& text, bool isBounds, double longest)
{
    // Comes first, since a text bound to a source need not read as a number.
    if (DataBinding::hasDataSourceTag(text))
        return true;
    const auto numbers = numbersOf(text, isBounds);
    return numbers && std::ranges::all_of(*numbers, [longest](const std::pair<double, bool>& found) {
        const auto [number, isCorner] = found;
        // Let through before the limits are applied, so the unset value is accepted for a corner
        // and a size alike.
        if (isUnset(number))
            return true;
        if (isCorner)
            return std::isfinite(number) && std::abs(number) <= kLongestLength;
        // from_chars also reads "inf" and "nan", hence the test for finite numbers. With the
        // default limit, a width of 40000 fails here while an x of -1900 passes above.
        return std::isfinite(number) && number >= 0 && number <= longest;
    });
}

// Meant for a text that isShowableLength() has refused with its default limit; a showable one
// would be called too long as well.
std::string whyNotShowable(const std::string& text, bool isBounds)
{
    if (isShowableLength(text, isBounds, kLongestLength))
        return ", which is longer than a window can be (32,767 pixels)";
    const auto numbers = numbersOf(text, isBounds);
    if (!numbers)
        return "";
    for (const auto& [number, isCorner] : *numbers) {
        // Tested before the sign, so that minus infinity is reported as not finite. The first
        // number at fault decides the message.
        if (!std::isfinite(number))
            return ", for it is not a finite number";
        if (!isCorner && !isUnset(number) && number < 0)
            return ", for it is below zero, which no size can be";
    }
    return "";
}

bool isVisibility(const std::string& text)
{
    // "true" must be the whole text, but "false" and "hidden" count wherever they occur in it.
    // Empty text is accepted.
    return text.empty() || text == "true" || text.find("false") != std::string::npos
        || text.find("hidden") != std::string::npos || DataBinding::hasDataSourceTag(text);
}

bool isDockSide(const std::string& side)
{
    constexpr std::array<std::string_view, 6> kSides{"top", "bottom", "left", "right", "fill", "none"};
    return std::ranges::find(kSides, side) != kSides.end();
}

namespace {

/// A whole number that an int holds, written in digits alone.
bool isPlainWholeNumber(std::string_view text)
{
    // Nine digits reach 999,999,999, which fits a 32-bit int; ten could exceed its 2,147,483,647.
    // Leading zeros count as digits too.
    constexpr std::size_t kMostDigits = 9;
    return !text.empty() && text.size() <= kMostDigits
        && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

} // namespace

bool isScreenNumber(const std::string& text)
{
    return isPlainWholeNumber(text);
}

std::string screensFault(const std::string& text)
{
    if (text.empty())
        return {};
    std::size_t screens = 0;
    for (std::string_view rest = text;;) {
        // The last frame has no separator after it, so it runs to the end of the text.
        const std::size_t end = std::min(rest.find("; "), rest.size());
        std::array<double, 4> numbers{};
        std::string_view frame = rest.substr(0, end);
        for (std::size_t index = 0; index < numbers.size(); ++index) {
            // The first three numbers end at a blank; the fourth takes all that is left. In "0 0
            // 1920 1080 5" it gets "1080 5", where from_chars stops short of the end, so a fifth
            // number is refused.
            const std::size_t blank = index + 1 < numbers.size() ? frame.find(' ') : frame.size();
            if (blank == std::string_view::npos)
                return "a screen in it is not four numbers";
            const char* const last = frame.data() + blank;
            const auto [stop, error] = std::from_chars(frame.data(), last, numbers[index]);
            if (blank == 0 || error != std::errc() || stop != last || !std::isfinite(numbers[index]))
                return "a screen in it is not four numbers";
            // After the fourth number blank + 1 is past the end, and remove_prefix() beyond the
            // size is undefined.
            frame.remove_prefix(std::min(frame.size(), blank + 1));
        }
        const auto [x, y, width, height] = numbers;
        if (std::abs(x) > kLongestLength || std::abs(y) > kLongestLength)
            return "a screen in it lies farther out than a window can be placed";
        if (width < 0 || height < 0)
            return "a screen in it has a size below zero";
        if (width > kLongestWindow || height > kLongestWindow)
            return "a screen in it is longer than the 32,767 pixels that a window can be";
        if (++screens > kMostScreens)
            return "it names more than " + std::to_string(kMostScreens) + " screens, the most that a layout keeps";
        if (end == rest.size())
            return {};
        // Skips the frame and the two characters of "; ". A text that ends in "; " leaves an empty
        // frame, which is refused as not four numbers.
        rest.remove_prefix(end + 2);
    }
}

bool isVersion(const std::string& text)
{
    constexpr std::size_t kParts = 4;
    if (text.empty())
        return true;
    const auto parts = Utility::String::Tokenizer<char>(text, ".").getTokens();
    // Dots and parts are both counted: "1.2.3.4." has four parts but one dot too many, and
    // "13..0.0" has the right dots but not four numbers.
    return std::ranges::count(text, '.') == kParts - 1 && parts.size() == kParts
        && std::ranges::all_of(parts, isPlainWholeNumber);
}

std::string inQuotes(const std::string& text)
{
    constexpr std::size_t kLongest = 60;
    // The cut counts bytes and may split a UTF-8 character, so cut text goes through wide
    // characters and back. Text of up to 60 bytes is quoted unchanged.
    return "\"" + (text.size() <= kLongest ? text : w_to_utf8(utf8_to_w(text.substr(0, kLongest))) + "...") + "\"";
}

std::string describe(const char* element, const AttributeMap& attributes)
{
    // With a tag of "Layers" a "panel" becomes: the panel "Layers". With an empty tag it is just:
    // a panel.
    const std::string& tag = valueOf(attributes, "tag");
    return tag.empty() ? std::string("a ") + element : std::string("the ") + element + " " + inQuotes(tag);
}

} // namespace Tavon::Ardenix::Framework::LayoutValues
