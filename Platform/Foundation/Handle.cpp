/*
 * Passes one cancel function between owners so that it runs at most once.
 */
#include "Platform/Foundation/Handle.h"

namespace Tavon::Ardenix::Platform {

Handle::Handle(std::function<void()> cancel)
    : mCancel(std::move(cancel))
{
}

Handle::Handle(Handle&& other) noexcept
    : mCancel(std::exchange(other.mCancel, nullptr))
{
}

Handle& Handle::operator=(Handle&& other) noexcept
{
    // Cancels the old registration on return, after the new one is in place; self-assignment
    // leaves this empty.
    const Handle previous(std::exchange(mCancel, std::exchange(other.mCancel, nullptr)));
    return *this;
}

Handle::~Handle()
{
    cancel();
}

void Handle::cancel()
{
    // Emptied first, so that a nested cancel() finds nothing.
    if (const auto cancel = std::exchange(mCancel, nullptr))
        cancel();
}

void Handle::detach()
{
    mCancel = nullptr;
}

} // namespace Tavon::Ardenix::Platform
