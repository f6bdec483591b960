#pragma once

#include <string>

namespace Tavon::Ardenix {

/// Whatever runs a command in the host, which alone defines this type.
class ICommandHandler;

/// Finds the host's command behind a menu item's GUID. The shortcut manager hands the answers back unchanged.
class ICommandHost {
public:
    virtual ~ICommandHost() = default;

    /// The GUID of the command that the item runs.
    virtual std::string commandGuid(const std::string& itemGuid) = 0;
    /// The host's number for a command.
    virtual int commandId(const std::string& guid) = 0;
    /// Null when the item runs no command.
    virtual ICommandHandler* commandHandler(const std::string& itemGuid) = 0;
};

} // namespace Tavon::Ardenix
