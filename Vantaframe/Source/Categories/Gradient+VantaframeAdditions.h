#pragma once

#include "Platform/Graphics/Gradient.h"

namespace Tavon::Ardenix {

/// Between two opaque colours 0x..RRGGBB.
Platform::Gradient gradientWithStartingPixel(unsigned int startingPixel, unsigned int endingPixel);

} // namespace Tavon::Ardenix
