#include "Vantaframe/Public/KeyCodes.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework::KeyCodes {

namespace {

struct NamedKey {
    std::string_view name;
    std::uint32_t code;
};

// clang-format off
constexpr NamedKey kNamedKeys[] = {
    {"VK_F1", 0x7A10},      {"VK_F2", 0x7810},      {"VK_F3", 0x6310},      {"VK_F4", 0x7610},
    {"VK_F5", 0x6010},      {"VK_F6", 0x6110},      {"VK_F7", 0x6210},      {"VK_F8", 0x6410},
    {"VK_F9", 0x6510},      {"VK_F10", 0x6D10},     {"VK_F11", 0x6710},     {"VK_F12", 0x6F10},
    {"VK_TAB", 0x3009},     {"VK_SPACE", 0x3120},   {"VK_INSERT", 0x7205},  {"VK_DELETE", 0x757F},
    {"VK_HOME", 0x7301},    {"VK_END", 0x7704},     {"VK_PAGEUP", 0x740B},  {"VK_PAGEDOWN", 0x790C},
    {"VK_UP", 0x7E1E},      {"VK_DOWN", 0x7D1F},    {"VK_LEFT", 0x7B1C},    {"VK_RIGHT", 0x7C1D},
    {"VK_NUMLOCK", 0x471B}, {"VK_BACKSPACE", 0x3308},
};
// clang-format on

} // namespace

std::uint32_t fromText(std::string_view text)
{
    if (text.size() == 1)
        return static_cast<unsigned char>(text.front());
    const auto* key = std::ranges::find(kNamedKeys, text, &NamedKey::name);
    return key == std::end(kNamedKeys) ? 0 : key->code;
}

std::string_view nameOf(std::uint32_t code)
{
    const auto* key = std::ranges::find(kNamedKeys, code & kKeyMask, &NamedKey::code);
    return key == std::end(kNamedKeys) ? std::string_view() : key->name;
}

IMenuItem::shortcut_key toShortcutKey(std::uint32_t code)
{
    return {.ctrl = (code & kControl) != 0,
        .shift = (code & kShift) != 0,
        .alt = (code & kOption) != 0,
        .cmd = (code & kCommand) != 0,
        .code = code & kKeyMask};
}

std::uint32_t fromShortcutKey(const IMenuItem::shortcut_key& key)
{
    return key.code | (key.ctrl ? kControl : 0) | (key.shift ? kShift : 0) | (key.alt ? kOption : 0)
        | (key.cmd ? kCommand : 0);
}

} // namespace Tavon::Ardenix::Framework::KeyCodes
