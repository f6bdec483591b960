// How a picture is fitted into the room that a view or a cell has for it.
#pragma once

#include "Platform/Graphics/Geometry.h"

namespace Tavon::Ardenix::Platform {

enum class ImageScaling { ProportionallyDown = 0, AxesIndependently = 1, None = 2, ProportionallyUpOrDown = 3 };

/// The size at which an image of size `image` is shown in `room`.
Size scaledImageSize(Size image, Size room, ImageScaling scaling);

} // namespace Tavon::Ardenix::Platform
