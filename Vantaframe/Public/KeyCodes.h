// The key codes of shortcut tables and stored key sets. The low 16 bits are the key: a character, or for a named key
// (virtual key << 8) | character. The modifiers lie above them.
#pragma once

#include "Vantaframe/Public/IMenu.h"

#include <string_view>

namespace Tavon::Ardenix::Framework::KeyCodes {

inline constexpr std::uint32_t kKeyMask = 0xFFFF;
inline constexpr std::uint32_t kCommand = 0x01000000;
inline constexpr std::uint32_t kShift = 0x02000000;
inline constexpr std::uint32_t kOption = 0x08000000;
inline constexpr std::uint32_t kControl = 0x10000000;

/// 0 for a key that is a plain character.
constexpr std::uint8_t virtualKeyOf(std::uint32_t code)
{
    return static_cast<std::uint8_t>(code >> 8);
}

/// The key that a shortcut file writes as one character or as a name such as "VK_F5". 0 for any other text.
std::uint32_t fromText(std::string_view text);
/// Empty for a key without a name. Modifiers are ignored.
std::string_view nameOf(std::uint32_t code);

IMenuItem::shortcut_key toShortcutKey(std::uint32_t code);
std::uint32_t fromShortcutKey(const IMenuItem::shortcut_key& key);

} // namespace Tavon::Ardenix::Framework::KeyCodes
