#pragma once

#include "Platform/Graphics/Image.h"

namespace Tavon::Ardenix::Utility {
class NativePicture;
}

namespace Tavon::Ardenix {

/// The picture's image at one point a pixel; null for no picture.
Platform::Image imageFromNativePicture(const Utility::NativePicture* picture);

} // namespace Tavon::Ardenix
