#pragma once

#include "Platform/Foundation/Handle.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Tavon::Ardenix::Platform {

/// The process's clock and everything that waits for it, behind "Clock.h" and "Timer.h". Time is kept in whole
/// nanoseconds, so that ten steps of 0.1 s reach a timer of 1 s.
class TimerQueue {
public:
    using Duration = std::chrono::nanoseconds;

    static TimerQueue& shared();
    static Duration toDuration(double seconds);

    Duration now() const;
    Handle schedule(Duration delay, bool repeats, std::function<void()> callback);
    bool fireDue();

    void stopClock();
    void advanceClock(Duration amount);
    void resumeClock();

private:
    struct Timer;
    /// When a timer is due and, to keep equals in order, when it was queued.
    using Slot = std::pair<Duration, std::uint64_t>;

    void enqueue(const std::shared_ptr<Timer>& timer, Duration due);
    void fire(const std::shared_ptr<Timer>& timer);
    void requestWakeUp() const;

    /// Has the run loop call `fireDue` after `delay`, in place of any earlier request.
    static void wakeRunLoopAfter(Duration delay);

    std::map<Slot, std::shared_ptr<Timer>> mTimers;
    std::uint64_t mNextSerial = 0;
    std::optional<Duration> mStoppedAt;
    /// How far this clock is ahead of the system's, from having been stopped and advanced.
    Duration mOffset{};
};

} // namespace Tavon::Ardenix::Platform
