/*
 * Forks a child that locks a folder, and waits in the constructor until the child has told through
 * a pipe whether it holds the lock. The destructor kills the child, which releases it.
 */
#include "Tests/Support/AnotherProgram.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Tavon::Ardenix::Testing {

AnotherProgram::AnotherProgram(const std::string& folder)
{
    int ready[2];
    if (::pipe(ready) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    mProcess = ::fork();
    if (mProcess == 0) {
        // Only what is safe between a fork and an exit.
        const int claimed = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const char held = claimed >= 0 && ::flock(claimed, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        // The child stays alive after answering because the lock lasts only as long as its open
        // descriptor.
        if (::write(ready[1], &held, 1) == 1)
            ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 0;
    // The parent's writing end is closed by now, so a child that dies early ends this read instead
    // of blocking it.
    const bool told = ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    EXPECT_TRUE(told && held == 'y') << "The other program cannot hold " << folder;
}

AnotherProgram::~AnotherProgram()
{
    ::kill(mProcess, SIGKILL);
    ::waitpid(mProcess, nullptr, 0);
}

} // namespace Tavon::Ardenix::Testing
