#pragma once

// The entries of the attribute maps that reading a UI file fills. Each element's map gains an empty entry for every
// attribute that the element leaves out, and is thrown away once the element's object is made, so the entries of one
// map are kept for the next instead of being allocated again. Whatever a map holds is its own as before: only where
// its entries come from differs.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tavon::Ardenix::DataBinding {

class AttributeEntries {
public:
    using Map = std::map<std::string, std::string>;

    /// The entries kept on this thread.
    static AttributeEntries& kept();

    /// Adds an empty entry of that name at `hint`, as emplace_hint() would; the map must not hold the name yet.
    Map::iterator addEmpty(Map& map, Map::const_iterator hint, std::string_view name);

    /// The text of the entry of that name, which is added empty when the map lacks it, as operator[] would.
    std::string& entry(Map& map, std::string_view name);

    /// Keeps the map's entries for the maps to come, and leaves it empty.
    void recycle(Map& map);

private:
    /// The last is handed out first, and renamed.
    std::vector<Map::node_type> mSpare;
    std::string mKey;
};

} // namespace Tavon::Ardenix::DataBinding
