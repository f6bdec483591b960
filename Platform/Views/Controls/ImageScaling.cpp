/*
 * Works out how large an image is drawn in the room it has, and draws it, at half opacity for a
 * disabled control.
 */
#include "Platform/Views/Controls/ImageScaling.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

Size scaledImageSize(Size image, Size room, ImageScaling scaling)
{
    if (scaling == ImageScaling::None)
        return image;
    // An empty image would make the divisions below divide by zero.
    if (image.isEmpty() || room.isEmpty())
        return {};
    if (scaling == ImageScaling::AxesIndependently)
        return room;

    // The smaller ratio fits both axes: 40 by 20 in a room of 20 by 20 gives 0.5, so 20 by 10.
    double factor = std::min(room.width / image.width, room.height / image.height);
    if (scaling == ImageScaling::ProportionallyDown)
        factor = std::min(factor, 1.0);
    return {image.width * factor, image.height * factor};
}

void drawControlImage(const Image& image, const Rect& rect, bool enabled)
{
    constexpr double kDisabledOpacity = 0.5;
    image.drawInRect(rect, {}, CompositingOperation::SourceOver, enabled ? 1 : kDisabledOpacity);
}

} // namespace Tavon::Ardenix::Platform
