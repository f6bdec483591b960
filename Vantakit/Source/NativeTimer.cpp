#include "Vantakit/Public/NativeTimer.h"

namespace Tavon::Ardenix {

NativeTimer::NativeTimer(unsigned int intervalMs, std::function<void()> handler)
    : mIntervalMs(intervalMs)
    , mHandler(std::make_shared<std::function<void()>>(std::move(handler)))
{
}

void NativeTimer::callTimerHandler()
{
    // Held here, since the handler may delete the timer.
    if (const auto handler = mHandler; *handler)
        (*handler)();
}

} // namespace Tavon::Ardenix
