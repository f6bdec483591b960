// Gives a variable another value until the end of the scope.
#pragma once

#include <type_traits>
#include <utility>

namespace Tavon::Ardenix::Platform {

template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : mVariable(variable)
        , mOldValue(std::exchange(variable, std::move(value)))
    {
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { mVariable = std::move(mOldValue); }

private:
    T& mVariable;
    T mOldValue;
};

} // namespace Tavon::Ardenix::Platform
