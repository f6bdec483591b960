// Finding a view of a window by what it is and shows, rather than by where it lies.
#pragma once

#include "Platform/Views/View.h"

#include <functional>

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

} // namespace Tavon::Ardenix::Testing
