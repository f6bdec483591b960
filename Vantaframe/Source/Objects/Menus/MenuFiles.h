// What the menu factory and the shortcut-key manager, which read the same files for different ends, have in common.
#pragma once

#include "Vantaframe/Public/IMenu.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <optional>

namespace Tavon::Ardenix::Framework::MenuFiles {

inline constexpr const char* kCommandBars = "CommandBars.xml";
inline constexpr const char* kShortcutKeyTable = "ShortcutKeyTable.xml";
inline constexpr const char* kContextMenuFolder = "Framework/Context Menus";

/// The full path of one of the host's resource files or folders.
std::optional<TVXStringUTF8> find(const TVXStringUTF8& name);
/// The full paths of the context-menu files, in the order in which they are read.
std::vector<TVXStringUTF8> contextMenuFiles();

/// Whether an element is for this system: the host judges any "os" that the element gives, an empty one too.
bool isForThisSystem(const AttributeMap& attributes);
/// The modifiers that a "key" element asks for, with no key yet.
IMenuItem::shortcut_key modifiersOf(const AttributeMap& attributes);
/// The title of an item or a menu.
std::wstring menuText(const std::string& guid);

} // namespace Tavon::Ardenix::Framework::MenuFiles
