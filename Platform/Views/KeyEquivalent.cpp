/*
 * Compares a stored shortcut with a key press, allowing for the ways Shift can show up in either.
 * matches() tries the exact key first, then, for presses with Shift, a symbol without Shift, and
 * last the unshifted key from the two tables.
 */
#include "Platform/Views/KeyEquivalent.h"

#include <string_view>

namespace Tavon::Ardenix::Platform {

namespace {

// An event does not tell what its key gives without Shift. Stored shortcuts name the keys of this layout.
constexpr std::u16string_view kShiftedSymbols = u"~!@#$%^&*()_+{}|:\"<>?\x19";
// Matches kShiftedSymbols index by index, so both need the same length and order: '+' and '=' are
// both at 12.
constexpr std::u16string_view kUnshiftedSymbols = u"`1234567890-=[]\\;',./\t";

char16_t lowercased(char16_t character)
{
    if (character < 0x80)
        return character >= u'A' && character <= u'Z' ? static_cast<char16_t>(character - u'A' + u'a') : character;
    return String(std::u16string(1, character)).lowercased().units().front();
}

bool isSymbol(char16_t character)
{
    return character > u' ' && character < KeyCharacter::Backspace && (character < u'a' || character > u'z');
}

} // namespace

KeyEquivalent KeyEquivalent::normalized() const
{
    // 'S' with no modifiers becomes 's' with Shift; 's' stays as it is.
    const char16_t small = lowercased(character);
    return {small, small == character ? modifiers : modifiers | kShiftKeyMask};
}

bool KeyEquivalent::matches(const Event& event) const
{
    if (!character || event.type != EventType::KeyDown)
        return false;
    const KeyEquivalent key = normalized();
    const KeyEquivalent pressed{lowercased(event.keyCharacter()), event.modifierFlags};
    if (key == pressed)
        return true;
    if (!event.hasModifier(kShiftKeyMask))
        return false;

    // Shift and '=' is known as '+' too.
    if (isSymbol(pressed.character) && key == KeyEquivalent{pressed.character, pressed.modifiers & ~kShiftKeyMask})
        return true;
    // Shift stays in the modifiers here, so a press that gives '!' matches a stored '1' with
    // Shift.
    const auto index = kShiftedSymbols.find(pressed.character);
    return index != std::u16string_view::npos && key == KeyEquivalent{kUnshiftedSymbols[index], pressed.modifiers};
}

} // namespace Tavon::Ardenix::Platform
