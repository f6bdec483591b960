#pragma once

#include <functional>
#include <utility>

namespace Tavon::Ardenix::Platform {

/// Keeps a registration (a timer, an observer, an event monitor) alive, and cancels it when it is destroyed or
/// assigned to. Whoever the callback refers to holds the handle, so that the callback cannot outlive it.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::function<void()> cancel);
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    /// Ends the registration now. It may be called from within the registered callback.
    void cancel();

    /// Lets the registration go on without an owner.
    void detach();

    /// Whether the handle has been given a registration and has not cancelled it.
    explicit operator bool() const { return static_cast<bool>(mCancel); }

private:
    std::function<void()> mCancel;
};

} // namespace Tavon::Ardenix::Platform
