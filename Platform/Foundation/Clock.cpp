/*
 * Time is read, stopped and advanced on the one shared timer queue, so a ManualClock also governs
 * what monotonicTime() returns.
 */
#include "Platform/Foundation/Clock.h"

#include "Platform/Foundation/TimerQueue.h"

namespace Tavon::Ardenix::Platform {

TimeInterval monotonicTime()
{
    // Counting in double seconds keeps the fraction: 1,500 ms gives 1.5.
    return std::chrono::duration<TimeInterval>(TimerQueue::shared().now()).count();
}

ManualClock::ManualClock()
{
    TimerQueue::shared().stopClock();
}

ManualClock::~ManualClock()
{
    TimerQueue::shared().resumeClock();
}

void ManualClock::advance(TimeInterval seconds)
{
    TimerQueue::shared().advanceClock(TimerQueue::toDuration(seconds));
}

} // namespace Tavon::Ardenix::Platform
