#pragma once

#include "Examples/Host/Notices.h"
#include "Examples/Host/RecentCalls.h"
#include "Vantaframe/Public/Host/ICommandHost.h"
#include "Vantaframe/Public/Host/ICommandServices.h"

#include <map>
#include <vector>

namespace Tavon::Ardenix {
/// The framework leaves this type to the host.
class ICommandHandler {};
} // namespace Tavon::Ardenix

namespace Tavon::Ardenix::Example {

/// One of the host's commands.
struct Command : ICommandHandler {
    std::function<void()> action;
    bool enabled = true;
    bool checked = false;
    /// Asked in place of `checked` when it is set, for a mark that follows what the command shows.
    std::function<bool()> isChecked;
    /// Replaces the title of the command's menu item, unless it is empty.
    std::wstring caption;
    /// Sets `enabled` and `caption` when the framework first asks after the command, for a state that costs
    /// something to learn and that a start should not wait for.
    std::function<void(Command&)> learnState;
    /// How often the command has run, which a disabled one does not.
    int runCount = 0;
    /// Counts from 1, in the order in which the commands were made.
    int id = 0;
};

/// The host's commands by name; a menu item's GUID is the name of its command. One that nobody has defined is enabled
/// and does nothing.
class Commands : public virtual ICommandServices, public virtual ICommandHost, public virtual Notices {
public:
    struct Request {
        std::string command;
        std::string argument;

        bool operator==(const Request&) const = default;
    };

    Command& addCommand(const std::string& name, std::function<void()> action = {});
    /// The command of that name, made if need be.
    Command& command(const std::string& name);

    /// The latest of what the framework has asked to run, be it defined and enabled or not, the oldest first.
    const std::vector<Request>& commandRequests() const { return mRequests.calls(); }
    /// The commands of those requests.
    std::vector<std::string> executedCommands() const;

    /// Is offered the keys that palettes pass on, and answers true to consume one.
    std::function<bool(int key, std::uint16_t modifiers)> onKey;

    void executeCommand(const std::string& name, const std::string& argument) override;
    bool isCommandEnabled(const std::string& name, const std::string& argument) override;
    bool isCommandChecked(const std::string& name, const std::string& argument) override;
    std::wstring commandCaption(const std::string& name, const std::string& argument) override;
    bool handleKey(int key, std::uint16_t modifiers, bool& handled) override;
    void flyoutClosed() override;
    void setLastMenuActionTimestamp(double uptime) override { mLastMenuActionTimestamp = uptime; }
    double lastMenuActionTimestamp() const { return mLastMenuActionTimestamp; }

    std::string commandGuid(const std::string& itemGuid) override;
    int commandId(const std::string& guid) override;
    ICommandHandler* commandHandler(const std::string& itemGuid) override;

private:
    Command* findCommand(const std::string& name);

    std::map<std::string, Command> mCommands;
    RecentCalls<Request> mRequests;
    double mLastMenuActionTimestamp = 0.0;
};

} // namespace Tavon::Ardenix::Example
