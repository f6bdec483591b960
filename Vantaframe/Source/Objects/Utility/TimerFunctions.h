// One repeating run-loop timer and a millisecond clock, offered to the host. The timer ends with its holder.
#pragma once

#include "Platform/Foundation/Handle.h"

#include <cstdint>

namespace Tavon::Ardenix::Framework {

/// A 64-bit count in two halves.
struct UnsignedWide {
    std::uint32_t lo = 0;
    std::uint32_t hi = 0;
};

class TimerFunctions {
public:
    using Callback = void (*)(Platform::Handle* timer, void* info);

    TimerFunctions() = default;
    TimerFunctions(const TimerFunctions&) = delete;
    TimerFunctions& operator=(const TimerFunctions&) = delete;

    /// Calls `callback` as soon as the run loop turns and then at the interval, in place of any earlier timer.
    /// False without a callback.
    bool StartTimer(double milliseconds, void* info, Callback callback);
    void KillTimer();

    /// Milliseconds since some moment in the past.
    static double GetClockTime();
    static double ConvertMicrosecondsToDouble(const UnsignedWide* microseconds);

private:
    Platform::Handle mTimer;
};

} // namespace Tavon::Ardenix::Framework
