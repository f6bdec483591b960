/*
 * Forwards each call to the one shared TimerQueue, turning seconds into its whole nanoseconds on
 * the way; single and repeating timers differ only in the flag passed.
 */
#include "Platform/Foundation/Timer.h"

#include "Platform/Foundation/TimerQueue.h"

namespace Tavon::Ardenix::Platform {

Handle callAfter(TimeInterval delay, std::function<void()> callback)
{
    return TimerQueue::shared().schedule(TimerQueue::toDuration(delay), false, std::move(callback));
}

Handle callEvery(TimeInterval interval, std::function<void()> callback)
{
    return TimerQueue::shared().schedule(TimerQueue::toDuration(interval), true, std::move(callback));
}

bool fireDueTimers()
{
    return TimerQueue::shared().fireDue();
}

} // namespace Tavon::Ardenix::Platform
