#pragma once

#include "Platform/Graphics/Image.h"

namespace Tavon::Ardenix::Utility {
class ImageBuffer;
}

namespace Tavon::Ardenix {

/// A copy of the buffer's pixels at one point a pixel; null for no buffer, or one without pixels.
Platform::Image imageFromImageBuffer(const Utility::ImageBuffer* buffer);

} // namespace Tavon::Ardenix
