// The "control-size" of a UI file as the size and font of a standard control.
#pragma once

#include "DataBinding/Client/Enumerations.h"
#include "Platform/Foundation/String.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Geometry.h"

namespace Tavon::Ardenix::Platform {
class Control;
}

namespace Tavon::Ardenix {

/// Whatever is neither mini nor small is regular.
Platform::ControlSize controlSizeFromFrameworkSize(Framework::ControlSizes size);

/// In the system font of that size, fractions kept. An empty caption is still one line high.
Platform::Size measureCaption(const Platform::String& caption, Framework::ControlSizes size);

/// Gives the control's cell that size, and the control the system font that goes with it.
void setFrameworkObjectControlSize(Platform::Control& control, Framework::ControlSizes size);

} // namespace Tavon::Ardenix
