/*
 * Works out the rectangle to use when a window is placed beside its button, adding a palette's
 * padding to the object's own size and leaving other objects unchanged.
 */
#include "Vantaframe/Source/Objects/Controls/Popups/FlyoutWindowRect.h"

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

namespace Tavon::Ardenix::Framework {

Utility::Rect windowRectOf(const IFrameworkObject& object)
{
    Utility::Rect rect = object.getObjectRect();
    if (const auto* palette = dynamic_cast<const Palette*>(&object)) {
        const Utility::Point frame = palette->getPadding();
        rect.width += frame.x;
        rect.height += frame.y;
    }
    return rect;
}

} // namespace Tavon::Ardenix::Framework
