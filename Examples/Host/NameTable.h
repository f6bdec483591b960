#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Tavon::Ardenix::Example {

/// Borrowed objects by name. Of several with one name the newest is found, and the one before it once that has gone.
template <class T>
class NameTable {
public:
    void add(const std::string& name, T* object) { mObjects[name].push_back(object); }

    void remove(const std::string& name, T* object)
    {
        const auto entry = mObjects.find(name);
        if (entry != mObjects.end() && std::erase(entry->second, object) > 0 && entry->second.empty())
            mObjects.erase(entry);
    }

    T* find(const std::string& name) const
    {
        const auto entry = mObjects.find(name);
        return entry == mObjects.end() ? nullptr : entry->second.back();
    }

private:
    std::unordered_map<std::string, std::vector<T*>> mObjects;
};

} // namespace Tavon::Ardenix::Example
