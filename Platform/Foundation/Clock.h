#pragma once

namespace Tavon::Ardenix::Platform {

/// A span of time in seconds.
using TimeInterval = double;

/// Seconds since some moment in the past. It never goes back, and it is the time that timers go by.
TimeInterval monotonicTime();

/// While one exists, time stands still unless it is advanced. There is at most one at a time.
class ManualClock {
public:
    ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    /// Moves time on and fires the timers that fall due, each at its own moment.
    void advance(TimeInterval seconds);
};

} // namespace Tavon::Ardenix::Platform
