#pragma once

#include "Platform/Foundation/Handle.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Tavon::Ardenix::Platform {

/// The untyped part of `Signal`: callbacks in the order of their registration.
class ObserverList {
public:
    /// One registration. A signal makes its own kind, which knows the type of the argument.
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        virtual ~Entry() = default;

        virtual void call(const void* argument) = 0;
        bool isConnected() const { return mOwner != nullptr; }

    private:
        friend class ObserverList;

        /// Null once the entry is cancelled or its list has gone.
        ObserverList* mOwner = nullptr;
        std::shared_ptr<Entry> mNext;
        Entry* mPrevious = nullptr;
    };

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList();

    Handle add(std::shared_ptr<Entry> entry);
    void notify(const void* argument) const;

private:
    void remove(Entry& entry);

    std::shared_ptr<Entry> mFirst;
    Entry* mLast = nullptr;
    std::size_t mCount = 0;
};

/// Tells observers of something that happened. An observer may add or cancel observers, or destroy the signal: one
/// that is added meanwhile is not told, and neither is one that is cancelled or whose signal has gone.
template <typename T = void>
class Signal {
public:
    Handle connect(std::function<void(const T&)> observer)
    {
        return mObservers.add(std::make_shared<Observer>(std::move(observer)));
    }

    /// Also lets `registration` follow the connection, which ends with the handle or with the signal.
    Handle connect(std::function<void(const T&)> observer, std::weak_ptr<const ObserverList::Entry>& registration)
    {
        auto entry = std::make_shared<Observer>(std::move(observer));
        registration = entry;
        return mObservers.add(std::move(entry));
    }

    void send(const T& value) const { mObservers.notify(&value); }

private:
    struct Observer final : ObserverList::Entry {
        explicit Observer(std::function<void(const T&)> function)
            : function(std::move(function))
        {
        }

        void call(const void* value) override { function(*static_cast<const T*>(value)); }

        std::function<void(const T&)> function;
    };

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
