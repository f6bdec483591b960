#include "DataBinding/Client/AttributeEntries.h"

namespace Tavon::Ardenix::DataBinding {

namespace {

/// Enough for the maps of several elements that are being read at once.
constexpr std::size_t kMostKept = 256;
/// A longer text is let go of, so that the entries kept stay small.
constexpr std::size_t kLongestKeptText = 64;

} // namespace

AttributeEntries& AttributeEntries::kept()
{
    thread_local AttributeEntries entries;
    return entries;
}

AttributeEntries::Map::iterator AttributeEntries::addEmpty(Map& map, Map::const_iterator hint, std::string_view name)
{
    if (mSpare.empty())
        return map.emplace_hint(hint, name, std::string());

    Map::node_type entry = std::move(mSpare.back());
    mSpare.pop_back();
    entry.key().assign(name);
    return map.insert(hint, std::move(entry));
}

std::string& AttributeEntries::entry(Map& map, std::string_view name)
{
    mKey.assign(name);
    const auto found = map.lower_bound(mKey);
    if (found != map.end() && found->first == mKey)
        return found->second;
    return addEmpty(map, found, name)->second;
}

void AttributeEntries::recycle(Map& map)
{
    while (!map.empty() && mSpare.size() < kMostKept) {
        Map::node_type entry = map.extract(map.begin());
        if (entry.mapped().capacity() > kLongestKeptText)
            entry.mapped() = std::string();
        else
            entry.mapped().clear();
        mSpare.push_back(std::move(entry));
    }
    map.clear();
}

} // namespace Tavon::Ardenix::DataBinding
