#pragma once

#include "Platform/Foundation/Handle.h"

#include <functional>
#include <memory>

namespace Tavon::Ardenix::Platform {

/// The untyped part of `Signal`: callbacks in the order of their registration.
class ObserverList {
public:
    using Observer = std::function<void(const void* argument)>;

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList();

    Handle add(Observer observer);
    void notify(const void* argument) const;

private:
    struct Entries;
    std::shared_ptr<Entries> mEntries;
};

/// Tells observers of something that happened. An observer may add or cancel observers, or destroy the signal: one
/// that is added meanwhile is not told, and neither is one that is cancelled or whose signal has gone.
template <typename T = void>
class Signal {
public:
    Handle connect(std::function<void(const T&)> observer)
    {
        return mObservers.add([call = std::move(observer)](const void* value) { call(*static_cast<const T*>(value)); });
    }

    void send(const T& value) const { mObservers.notify(&value); }

private:
    ObserverList mObservers;
};

template <>
class Signal<void> {
public:
    Handle connect(std::function<void()> observer);
    void send() const { mObservers.notify(nullptr); }

private:
    ObserverList mObservers;
};

} // namespace Tavon::Ardenix::Platform
