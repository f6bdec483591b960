// The 16 by 16 badges that dragged library items, recent items and selectors show: "add_badge" (a copy), "gear" (a
// custom palette button), "no_drop" and "move_badge". They are drawn in code, so that they come with the library.
#pragma once

#include "Platform/Graphics/Image.h"

#include <string_view>

namespace Tavon::Ardenix {

/// The badge of that name, at two pixels a point; null for a name that is none of the four.
Platform::Image libraryBadge(std::string_view name);

} // namespace Tavon::Ardenix
