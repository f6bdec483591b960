// The view of a radio button.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TARadioButtonCell.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButton.h"

namespace Tavon::Ardenix {

class TARadioButton : public TAThemedButton {
public:
    // Makes a fresh cell for the button, so colours set on one radio button do not reach another.
    // The default frame lets it be built without arguments.
    explicit TARadioButton(const Platform::Rect& frame = {})
        : TAThemedButton(frame, std::make_shared<TARadioButtonCell>())
    {
    }
};

} // namespace Tavon::Ardenix
