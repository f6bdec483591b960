/*
 * Keeps the host's commands in one map and answers the framework's questions about them by name.
 * Lookups made on the framework's behalf go through findCommand, which lets a command learn its
 * state before that state is read. The host's own command and addCommand fetch the entry without
 * that step, so setting a command up does not trigger the learning.
 */
#include "Examples/Host/Commands.h"

#include <utility>

namespace Tavon::Ardenix::Example {

Command& Commands::addCommand(const std::string& name, std::function<void()> action)
{
    Command& added = command(name);
    added.action = std::move(action);
    return added;
}

Command& Commands::command(const std::string& name)
{
    // An existing entry is left as it is, so its id and state survive a second call. The size
    // already counts a new entry, so the first command gets 1, and as entries are not removed, no
    // id comes twice.
    const auto [entry, isNew] = mCommands.try_emplace(name);
    if (isNew)
        entry->second.id = static_cast<int>(mCommands.size());
    return entry->second;
}

std::vector<std::string> Commands::executedCommands() const
{
    std::vector<std::string> names;
    for (const Request& request : mRequests.calls())
        names.push_back(request.command);
    return names;
}

void Commands::executeCommand(const std::string& name, const std::string& argument)
{
    // Recorded before the lookup, so that unknown and disabled commands are listed too.
    mRequests.add({name, argument});
    Command* found = findCommand(name);
    if (!found || !found->enabled)
        return;
    // Counts the run even when the command has no action.
    ++found->runCount;
    // A copy, since the action may redefine its own command.
    if (const auto action = found->action)
        action();
}

bool Commands::isCommandEnabled(const std::string& name, const std::string&)
{
    const Command* found = findCommand(name);
    return !found || found->enabled;
}

bool Commands::isCommandChecked(const std::string& name, const std::string&)
{
    const Command* found = findCommand(name);
    return found && (found->isChecked ? found->isChecked() : found->checked);
}

std::wstring Commands::commandCaption(const std::string& name, const std::string&)
{
    const Command* found = findCommand(name);
    return found ? found->caption : std::wstring();
}

bool Commands::handleKey(int key, std::uint16_t modifiers, bool& handled)
{
    handled = onKey && onKey(key, modifiers);
    return handled;
}

void Commands::flyoutClosed()
{
    notice("flyoutClosed");
}

std::string Commands::commandGuid(const std::string& itemGuid)
{
    return findCommand(itemGuid) ? itemGuid : std::string();
}

int Commands::commandId(const std::string& guid)
{
    const Command* found = findCommand(guid);
    // 0 is no command's id, since ids start at 1.
    return found ? found->id : 0;
}

ICommandHandler* Commands::commandHandler(const std::string& itemGuid)
{
    return findCommand(itemGuid);
}

Command* Commands::findCommand(const std::string& name)
{
    const auto entry = mCommands.find(name);
    if (entry == mCommands.end())
        return nullptr;
    Command& found = entry->second;
    // Emptied before it is called, so the learning happens once, and a lookup of the same command
    // from inside it does not start it again. References into a std::map stay valid if it adds
    // commands.
    if (const auto learn = std::exchange(found.learnState, {}))
        learn(found);
    return &found;
}

} // namespace Tavon::Ardenix::Example
