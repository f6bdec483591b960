#pragma once

namespace Tavon::Ardenix::Framework {

/// The host's hooks into the window system under the framework.
class ISystemAccess {
public:
    virtual ~ISystemAccess() = default;

    virtual void DoIdle() = 0;
    /// Calls `callback` once the window system is ready, which here is at once. It is not kept.
    virtual void setLoadedCallback(void (*callback)()) = 0;
};

} // namespace Tavon::Ardenix::Framework
