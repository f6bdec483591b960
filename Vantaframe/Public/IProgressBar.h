// The one progress window, which the host drives while a long operation blocks the main thread. Beginning and updating
// turn the run loop once, so timers fire and other windows get their events meanwhile.
#pragma once

#include <functional>
#include <string>

namespace Tavon::Ardenix::Framework {

class IProgressBar {
public:
    virtual ~IProgressBar() = default;

    /// The window offers no way to cancel, so `cancel` is never called.
    virtual void BeginProgress(const std::wstring& text, const std::function<void()>& cancel) = 0;
    /// From 0 to 1.
    virtual void UpdateProgress(float value) = 0;
    virtual void UpdateProgress(const std::wstring& text) = 0;
    virtual void EndProgress() = 0;

    /// While it is locked the other operations do nothing, so that one run can span operations that would begin and end
    /// their own. Locks are not counted.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

} // namespace Tavon::Ardenix::Framework
