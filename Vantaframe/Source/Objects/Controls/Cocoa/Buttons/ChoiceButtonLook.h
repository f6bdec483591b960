// What the adapters of the check box and the radio button do alike.
#pragma once

#include "Vantakit/Public/Rect.h"

namespace Tavon::Ardenix {
class TAThemedButton;
}

namespace Tavon::Ardenix::Framework {
class ChoiceButton;
}

namespace Tavon::Ardenix::Framework::Cocoa {

/// Has the view draw itself in the model's present colours, made opaque. It does not follow later changes.
void applyTheme(TAThemedButton& view, const ChoiceButton& model);

/// The size of the caption alone, without the shape beside it, and no lower than the model's default height.
Utility::Size captionSizeOf(const ChoiceButton& model);

} // namespace Tavon::Ardenix::Framework::Cocoa
