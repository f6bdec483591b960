#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Handle.h"

#include <functional>

// Calls that the main thread's run loop makes later, also while it runs nested in a drag or a modal session. A
// callback may cancel or destroy its own handle. An exception that leaves one is logged and goes no further.

namespace Tavon::Ardenix::Platform {

/// Calls `callback` once, after `delay`. With a delay of 0 that is the next turn of the run loop.
Handle callAfter(TimeInterval delay, std::function<void()> callback);

/// Calls `callback` every `interval` (0.1 ms at least), first after one interval. Ticks that are missed are dropped,
/// and a timer does not tick while its own callback is running.
Handle callEvery(TimeInterval interval, std::function<void()> callback);

/// Makes the calls that are due now, as a turn of the run loop does. Returns whether there were any.
bool fireDueTimers();

} // namespace Tavon::Ardenix::Platform
