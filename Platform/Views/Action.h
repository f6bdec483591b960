// What a control or a menu item does when the user operates it: a call on a target that it does not own. A value.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace Tavon::Ardenix::Platform {

template <typename Sender>
class Action {
public:
    Action() = default;

    /// `call` is a member function of the target, or a callable that takes the target; either may take the sender too.
    /// The target is held while the call runs, and once it has gone the action does nothing.
    template <typename Target, typename Call>
    Action(const std::shared_ptr<Target>& target, Call call)
        : mTarget(target)
        , mCall([call](void* receiver, Sender& sender) {
            if (!receiver)
                return false;
            if constexpr (std::invocable<Call, Target&, Sender&>)
                std::invoke(call, *static_cast<Target*>(receiver), sender);
            else
                std::invoke(call, *static_cast<Target*>(receiver));
            return true;
        })
    {
    }

    /// An action without a target, for a callable that refers to nothing the sender could outlive.
    template <std::invocable Call>
    Action(Call call)
        : mCall([call](void*, Sender&) {
            call();
            return true;
        })
    {
    }

    explicit operator bool() const { return static_cast<bool>(mCall); }
    std::shared_ptr<void> target() const { return mTarget.lock(); }

    /// Answers whether anybody was there to take it. The call may replace or destroy this action.
    bool send(Sender& sender) const
    {
        const auto call = mCall;
        return call && call(target().get(), sender);
    }

private:
    std::weak_ptr<void> mTarget;
    std::function<bool(void* receiver, Sender&)> mCall;
};

} // namespace Tavon::Ardenix::Platform
