#pragma once

#include <sys/resource.h>

namespace Tavon::Ardenix::Testing {

/// No file may grow past a few bytes while it lives. The kernel then either fails the write, as a full disk does, or
/// ends the process in the middle of it, as if it were killed while it saves. Everything is as it was once the object
/// is destroyed.
class RoomForAFewBytes {
public:
    enum class Outcome { WriteFails, ProcessIsKilled };

    explicit RoomForAFewBytes(Outcome outcome = Outcome::WriteFails);
    ~RoomForAFewBytes();
    RoomForAFewBytes(const RoomForAFewBytes&) = delete;
    RoomForAFewBytes& operator=(const RoomForAFewBytes&) = delete;

private:
    rlimit mUsual{};
    rlimit mUsualCore{};
    void (*mUsualHandler)(int) = nullptr;
};

} // namespace Tavon::Ardenix::Testing
