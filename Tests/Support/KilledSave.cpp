#include "Tests/Support/KilledSave.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavon::Ardenix::Testing {

namespace {

std::set<std::string> namesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

std::optional<std::string> leaveAKilledSave(const std::string& path, KilledWhile when)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const std::set<std::string> before = namesIn(folder);
    const char* const point = when == KilledWhile::Writing ? "writing"
        : when == KilledWhile::Naming                      ? "naming"
                                                           : "replacing";
    // Nothing but the program's start lies between the fork and the exec, so no lock of this program is taken there.
    const char* const arguments[] = {KILLED_SAVE_PROGRAM, path.c_str(), point, nullptr};
    const pid_t process = ::fork();
    if (process == 0) {
        ::execv(KILLED_SAVE_PROGRAM, const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    int status = 0;
    if (process < 0 || ::waitpid(process, &status, 0) != process) {
        ADD_FAILURE() << "The killed save could not be run";
        return std::nullopt;
    }
    // The system ends a program that writes too much by one signal, and one that makes a call it may not by another.
    const int signal = when == KilledWhile::Writing ? SIGXFSZ : SIGSYS;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "The save was not killed: " << status;
    std::set<std::string> added = namesIn(folder);
    for (const std::string& name : before)
        added.erase(name);
    EXPECT_LE(added.size(), 1U) << "A killed save of " << path << " leaves at most one file";
    return added.size() == 1 ? std::optional(*added.begin()) : std::nullopt;
}

} // namespace Tavon::Ardenix::Testing
