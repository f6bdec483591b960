#pragma once

#include <algorithm>
#include <vector>

namespace Tavon::Ardenix::Framework {

/// Visits the objects that `objects` holds now, except those that leave it before their turn.
template <class Objects, class Visitor>
void forEachSurvivor(const Objects& objects, Visitor visit)
{
    // A set is asked, and not searched: thousands of panels each answer every message.
    const auto holds = [&](auto* object) {
        if constexpr (requires { objects.contains(object); })
            return objects.contains(object);
        else
            return std::ranges::find(objects, object) != objects.end();
    };
    for (auto* object : std::vector(objects.begin(), objects.end())) {
        if (holds(object))
            visit(*object);
    }
}

} // namespace Tavon::Ardenix::Framework
