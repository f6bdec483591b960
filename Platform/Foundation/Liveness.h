#pragma once

#include <memory>

namespace Tavon::Ardenix::Platform {

/// A member that lets an object find out whether it has survived a call that may have deleted it:
///
///     const auto alive = mLiveness.token();
///     source->setValue(value);
///     if (!alive)
///         return;
class Liveness {
public:
    /// True for as long as the `Liveness` it came from exists.
    class Token {
    public:
        Token() = default;
        explicit operator bool() const { return !mLife.expired(); }

    private:
        friend class Liveness;
        std::weak_ptr<const void> mLife;
    };

    Liveness() = default;

    /// A copy of an object has a life of its own, so assigning leaves both lives as they were.
    Liveness(const Liveness&) {}
    Liveness& operator=(const Liveness&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    Token token() const
    {
        if (!mLife)
            mLife = std::make_shared<char>();
        Token token;
        token.mLife = mLife;
        return token;
    }

private:
    mutable std::shared_ptr<const void> mLife;
};

} // namespace Tavon::Ardenix::Platform
