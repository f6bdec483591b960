// A swatch of a colour set: a flat rectangle in its "background-color" trait that fires its click event. No element
// builds one. The view layer defines it.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"

namespace Tavon::Ardenix::Framework {

/// Its parent owns it.
Button* createColorSetCell(IFrameworkObject* parent);

} // namespace Tavon::Ardenix::Framework
