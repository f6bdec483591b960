#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tavon::Ardenix::Example {

/// Borrowed objects by name. Of several with one name the newest is found, and the one before it once that has gone.
/// Adding, removing and finding cost as little however many share a name, as thousands of controls may.
template <class T>
class NameTable {
public:
    void add(const std::string& name, T* object)
    {
        Entries& entries = mObjects[name];
        const std::uint64_t order = ++mAdded;
        entries.inOrder.emplace_hint(entries.inOrder.end(), order, object);
        entries.ordersOf[object].push_back(order);
    }

    /// Every entry of the object under that name.
    void remove(const std::string& name, T* object)
    {
        const auto entry = mObjects.find(name);
        if (entry == mObjects.end())
            return;
        Entries& entries = entry->second;
        const auto orders = entries.ordersOf.find(object);
        if (orders == entries.ordersOf.end())
            return;
        for (const std::uint64_t order : orders->second)
            entries.inOrder.erase(order);
        entries.ordersOf.erase(orders);
        if (entries.inOrder.empty())
            mObjects.erase(entry);
    }

    T* find(const std::string& name) const
    {
        const auto entry = mObjects.find(name);
        return entry == mObjects.end() ? nullptr : entry->second.inOrder.rbegin()->second;
    }

private:
    /// Those of one name by the order in which they came, and the places of each in that order.
    struct Entries {
        std::map<std::uint64_t, T*> inOrder;
        std::unordered_map<T*, std::vector<std::uint64_t>> ordersOf;
    };

    std::unordered_map<std::string, Entries> mObjects;
    std::uint64_t mAdded = 0;
};

} // namespace Tavon::Ardenix::Example
