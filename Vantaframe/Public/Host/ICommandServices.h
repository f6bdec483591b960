#pragma once

#include <cstdint>
#include <string>

namespace Tavon::Ardenix {

/// The application's commands. A control names its command and passes no argument; a menu item passes its own GUID as
/// the command, and that of its menu as the argument.
class ICommandServices {
public:
    virtual ~ICommandServices() = default;

    /// The command may be one that the host does not have, and it may delete the control that sent it.
    virtual void executeCommand(const std::string& command, const std::string& argument) = 0;
    virtual bool isCommandEnabled(const std::string& command, const std::string& argument) = 0;
    /// Whether the command's menu item has a check mark.
    virtual bool isCommandChecked(const std::string& command, const std::string& argument) = 0;
    /// The present title of the command's menu item. Empty keeps the title that the item was given.
    virtual std::wstring commandCaption(const std::string& command, const std::string& argument) = 0;

    /// Offers a key that was pressed in a palette. The host sets `handled` to consume it; the result is passed on to
    /// the palette's caller.
    virtual bool handleKey(int key, std::uint16_t modifiers, bool& handled) = 0;

    /// A selector's flyout was closed by its close event.
    virtual void flyoutClosed() = 0;
    /// A menu item was chosen, `uptime` seconds after the system started. Called before the item acts.
    virtual void setLastMenuActionTimestamp(double uptime) = 0;
};

} // namespace Tavon::Ardenix
