#pragma once

#include "Platform/Foundation/Signal.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace Tavon::Ardenix::Platform {

template <typename T>
class Binding;

/// A value that can be observed and bound to. It is a member of the object it describes.
template <typename T>
class Property {
public:
    using Observer = std::function<void(const T&)>;

    Property() = default;
    explicit Property(T value)
        : mValue(std::move(value))
    {
    }

    const T& get() const { return mValue; }

    /// Stores the value and tells the observers, even if it is the same as before: a view that the user has changed
    /// must be put back when its model refuses the change.
    void set(T value)
    {
        mValue = std::move(value);
        mChanged.send(mValue);
    }

    /// Like `set`, but does nothing for an equal value. Returns whether the value changed.
    bool update(T value) requires std::equality_comparable<T>
    {
        if (mValue == value)
            return false;
        set(std::move(value));
        return true;
    }

    /// Calls `observer` after every later `set`.
    Handle observe(Observer observer) const { return mChanged.connect(std::move(observer)); }

private:
    friend class Binding<T>;

    T mValue{};
    mutable Signal<T> mChanged;
};

/// Makes something, usually a view, follow a `Property`. It is a member of the follower and disconnects when it is
/// destroyed; the property may go first.
template <typename T>
class Binding {
public:
    using Observer = typename Property<T>::Observer;

    Binding() = default;
    Binding(Property<T>& property, Observer apply) { bind(property, std::move(apply)); }

    /// Replaces any earlier connection. `apply` is called now and after every change.
    void bind(Property<T>& property, Observer apply)
    {
        mProperty = &property;
        mConnection = property.mChanged.connect(apply, mRegistration);
        apply(property.get());
    }

    void unbind() { *this = Binding(); }
    bool isBound() const
    {
        const auto registration = mRegistration.lock();
        return mConnection && registration && registration->isConnected();
    }

    /// The way back: stores the user's edit in the property, if there still is one.
    void write(T value)
    {
        if (isBound())
            mProperty->set(std::move(value));
    }

private:
    Property<T>* mProperty = nullptr;
    /// Connected for as long as the property exists and the binding holds on to it.
    std::weak_ptr<const ObserverList::Entry> mRegistration;
    Handle mConnection;
};

} // namespace Tavon::Ardenix::Platform
