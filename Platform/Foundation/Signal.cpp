#include "Platform/Foundation/Signal.h"

#include <vector>

namespace Tavon::Ardenix::Platform {

namespace {

struct PlainObserver final : ObserverList::Entry {
    explicit PlainObserver(std::function<void()> function)
        : function(std::move(function))
    {
    }

    void call(const void*) override { function(); }

    std::function<void()> function;
};

} // namespace

ObserverList::~ObserverList()
{
    // Every entry is cut off first, so that what an observer captured may cancel registrations while it goes.
    for (Entry* entry = mFirst.get(); entry; entry = entry->mNext.get())
        entry->mOwner = nullptr;
    // Link by link: a chain that let go of itself would go as deep as it is long.
    for (std::shared_ptr<Entry> entry = std::move(mFirst); entry;) {
        std::shared_ptr<Entry> next = std::move(entry->mNext);
        entry->mPrevious = nullptr;
        entry = std::move(next);
    }
}

Handle ObserverList::add(std::shared_ptr<Entry> entry)
{
    std::weak_ptr<Entry> registration = entry;
    Entry& added = *entry;
    added.mOwner = this;
    added.mPrevious = mLast;
    (mLast ? mLast->mNext : mFirst) = std::move(entry);
    mLast = &added;
    ++mCount;

    return Handle([registration = std::move(registration)] {
        if (const auto cancelled = registration.lock(); cancelled && cancelled->mOwner)
            cancelled->mOwner->remove(*cancelled);
    });
}

void ObserverList::remove(Entry& entry)
{
    Entry* previous = entry.mPrevious;
    std::shared_ptr<Entry>& link = previous ? previous->mNext : mFirst;
    // What the observer captured is released only once the list is whole again.
    const std::shared_ptr<Entry> removed = std::move(link);
    link = std::move(entry.mNext);
    (link ? link->mPrevious : mLast) = previous;
    entry.mPrevious = nullptr;
    entry.mOwner = nullptr;
    --mCount;
}

void ObserverList::notify(const void* argument) const
{
    if (mCount == 0)
        return;
    if (mCount == 1) {
        const std::shared_ptr<Entry> only = mFirst;
        only->call(argument);
        return;
    }

    std::vector<std::shared_ptr<Entry>> snapshot;
    snapshot.reserve(mCount);
    for (const std::shared_ptr<Entry>* link = &mFirst; *link; link = &(*link)->mNext)
        snapshot.push_back(*link);
    for (const auto& entry : snapshot) {
        if (entry->mOwner)
            entry->call(argument);
    }
}

Handle Signal<void>::connect(std::function<void()> observer)
{
    return mObservers.add(std::make_shared<PlainObserver>(std::move(observer)));
}

} // namespace Tavon::Ardenix::Platform
