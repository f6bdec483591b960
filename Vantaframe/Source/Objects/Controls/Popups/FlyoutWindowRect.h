// What a window that opens from a button takes of the screen, for placing it beside the button.
#pragma once

#include "Vantakit/Public/Rect.h"

namespace Tavon::Ardenix::Framework {

class IFrameworkObject;

/// The object's rectangle, grown by the frame and the strip of its window when it is a palette: the whole window must
/// stay clear of the button that opened it.
Utility::Rect windowRectOf(const IFrameworkObject& object);

} // namespace Tavon::Ardenix::Framework
