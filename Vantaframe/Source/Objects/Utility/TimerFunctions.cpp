/*
 * Runs one repeating callback through a single handle, which holds first a zero-delay timer and
 * then the repeating one, and gives clock readings as doubles.
 */
#include "Vantaframe/Source/Objects/Utility/TimerFunctions.h"

#include "Platform/Foundation/Timer.h"

namespace Tavon::Ardenix::Framework {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kTwoToThe32 = 4294967296.0;

} // namespace

bool TimerFunctions::StartTimer(double milliseconds, void* info, Callback callback)
{
    // Comes before the check, so a call with a null callback still stops the earlier timer.
    KillTimer();
    if (!callback)
        return false;

    // Captures the address of mTimer, which stays the same when the repeating timer replaces the
    // first one.
    const auto fire = [timer = &mTimer, info, callback] { callback(timer, info); };
    mTimer = Platform::callAfter(0, [this, milliseconds, fire] {
        // The repeating timer is in place before the first call, which may kill it.
        mTimer = Platform::callEvery(milliseconds / kMillisecondsPerSecond, fire);
        fire();
    });
    return true;
}

void TimerFunctions::KillTimer()
{
    mTimer.cancel();
}

double TimerFunctions::GetClockTime()
{
    return Platform::monotonicTime() * kMillisecondsPerSecond;
}

double TimerFunctions::ConvertMicrosecondsToDouble(const UnsignedWide* microseconds)
{
    // A hi of 1 and a lo of 5 give 4294967301; null gives 0.
    return microseconds ? microseconds->hi * kTwoToThe32 + microseconds->lo : 0.0;
}

} // namespace Tavon::Ardenix::Framework
