#include "Platform/Foundation/Signal.h"

#include <list>
#include <vector>

namespace Tavon::Ardenix::Platform {

struct ObserverList::Entries {
    struct Entry {
        Observer observer;
        bool isConnected = true;
    };

    std::list<std::shared_ptr<Entry>> list;
};

ObserverList::~ObserverList()
{
    if (!mEntries)
        return;
    for (const auto& entry : mEntries->list)
        entry->isConnected = false;
}

Handle ObserverList::add(Observer observer)
{
    if (!mEntries)
        mEntries = std::make_shared<Entries>();
    auto& list = mEntries->list;
    const auto position =
        list.insert(list.end(), std::make_shared<Entries::Entry>(Entries::Entry{std::move(observer)}));

    return Handle([owner = std::weak_ptr(mEntries), position] {
        if (const auto entries = owner.lock()) {
            // What the observer captured is released only once the list is whole again.
            const auto entry = std::move(*position);
            entry->isConnected = false;
            entries->list.erase(position);
        }
    });
}

void ObserverList::notify(const void* argument) const
{
    if (!mEntries)
        return;
    const std::vector snapshot(mEntries->list.begin(), mEntries->list.end());
    for (const auto& entry : snapshot) {
        if (entry->isConnected)
            entry->observer(argument);
    }
}

Handle Signal<void>::connect(std::function<void()> observer)
{
    return mObservers.add([call = std::move(observer)](const void*) { call(); });
}

} // namespace Tavon::Ardenix::Platform
