/*
 * Passes a menu item's title, submenu, shortcut and state on to a platform item, which is made
 * once in the constructor. The way back is a raw pointer in the platform item's represented
 * object, which the delegate unwraps when the item is chosen or validated and which the destructor
 * clears. Whether the item is enabled or selected is stored in the platform item and read from
 * there. Shortcuts arrive as key codes and have to be turned into characters and modifier masks
 * first.
 */
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_MenuItem.h"

#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_Menu.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/TAMenuItemDelegate.h"

#include <algorithm>
#include <span>

namespace Tavon::Ardenix::Framework {

std::shared_ptr<MenuItem> MenuItem::create(const std::string& guid, const std::wstring& title, Menu* submenu)
{
    return std::make_shared<Cocoa::MenuItem>(guid, std::weak_ptr<IDynamicMenuItemInfo>(), title, submenu);
}

// The info goes in as a weak pointer because a DynamicItem holds the menu item by a shared one;
// two shared ones would keep each other alive.
std::shared_ptr<MenuItem> MenuItem::createDynamic(
    const std::shared_ptr<IDynamicMenuItemInfo>& info, const std::wstring& title, Menu* submenu)
{
    return std::make_shared<Cocoa::MenuItem>(std::string(), info, title, submenu);
}

} // namespace Tavon::Ardenix::Framework

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

namespace Key = Platform::KeyCode;
namespace Character = Platform::KeyCharacter;

constexpr std::uint16_t kInsertKey = 0x72;
constexpr std::uint16_t kClearKey = 0x47;
constexpr char16_t kClearCharacter = 0xF739;

struct KeyCharacter {
    std::uint16_t virtualKey;
    char16_t character;
};

// Relies on the function key characters following one another: key 5 is F1 + 4.
constexpr char16_t functionKey(int number)
{
    return static_cast<char16_t>(Character::F1 + number - 1);
}

/// The bit of a code's character that says which of the two tables has its virtual key.
constexpr std::uint32_t kFunctionKeyBit = 0x10;

// clang-format off
constexpr KeyCharacter kFunctionKeys[] = {
    {0x7A, functionKey(1)},  {0x78, functionKey(2)},  {0x63, functionKey(3)},  {0x76, functionKey(4)},
    {0x60, functionKey(5)},  {0x61, functionKey(6)},  {0x62, functionKey(7)},  {0x64, functionKey(8)},
    {0x65, functionKey(9)},  {0x6D, functionKey(10)}, {0x67, functionKey(11)}, {0x6F, functionKey(12)},
    {0x69, functionKey(13)}, {0x6B, functionKey(14)}, {0x71, functionKey(15)}, {0x6A, functionKey(16)},
    {0x40, functionKey(17)}, {0x4F, functionKey(18)}, {0x50, functionKey(19)},
    {Key::UpArrow, Character::UpArrow},     {Key::DownArrow, Character::DownArrow},
    {Key::LeftArrow, Character::LeftArrow}, {Key::RightArrow, Character::RightArrow},
    {Key::Escape, Character::Escape},       {Key::Delete, Character::Delete},
    {kClearKey, kClearCharacter},
};

// Searched for codes without kFunctionKeyBit. A key entered in the wrong table is not found, and
// its code is then taken for a character.
constexpr KeyCharacter kEditingKeys[] = {
    {Key::Return, Character::Return}, {Key::Tab, Character::Tab},
    {Key::Space, u' '},               {Key::Backspace, Character::Backspace},
    {Key::Home, Character::Home},     {Key::End, Character::End},
    {Key::PageUp, Character::PageUp}, {Key::PageDown, Character::PageDown},
    {kInsertKey, Character::Insert},
};
// clang-format on

char16_t characterOf(std::uint32_t code)
{
    using Table = std::span<const KeyCharacter>;
    // The code 0x70 has the bit and is looked up among the function keys; 0x0D does not and is
    // looked up among the editing keys.
    const Table table = (code & kFunctionKeyBit) != 0 ? Table(kFunctionKeys) : Table(kEditingKeys);
    const auto named = std::ranges::find(table, KeyCodes::virtualKeyOf(code), &KeyCharacter::virtualKey);
    // A code whose key is not in the table stands for its own character, so 0x53 gives 'S'. The
    // cast keeps the low 16 bits.
    return named == table.end() ? static_cast<char16_t>(code) : named->character;
}

// Each flag adds its own mask: shift with cmd gives kShiftKeyMask | kCommandKeyMask, and no flag
// gives 0.
Platform::ModifierFlags modifiersOf(const IMenuItem::shortcut_key& key)
{
    return (key.ctrl ? Platform::kControlKeyMask : 0) | (key.shift ? Platform::kShiftKeyMask : 0)
        | (key.alt ? Platform::kOptionKeyMask : 0) | (key.cmd ? Platform::kCommandKeyMask : 0);
}

} // namespace

// False for null, for a separator, which gets no wrapper, and for an item whose framework item has
// been destroyed.
bool MenuItem::isFrameworkMenuItem(const Platform::MenuItem* item)
{
    return item && TAMenuItemWrapper::unwrap(*item);
}

MenuItem::MenuItem(
    std::string guid, std::weak_ptr<IDynamicMenuItemInfo> info, const std::wstring& title, Framework::Menu* submenu)
    : Framework::MenuItem(std::move(guid), std::move(info), title)
{
    // A separator leaves here without action, wrapper or submenu; a submenu passed along with that
    // title is ignored.
    if (std::ranges::equal(title, kSeparatorGuid)) {
        mPlatformItem = Platform::MenuItem::separatorItem();
        return;
    }
    mPlatformItem = std::make_shared<Platform::MenuItem>(title);
    mPlatformItem->setAction({TAMenuItemDelegate::sharedDelegate(), &TAMenuItemDelegate::menuItemSelected});
    // No shared pointer to this item exists yet during construction. The delegate gets one later
    // through shared_from_this(), which needs the item to be owned by a shared pointer, as the
    // factories see to.
    mPlatformItem->setRepresentedObject(TAMenuItemWrapper{this});
    // Virtual calls in a constructor go no further than this class, and the qualified name says
    // so. A null submenu leaves the platform item without one.
    MenuItem::setSubmenu(submenu);
}

MenuItem::~MenuItem()
{
    // An open menu goes on holding the platform item.
    mPlatformItem->setRepresentedObject({});
}

void MenuItem::setTitle(const std::wstring& title)
{
    Framework::MenuItem::setTitle(title);
    mPlatformItem->setTitle(title);
}

// A menu that cannot be shown still goes to the base class, but the platform item gets null for
// it.
void MenuItem::setSubmenu(Framework::Menu* menu)
{
    Framework::MenuItem::setSubmenu(menu);
    mPlatformItem->setSubmenu(platformMenuOf(menu));
}

// Only the platform item is given the shortcut; nothing is passed to the base class.
void MenuItem::setShortcutKey(const shortcut_key& key)
{
    mPlatformItem->setKeyEquivalent({characterOf(key.code), modifiersOf(key)});
}

bool MenuItem::isEnabled()
{
    return mPlatformItem->isEnabled();
}

void MenuItem::setEnabled(bool enabled)
{
    mPlatformItem->setEnabled(enabled);
}

// Any state other than On counts as not selected.
bool MenuItem::isSelected()
{
    return mPlatformItem->state() == Platform::ControlState::On;
}

void MenuItem::setSelected(bool selected)
{
    mPlatformItem->setState(selected ? Platform::ControlState::On : Platform::ControlState::Off);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
