#pragma once

namespace Tavon::Ardenix::Framework {

/// Switches for window animations. Nothing here animates them, but a host makes the same calls on every platform.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual void SkipAnimation(bool skip) = 0;
    virtual void SuspendAnimation() = 0;
    virtual void ResumeAnimation() = 0;
};

} // namespace Tavon::Ardenix::Framework
