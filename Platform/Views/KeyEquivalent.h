// The key that presses a button or chooses a menu item. A value.
#pragma once

#include "Platform/Views/Event.h"

namespace Tavon::Ardenix::Platform {

struct KeyEquivalent {
    /// One of KeyCharacter or a printing character, of which a capital letter implies Shift. 0 stands for no key.
    char16_t character = 0;
    ModifierFlags modifiers = 0;

    explicit operator bool() const { return character != 0; }
    bool matches(const Event& event) const;
    /// The same key with a capital letter spelt out as Shift and the small one.
    KeyEquivalent normalized() const;

    bool operator==(const KeyEquivalent&) const = default;
};

} // namespace Tavon::Ardenix::Platform
