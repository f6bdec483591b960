/*
 * Runs a handler repeatedly through the platform's timer: Create hands out an idle timer, and
 * nothing is scheduled before start.
 */
#include "Platform/Foundation/Timer.h"
#include "Vantakit/Public/NativeTimer.h"
#include "Vantakit/Public/NonCopyable.h"

namespace Tavon::Ardenix {

namespace {

class NativeTimerMac final : public NativeTimer, private Utility::_NonCopyable {
public:
    NativeTimerMac(unsigned int intervalMs, std::function<void()> handler)
        : NativeTimer(intervalMs, std::move(handler))
    {
    }

    void start() override
    {
        // A second start while the handle is set schedules nothing. The divisor is a double, so
        // 250 ms gives 0.25 and not 0.
        if (!mTimer)
            mTimer = Platform::callEvery(mIntervalMs / 1000.0, [this] { callTimerHandler(); });
    }

    void stop() override { mTimer.cancel(); }

private:
    Platform::Handle mTimer;
};

} // namespace

std::unique_ptr<NativeTimer> NativeTimer::Create(unsigned int intervalMs, std::function<void()> handler)
{
    return std::make_unique<NativeTimerMac>(intervalMs, std::move(handler));
}

} // namespace Tavon::Ardenix
