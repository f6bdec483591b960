/*
 * Turns the custom palette buttons among a palette's children into one line of text for a setting,
 * and such text back into attribute maps from which buttons can be built. Writing escapes each
 * value before joining; reading splits at the separators first and unescapes afterwards, so a
 * caption may hold any of them. A button that fails the check on reading is logged and left out,
 * while the others are still returned.
 */
#include "Examples/Gallery/KeptButtons.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"
#include "Vantaframe/Source/UsersNumbers.h"
#include "Vantakit/Public/StringUtility.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace Tavon::Ardenix::Example {

namespace {

// Between buttons, between their attributes, and between a name and its value; each, and the escape itself, is
// written as '%' and two hexadecimal digits where it is part of a value.
constexpr std::string_view kSpecial = "%;,=";

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char character : text) {
        if (kSpecial.find(character) == std::string_view::npos) {
            out += character;
            continue;
        }
        char code[4];
        // The cast keeps a byte above 127 from becoming a negative number, which would print as
        // more than two digits. A comma, for example, becomes "%2C", which with its terminator
        // fills the four characters.
        std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(character));
        out += code;
    }
    return out;
}

// Gives -1 for anything else, lower-case digits included, since escaped() writes capitals only.
int hexDigit(char character)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const std::size_t at = kDigits.find(character);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // An escape needs two more characters after the '%'. One that is cut short or has a wrong
        // digit stays in the text as it stands; "%2C" gives 2 * 16 + 12 = 44, the comma.
        const int high = text[at] == '%' && at + 2 < text.size() ? hexDigit(text[at + 1]) : -1;
        const int low = high < 0 ? -1 : hexDigit(text[at + 2]);
        if (low < 0) {
            out += text[at];
            continue;
        }
        out += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return out;
}

// The parts point into the given text, which must outlive them. Empty text gives no parts and a
// separator at the end adds none, but two in a row give an empty part between them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return parts;
}

/// Whether the button is built: not when a value of it cannot be read, or is one that no user's file could give it,
/// which is told by the setting and the file where it stands.
bool isSound(KeptButton& button, const std::string& setting, const std::string& file)
{
    constexpr const char* kElement = "custom-pal-button";
    std::vector<std::string> faults;
    const std::optional<Framework::RefusedNumber> unreadable = Framework::unreadableValue(kElement, button);
    if (unreadable)
        faults.push_back("its " + unreadable->key + " \"" + unreadable->value + "\" cannot be read");
    for (const Framework::RefusedNumber& refused : Framework::takeRefusedNumbers(kElement, button)) {
        // The value that cannot be read is already among the faults, so its key is not told twice.
        if (!unreadable || refused.key != unreadable->key)
            faults.push_back("its " + refused.key + " \"" + refused.value + "\" is not taken: " + refused.reason);
    }
    if (faults.empty())
        return true;
    std::string line = "The settings \"" + file + "\" keep in \"" + setting + "\" a button of \"" + button["item-id"]
        + "\" that is not built";
    // Three faults are joined as ": a, b and c", two as ": a and b".
    for (std::size_t index = 0; index < faults.size(); ++index)
        line += (index == 0 ? ": " : index + 1 == faults.size() ? " and " : ", ") + faults[index];
    Platform::log(line + ".");
    return false;
}

} // namespace

std::string writeButtons(Framework::IFrameworkObject& palette)
{
    std::string text;
    for (const Framework::IFrameworkObject* child : palette.getChildren()) {
        const auto* button = dynamic_cast<const Framework::CustomPaletteButton*>(child);
        if (!button)
            continue;
        const std::pair<const char*, std::string> attributes[] = {{"item-id", button->getItemID()},
            {"grid-row", std::to_string(button->getGridRow())}, {"grid-col", std::to_string(button->getGridCol())},
            {"grid-span-col", std::to_string(button->getGridSpanCol())},
            {"command-button", button->isTextMode() ? "true" : "false"}, {"caption", w_to_utf8(button->getCaption())}};
        if (!text.empty())
            text += ';';
        const char* between = "";
        for (const auto& [name, value] : attributes) {
            text += between + std::string(name) + '=' + escaped(value);
            between = ",";
        }
    }
    return text;
}

std::vector<KeptButton> readButtons(const DataBinding::DataSource<std::string>& kept, const std::string& file)
{
    const std::string text = kept.getValue();
    const std::string setting = kept.getName();
    std::vector<KeptButton> buttons;
    for (const std::string_view written : split(text, ';')) {
        KeptButton button;
        for (const std::string_view attribute : split(written, ',')) {
            const std::size_t equals = attribute.find('=');
            // Only the first '=' divides name from value. An attribute without one is passed over,
            // and of a repeated name the last value stays.
            if (equals != std::string_view::npos)
                button[unescaped(attribute.substr(0, equals))] = unescaped(attribute.substr(equals + 1));
        }
        // An entry without an item is dropped without a word, before the check that logs.
        if (const auto item = button.find("item-id"); item != button.end() && !item->second.empty()) {
            button["tool-tip"] = item->second;
            if (!isSound(button, setting, file))
                continue;
            buttons.push_back(std::move(button));
        }
    }
    return buttons;
}

} // namespace Tavon::Ardenix::Example
