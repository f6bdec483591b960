#pragma once

// For containers of owning pointers, any of which may be null. An object that is deleted must not remove itself
// from the container.

namespace Tavon::Ardenix::ContainerUtility {

template <typename Container>
void clearContainer(Container& container)
{
    for (auto* object : container)
        delete object;
    container.clear();
}

template <typename Map>
void clearMapContainer(Map& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}

} // namespace Tavon::Ardenix::ContainerUtility
