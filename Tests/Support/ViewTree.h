// Finding a view of a window by what it is and shows, rather than by where it lies.
#pragma once

#include "Platform/Views/View.h"

#include <functional>
#include <vector>

namespace Tavon::Ardenix::Testing {

/// The first view of that kind under `root`, `root` left out, depth first, for which `wanted` holds, or null.
template <class Kind>
Kind* firstSubviewWhere(const Platform::View& root, const std::function<bool(const Kind&)>& wanted)
{
    for (const auto& subview : root.subviews()) {
        if (auto* view = dynamic_cast<Kind*>(subview.get()); view && wanted(*view))
            return view;
        if (auto* found = firstSubviewWhere<Kind>(*subview, wanted))
            return found;
    }
    return nullptr;
}

/// Every view of that kind under `root`, `root` left out, depth first, for which `wanted` holds.
template <class Kind>
std::vector<Kind*> subviewsWhere(const Platform::View& root, const std::function<bool(const Kind&)>& wanted)
{
    std::vector<Kind*> found;
    firstSubviewWhere<Kind>(root, [&](const Kind& view) {
        if (wanted(view))
            found.push_back(const_cast<Kind*>(&view));
        return false;
    });
    return found;
}

} // namespace Tavon::Ardenix::Testing
