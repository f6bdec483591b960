// The view of a check box.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACheckBoxCell.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButton.h"

namespace Tavon::Ardenix {

class TACheckBox : public TAThemedButton {
public:
    // Only the cell sets it apart from other themed buttons, and each check box makes its own, so
    // none is shared.
    explicit TACheckBox(const Platform::Rect& frame = {})
        : TAThemedButton(frame, std::make_shared<TACheckBoxCell>())
    {
    }
};

} // namespace Tavon::Ardenix
