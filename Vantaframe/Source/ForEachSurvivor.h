#pragma once

#include <algorithm>
#include <vector>

namespace Tavon::Ardenix::Framework {

/// Visits the objects that `objects` holds now, except those that leave it before their turn.
template <class Objects, class Visitor>
void forEachSurvivor(const Objects& objects, Visitor visit)
{
    for (auto* object : std::vector(objects.begin(), objects.end())) {
        if (std::ranges::find(objects, object) != objects.end())
            visit(*object);
    }
}

} // namespace Tavon::Ardenix::Framework
