// One piece of user input, as a value.
#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/String.h"
#include "Platform/Graphics/Geometry.h"

#include <cstdint>
#include <memory>

namespace Tavon::Ardenix::Platform {

class TrackingArea;
class Window;

enum class EventType {
    LeftMouseDown = 1,
    LeftMouseUp = 2,
    RightMouseDown = 3,
    RightMouseUp = 4,
    MouseMoved = 5,
    LeftMouseDragged = 6,
    RightMouseDragged = 7,
    MouseEntered = 8,
    MouseExited = 9,
    KeyDown = 10,
    KeyUp = 11,
    FlagsChanged = 12,
    ScrollWheel = 22,
};

/// A set of event types, one bit each.
using EventMask = std::uint32_t;
inline constexpr EventMask kAnyEventMask = ~EventMask();

template <typename... Types>
constexpr EventMask eventMask(Types... types)
{
    return (... | (EventMask(1) << static_cast<int>(types)));
}

/// A set of the modifier keys below. On a PC keyboard Command is Ctrl, Option is Alt and Control is Meta.
using ModifierFlags = unsigned;
inline constexpr ModifierFlags kShiftKeyMask = 1U << 17;
inline constexpr ModifierFlags kControlKeyMask = 1U << 18;
inline constexpr ModifierFlags kOptionKeyMask = 1U << 19;
inline constexpr ModifierFlags kCommandKeyMask = 1U << 20;

/// The codes of the keys that views look for. Stored key sets hold these values.
namespace KeyCode {
inline constexpr std::uint16_t Return = 0x24;
inline constexpr std::uint16_t Tab = 0x30;
inline constexpr std::uint16_t Space = 0x31;
inline constexpr std::uint16_t Backspace = 0x33;
inline constexpr std::uint16_t Escape = 0x35;
inline constexpr std::uint16_t Enter = 0x4C;
inline constexpr std::uint16_t Home = 0x73;
inline constexpr std::uint16_t PageUp = 0x74;
inline constexpr std::uint16_t Delete = 0x75;
inline constexpr std::uint16_t End = 0x77;
inline constexpr std::uint16_t PageDown = 0x79;
inline constexpr std::uint16_t LeftArrow = 0x7B;
inline constexpr std::uint16_t RightArrow = 0x7C;
inline constexpr std::uint16_t DownArrow = 0x7D;
inline constexpr std::uint16_t UpArrow = 0x7E;
inline constexpr std::uint16_t Unknown = 0xFFFF;
} // namespace KeyCode

/// The characters of the keys that print nothing.
namespace KeyCharacter {
inline constexpr char16_t Enter = 0x03;
inline constexpr char16_t Tab = 0x09;
inline constexpr char16_t Return = 0x0D;
inline constexpr char16_t BackTab = 0x19;
inline constexpr char16_t Escape = 0x1B;
inline constexpr char16_t Backspace = 0x7F;
inline constexpr char16_t UpArrow = 0xF700;
inline constexpr char16_t DownArrow = 0xF701;
inline constexpr char16_t LeftArrow = 0xF702;
inline constexpr char16_t RightArrow = 0xF703;
/// F2 to F35 follow.
inline constexpr char16_t F1 = 0xF704;
inline constexpr char16_t Insert = 0xF727;
inline constexpr char16_t Delete = 0xF728;
inline constexpr char16_t Home = 0xF729;
inline constexpr char16_t End = 0xF72B;
inline constexpr char16_t PageUp = 0xF72C;
inline constexpr char16_t PageDown = 0xF72D;
} // namespace KeyCharacter

struct Event {
    EventType type = EventType::MouseMoved;
    /// Empty for an event in one of the host's own windows.
    std::weak_ptr<Window> window;
    /// On the screen for an event without a window.
    Point locationInWindow;
    /// Where the pointer was. Unlike the location in the window, it stays true when the window moves.
    Point locationOnScreen;
    ModifierFlags modifierFlags = 0;
    TimeInterval timestamp = 0;

    /// Counts the presses in quick succession. A drag and a release have the count of their press.
    int clickCount = 0;
    /// From 0 to 1. A mouse button gives 1.
    double pressure = 0;
    /// In points. For a move or a drag, how far the pointer went to the right and downwards. For the wheel, how far
    /// the content should go to the right and downwards.
    double deltaX = 0;
    double deltaY = 0;
    /// The area that was entered or left.
    std::shared_ptr<const TrackingArea> trackingArea;

    String characters;
    /// What the key would give with no modifier but Shift.
    String charactersIgnoringModifiers;
    std::uint16_t keyCode = KeyCode::Unknown;
    bool isARepeat = false;

    /// Whether any of the given keys is held.
    bool hasModifier(ModifierFlags flags) const { return (modifierFlags & flags) != 0; }
    bool matches(EventMask mask) const { return (eventMask(type) & mask) != 0; }
    bool isMouseDown() const { return matches(eventMask(EventType::LeftMouseDown, EventType::RightMouseDown)); }
    bool isMouseUp() const { return matches(eventMask(EventType::LeftMouseUp, EventType::RightMouseUp)); }
    bool isDrag() const { return matches(eventMask(EventType::LeftMouseDragged, EventType::RightMouseDragged)); }
    bool isKeyboard() const
    {
        return matches(eventMask(EventType::KeyDown, EventType::KeyUp, EventType::FlagsChanged));
    }

    /// The first of the characters ignoring modifiers, or 0.
    char16_t keyCharacter() const
    {
        return charactersIgnoringModifiers.isEmpty() ? u'\0' : charactersIgnoringModifiers.units().front();
    }
};

} // namespace Tavon::Ardenix::Platform
