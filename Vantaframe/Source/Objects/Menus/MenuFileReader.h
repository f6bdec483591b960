// What the menu files say, and the reader that fills it in. The menu factory owns one of each.
#pragma once

#include "Vantaframe/Public/IMenuFactory.h"
#include "Vantaframe/Source/Objects/Menus/Menu.h"

#include <optional>
#include <string_view>

namespace Tavon::Ardenix::Framework {

/// One entry of a command bar: an item or separator if it has a `guidRef`, else a list.
struct MenuComponent {
    std::string guidRef;
    Menu::DynamicMenuComponent dynamic;

    bool operator==(const MenuComponent&) const = default;
};

struct MenuDescriptions {
    using menu_data = std::vector<MenuComponent>;

    /// The bar that opens from an item, by the item's GUID.
    std::map<std::string, std::string> itemFlyouts;
    std::map<std::string, menu_data> bars;
    /// By item GUID. All shortcut tables feed this one.
    std::map<std::string, IMenuItem::shortcut_key> shortcutKeys;
};

/// Its state carries over from one file to the next, so a file may go on in the section where the last one ended.
class MenuFileReader {
public:
    using Attributes = IMenuFactory::Attributes;

    explicit MenuFileReader(MenuDescriptions& descriptions);

    bool read(const TVXStringUTF8& path);
    void startElement(const std::string& name, const Attributes& attributes);
    void endElement(const std::string& name);

private:
    enum class Section { None, CommandBars, Items, ShortcutKeyTables };

    void startInCommandBars(const std::string& name, const Attributes& attributes);
    void startInShortcutKeyTables(const std::string& name, const Attributes& attributes);
    void addText(std::string_view text);
    IMenuItem::shortcut_key* currentKey();

    MenuDescriptions& mDescriptions;
    /// Everything before the first "uiConfig" is ignored.
    bool mReadingStarted = false;
    Section mSection = Section::None;
    MenuDescriptions::menu_data* mCurrentBar = nullptr;
    /// The item of the open "keySequence". Not a pointer: a broken file leaves it open, and its key may be deleted.
    std::optional<std::string> mKeyItem;
    /// The text so far of the open "key".
    std::optional<std::string> mKeyText;
};

} // namespace Tavon::Ardenix::Framework
