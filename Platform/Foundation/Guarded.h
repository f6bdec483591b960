#pragma once

#include <functional>
#include <string_view>

namespace Tavon::Ardenix::Platform {

/// For callbacks from the run loop, whose frames no exception may cross. One that leaves `callback` is logged as a
/// failure of `subject`, such as "A timer's callback", and goes no further.
void callGuarded(std::string_view subject, const std::function<void()>& callback);

} // namespace Tavon::Ardenix::Platform
