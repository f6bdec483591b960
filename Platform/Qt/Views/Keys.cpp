/*
 * Translates key events and modifier flags between Qt and the layer by searching constant tables.
 * An incoming event is tried first against the modifier rows, then against the named keys, and
 * last as a printing key, whose code is its position in a row of characters. The way back starts
 * from the character, not the key code: it looks for a named key and otherwise takes the character
 * itself as the key. Nothing is remembered between calls.
 */
#include "Platform/Qt/Views/Keys.h"

#include "Platform/Qt/QtString.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Tavon::Ardenix::Platform {

namespace {

struct Modifier {
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    ModifierFlags flag;
    std::uint16_t code;
};

// Ctrl stands for the command flag and Meta for the control flag. Three rows share MetaModifier
// because the key that was pressed selects the code; when flags are converted, the repeats merely
// set the same bit again.
constexpr Modifier kModifiers[] = {
    {Qt::Key_Control, Qt::ControlModifier, kCommandKeyMask, 0x37},
    {Qt::Key_Shift, Qt::ShiftModifier, kShiftKeyMask, 0x38},
    {Qt::Key_Alt, Qt::AltModifier, kOptionKeyMask, 0x3A},
    {Qt::Key_Meta, Qt::MetaModifier, kControlKeyMask, 0x3B},
    {Qt::Key_Super_L, Qt::MetaModifier, kControlKeyMask, 0x3B},
    {Qt::Key_Super_R, Qt::MetaModifier, kControlKeyMask, 0x3E},
};

struct NamedKey {
    int key;
    std::uint16_t code;
    char16_t character;
};

// Relies on the F keys being consecutive on both sides: functionKey(5, 0x60) gives Key_F1 + 4,
// which is Key_F5, and the character F1 + 4.
constexpr NamedKey functionKey(int number, std::uint16_t code)
{
    return {Qt::Key_F1 + number - 1, code, static_cast<char16_t>(KeyCharacter::F1 + number - 1)};
}

constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Return, KeyCode::Return, KeyCharacter::Return}, {Qt::Key_Enter, KeyCode::Enter, KeyCharacter::Enter},
    {Qt::Key_Tab, KeyCode::Tab, KeyCharacter::Tab}, {Qt::Key_Backtab, KeyCode::Tab, KeyCharacter::BackTab},
    {Qt::Key_Space, KeyCode::Space, u' '}, {Qt::Key_Backspace, KeyCode::Backspace, KeyCharacter::Backspace},
    {Qt::Key_Escape, KeyCode::Escape, KeyCharacter::Escape}, {Qt::Key_Insert, 0x72, KeyCharacter::Insert},
    {Qt::Key_Delete, KeyCode::Delete, KeyCharacter::Delete}, {Qt::Key_Home, KeyCode::Home, KeyCharacter::Home},
    {Qt::Key_End, KeyCode::End, KeyCharacter::End}, {Qt::Key_PageUp, KeyCode::PageUp, KeyCharacter::PageUp},
    {Qt::Key_PageDown, KeyCode::PageDown, KeyCharacter::PageDown},
    {Qt::Key_Left, KeyCode::LeftArrow, KeyCharacter::LeftArrow},
    {Qt::Key_Right, KeyCode::RightArrow, KeyCharacter::RightArrow},
    {Qt::Key_Down, KeyCode::DownArrow, KeyCharacter::DownArrow}, {Qt::Key_Up, KeyCode::UpArrow, KeyCharacter::UpArrow},
    {Qt::Key_NumLock, 0x47, 0xF739},
    // clang-format off
    functionKey(1, 0x7A), functionKey(2, 0x78), functionKey(3, 0x63), functionKey(4, 0x76), functionKey(5, 0x60),
    functionKey(6, 0x61), functionKey(7, 0x62), functionKey(8, 0x64), functionKey(9, 0x65), functionKey(10, 0x6D),
    functionKey(11, 0x67), functionKey(12, 0x6F), functionKey(13, 0x69), functionKey(14, 0x6B), functionKey(15, 0x71),
    functionKey(16, 0x6A), functionKey(17, 0x40), functionKey(18, 0x4F), functionKey(19, 0x50), functionKey(20, 0x5A),
    // clang-format on
};

/// The printing keys, each at the position of its code after `firstCode`. A space is a code that prints nothing.
struct KeyRow {
    std::uint16_t firstCode;
    std::string_view keys;
};

constexpr KeyRow kPlainKeys{0, "ASDFHGZXCV BQWERYT123465=97-80]OU[IP LJ'K;\\,/NM.  `"};
// Starts at 0x12 so that a symbol falls on the code of its unshifted key: '!' at position 0 gives
// 0x12, as does '1' at position 18 of the plain row. Adding or dropping a filler space would shift
// the codes of all that follows it.
constexpr KeyRow kShiftedKeys{0x12, "!@#$^%+(&_*)}  {     \" :|<?  >  ~"};
constexpr KeyRow kKeypadKeys{0x41, ". * +     /  -  =01234567 89"};

std::uint16_t codeOfPrintingKey(int key, bool isOnKeypad)
{
    // Space has to be turned away here, since the search would find the first filler. The upper
    // bound keeps the cast to char lossless.
    if (key <= Qt::Key_Space || key > Qt::Key_AsciiTilde)
        return KeyCode::Unknown;
    // The keypad decides which row is searched first: '5' is at position 22 of the keypad row, so
    // 0x41 + 22 = 0x57, but at 23 of the plain row, so 0x17.
    for (const KeyRow& row : {isOnKeypad ? kKeypadKeys : kPlainKeys, kShiftedKeys}) {
        if (const auto position = row.keys.find(static_cast<char>(key)); position != std::string_view::npos)
            return static_cast<std::uint16_t>(row.firstCode + position);
    }
    return KeyCode::Unknown;
}

bool isPrintable(const QString& text)
{
    // Half of a surrogate pair does not count as printable by itself, so text that begins with a
    // character beyond 16 bits needs the second test.
    return !text.isEmpty() && (text[0].isPrint() || text[0].isSurrogate());
}

/// With Ctrl held, the event's text is a control character or nothing.
QString charactersOf(const QKeyEvent& event)
{
    // Ctrl+C comes with unprintable text but with key 0x43, which gives "C", and "c" unless Shift
    // is held. Qt's special keys are numbered above the last code point and keep the event's own
    // text.
    if (isPrintable(event.text()) || event.key() <= 0 || event.key() > QChar::LastValidCodePoint)
        return event.text();
    const auto character = static_cast<char32_t>(event.key());
    const QString upper = QString::fromUcs4(&character, 1);
    return event.modifiers() & Qt::ShiftModifier ? upper : upper.toLower();
}

} // namespace

ModifierFlags fromQtModifiers(Qt::KeyboardModifiers modifiers)
{
    ModifierFlags flags = 0;
    for (const Modifier& entry : kModifiers)
        flags |= modifiers & entry.modifier ? entry.flag : 0;
    return flags;
}

Qt::KeyboardModifiers toQtModifiers(ModifierFlags flags)
{
    Qt::KeyboardModifiers modifiers;
    for (const Modifier& entry : kModifiers)
        modifiers |= flags & entry.flag ? entry.modifier : Qt::NoModifier;
    return modifiers;
}

Qt::Key toQtKey(char16_t character)
{
    const auto* named = std::ranges::find(kNamedKeys, character, &NamedKey::character);
    // Qt numbers its letter keys by their capitals, so 'c' has to become 'C' to give Key_C.
    return static_cast<Qt::Key>(named != std::end(kNamedKeys) ? named->key : QChar(character).toUpper().unicode());
}

Event fromQtKeyEvent(const QKeyEvent& source)
{
    const bool isPress = source.type() == QEvent::KeyPress;
    Event event;
    event.modifierFlags = fromQtModifiers(source.modifiers());

    const auto* modifier = std::ranges::find(kModifiers, source.key(), &Modifier::key);
    if (modifier != std::end(kModifiers)) {
        event.type = EventType::FlagsChanged;
        event.keyCode = modifier->code;
        // The key's own flag follows from the press or release, whatever the event's modifiers say
        // of it; the other flags stay as reported.
        event.modifierFlags = isPress ? event.modifierFlags | modifier->flag : event.modifierFlags & ~modifier->flag;
        return event;
    }

    event.type = isPress ? EventType::KeyDown : EventType::KeyUp;
    event.isARepeat = source.isAutoRepeat();
    const auto* named = std::ranges::find(kNamedKeys, source.key(), &NamedKey::key);
    if (named != std::end(kNamedKeys)) {
        event.keyCode = named->code;
        event.characters = String(std::u16string(1, named->character));
    } else {
        event.keyCode = codeOfPrintingKey(source.key(), source.modifiers() & Qt::KeypadModifier);
        event.characters = fromQt(charactersOf(source));
    }
    event.charactersIgnoringModifiers = event.characters;
    return event;
}

std::unique_ptr<QKeyEvent> toQtKeyEvent(const Event& event)
{
    const QString text = toQt(event.characters);
    // A shortcut or a key such as an arrow is passed on by its key and modifiers alone, so that
    // the widget gets no text to insert for it.
    const bool prints = isPrintable(text) && !event.hasModifier(kCommandKeyMask);
    return std::make_unique<QKeyEvent>(event.type == EventType::KeyDown ? QEvent::KeyPress : QEvent::KeyRelease,
        toQtKey(event.keyCharacter()), toQtModifiers(event.modifierFlags), prints ? text : QString(), event.isARepeat);
}

} // namespace Tavon::Ardenix::Platform
