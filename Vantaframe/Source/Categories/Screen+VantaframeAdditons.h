#pragma once

#include "Platform/Views/Screen.h"

namespace Tavon::Ardenix {

/// The first screen whose frame holds the point. There is no falling back on the nearest one.
std::optional<Platform::Screen> screenAtPoint(Platform::Point point);

} // namespace Tavon::Ardenix
