/*
 * Keeps waiting timers in a map ordered by due time and then serial number, so the first entry is
 * the next one due. Each change asks the run loop for a single wake-up at that entry's time, which
 * leads back to fireDue; it takes due timers out, calls them and queues repeating ones again. The
 * map owns a waiting timer, while its handle holds only a weak reference. All times come from
 * now(), which can be stopped and moved by hand.
 */
#include "Platform/Foundation/TimerQueue.h"

#include "Platform/Foundation/Guarded.h"

#include <algorithm>
#include <vector>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kLongestDelay = 1e9;
constexpr std::chrono::microseconds kShortestInterval{100};

TimerQueue::Duration systemTime()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

struct TimerQueue::Timer {
    std::function<void()> callback;
    /// Absent for a single call, and once the timer is cancelled.
    std::optional<Duration> interval;
    Slot slot;
};

TimerQueue& TimerQueue::shared()
{
    // Never destroyed: objects with static lifetime may hold timers.
    static auto* const queue = new TimerQueue;
    return *queue;
}

TimerQueue::Duration TimerQueue::toDuration(double seconds)
{
    // NaN and negative values fail the comparison and become 0. The cap of 1e9 s is 1e18 ns, which
    // still fits a signed 64-bit count.
    const double bounded = seconds > 0 ? std::min(seconds, kLongestDelay) : 0;
    return std::chrono::round<Duration>(std::chrono::duration<double>(bounded));
}

TimerQueue::Duration TimerQueue::now() const
{
    return mStoppedAt ? *mStoppedAt : systemTime() + mOffset;
}

Handle TimerQueue::schedule(Duration delay, bool repeats, std::function<void()> callback)
{
    const auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    if (repeats)
        timer->interval = std::max<Duration>(delay, kShortestInterval);
    enqueue(timer, now() + timer->interval.value_or(delay));

    return Handle([this, weakTimer = std::weak_ptr(timer)] {
        if (const auto cancelled = weakTimer.lock()) {
            // While its callback runs, a timer is not in the map and the erase finds nothing;
            // clearing the interval is what keeps fire from queueing it again.
            cancelled->interval.reset();
            mTimers.erase(cancelled->slot);
        }
    });
}

bool TimerQueue::fireDue()
{
    // What the callbacks schedule waits for the next turn, so that a chain of immediate calls cannot starve input.
    std::vector<Slot> due;
    const Duration time = now();
    for (auto next = mTimers.begin(); next != mTimers.end() && next->first.first <= time; ++next)
        due.push_back(next->first);

    for (const Slot& slot : due) {
        // An earlier callback may have cancelled this timer, or a nested loop may have fired it.
        // The slot is then gone and is skipped.
        if (const auto node = mTimers.extract(slot))
            fire(node.mapped());
    }
    requestWakeUp();
    return !due.empty();
}

void TimerQueue::stopClock()
{
    mStoppedAt = now();
}

void TimerQueue::advanceClock(Duration amount)
{
    const Duration target = now() + amount;
    while (!mTimers.empty() && mTimers.begin()->first.first <= target) {
        // The maximum keeps the clock from stepping back to a timer that was already overdue.
        mStoppedAt = std::max(now(), mTimers.begin()->first.first);
        fireDue();
    }
    mStoppedAt = std::max(now(), target);
}

void TimerQueue::resumeClock()
{
    // Carries on from the stopped time without a jump; the offset must be taken before mStoppedAt
    // is reset.
    mOffset = now() - systemTime();
    mStoppedAt.reset();
    requestWakeUp();
}

void TimerQueue::enqueue(const std::shared_ptr<Timer>& timer, Duration due)
{
    timer->slot = {due, mNextSerial++};
    mTimers.emplace(timer->slot, timer);
    requestWakeUp();
}

void TimerQueue::fire(const std::shared_ptr<Timer>& timer)
{
    // The callback may run the loop nested, and the other timers must go on meanwhile.
    requestWakeUp();
    callGuarded("A timer's callback", timer->callback);

    if (const auto interval = timer->interval) {
        const Duration due = timer->slot.first;
        // Stays on the original grid. Due at 10 with an interval of 4 and now 19, this gives 10 +
        // (9 / 4 + 1) * 4 = 22, dropping 14 and 18.
        enqueue(timer, due + ((now() - due) / *interval + 1) * *interval);
    }
}

void TimerQueue::requestWakeUp() const
{
    if (mTimers.empty())
        return;
    const Duration delay = std::max(mTimers.begin()->first.first - now(), Duration::zero());
    // A stopped clock never reaches a later timer by itself, so only one that is already due needs
    // a wake-up.
    if (!mStoppedAt || delay == Duration::zero())
        wakeRunLoopAfter(delay);
}

} // namespace Tavon::Ardenix::Platform
