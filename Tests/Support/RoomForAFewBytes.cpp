/*
 * Lowers the process's own limit on the size of files and sets how SIGXFSZ is handled, after
 * saving the previous limits and handler for the destructor to put back.
 */
#include "Tests/Support/RoomForAFewBytes.h"

#include <csignal>

namespace Tavon::Ardenix::Testing {

namespace {

constexpr rlim_t kRoom = 16;

} // namespace

RoomForAFewBytes::RoomForAFewBytes(Outcome outcome)
{
    getrlimit(RLIMIT_FSIZE, &mUsual);
    getrlimit(RLIMIT_CORE, &mUsualCore);
    // Ignored, the signal leaves the write to fail with EFBIG; handled by default, it ends the
    // process.
    mUsualHandler = std::signal(SIGXFSZ, outcome == Outcome::WriteFails ? SIG_IGN : SIG_DFL);
    // A killed process would write a core dump too.
    const rlimit noCore{0, mUsualCore.rlim_max};
    if (outcome == Outcome::ProcessIsKilled)
        setrlimit(RLIMIT_CORE, &noCore);
    // The hard limit stays as it was, since a process without privileges could not raise it again
    // afterwards.
    const rlimit tight{kRoom, mUsual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
}

RoomForAFewBytes::~RoomForAFewBytes()
{
    setrlimit(RLIMIT_FSIZE, &mUsual);
    setrlimit(RLIMIT_CORE, &mUsualCore);
    std::signal(SIGXFSZ, mUsualHandler);
}

} // namespace Tavon::Ardenix::Testing
