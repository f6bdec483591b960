#pragma once

#include <functional>
#include <memory>

namespace Tavon::Ardenix {

/// A repeating timer on the main run loop, for the host, which owns it. The handler may stop or delete the timer.
class NativeTimer {
public:
    /// The timer is not started yet.
    static std::unique_ptr<NativeTimer> Create(unsigned int intervalMs, std::function<void()> handler);

    virtual ~NativeTimer() = default;

    /// The first tick comes one interval later. Starting a timer that runs changes nothing.
    virtual void start() = 0;
    virtual void stop() = 0;

    void callTimerHandler();

protected:
    NativeTimer(unsigned int intervalMs, std::function<void()> handler);

    unsigned int mIntervalMs;

private:
    std::shared_ptr<std::function<void()>> mHandler;
};

} // namespace Tavon::Ardenix
