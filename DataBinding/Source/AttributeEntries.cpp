#include "DataBinding/Client/AttributeEntries.h"

#include <vector>

namespace Tavon::Ardenix::DataBinding::AttributeEntries {

namespace {

/// Enough for the maps of several elements that are being read at once.
constexpr std::size_t kMostKept = 256;
/// A longer text is let go of, so that the entries kept stay small.
constexpr std::size_t kLongestKeptText = 64;

std::vector<Map::node_type>& spareEntries()
{
    thread_local std::vector<Map::node_type> entries;
    return entries;
}

} // namespace

Map::iterator addEmpty(Map& map, Map::const_iterator hint, std::string_view name)
{
    auto& spare = spareEntries();
    if (spare.empty())
        return map.emplace_hint(hint, name, std::string());

    Map::node_type entry = std::move(spare.back());
    spare.pop_back();
    entry.key().assign(name);
    return map.insert(hint, std::move(entry));
}

std::string& entry(Map& map, std::string_view name)
{
    thread_local std::string key;
    key.assign(name);
    const auto found = map.lower_bound(key);
    if (found != map.end() && found->first == key)
        return found->second;
    return addEmpty(map, found, name)->second;
}

void recycle(Map& map)
{
    auto& spare = spareEntries();
    while (!map.empty() && spare.size() < kMostKept) {
        Map::node_type entry = map.extract(map.begin());
        if (entry.mapped().capacity() > kLongestKeptText)
            entry.mapped() = std::string();
        else
            entry.mapped().clear();
        spare.push_back(std::move(entry));
    }
    map.clear();
}

} // namespace Tavon::Ardenix::DataBinding::AttributeEntries
