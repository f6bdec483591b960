// How a picture is fitted into the room that a view or a cell has for it.
#pragma once

#include "Platform/Graphics/Image.h"

namespace Tavon::Ardenix::Platform {

enum class ImageScaling { ProportionallyDown = 0, AxesIndependently = 1, None = 2, ProportionallyUpOrDown = 3 };

/// The size at which an image of size `image` is shown in `room`.
Size scaledImageSize(Size image, Size room, ImageScaling scaling);

/// Draws the picture of a control, faded unless the control is enabled.
void drawControlImage(const Image& image, const Rect& rect, bool enabled);

} // namespace Tavon::Ardenix::Platform
