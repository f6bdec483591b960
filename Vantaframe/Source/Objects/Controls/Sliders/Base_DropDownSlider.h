// A small button that shows a modern slider in a pop-up panel. The model only adds their colours.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Sliders/Base_ModernSlider.h"

namespace Tavon::Ardenix::Framework {

class DropDownSlider : public ModernSlider {
public:
    using ModernSlider::ModernSlider;

protected:
    /// The button in one of its states.
    struct StateColors {
        ColorAttribute backgroundStart;
        ColorAttribute backgroundEnd;
        ColorAttribute border;
        ColorAttribute triangle;
    };

    StateColors mActiveColors{
        {"dds-active-background-start-color",
            traitColor(*this, Trait::DropdownsliderActiveBackgroundColorStart, 0xF3F3F3), this},
        {"dds-active-background-end-color", traitColor(*this, Trait::DropdownsliderActiveBackgroundColorEnd, 0xCDCDCD),
            this},
        {"dds-active-border-color", traitColor(*this, Trait::DropdownsliderActiveBorderColor, 0x707070), this},
        {"dds-active-triangle-color", traitColor(*this, Trait::DropdownsliderActiveTriangleColor, 0x000000), this},
    };
    StateColors mInactiveColors{
        {"dds-inactive-background-start-color",
            traitColor(*this, Trait::DropdownsliderInactiveBackgroundColorStart, 0xF3F3F3), this},
        {"dds-inactive-background-end-color",
            traitColor(*this, Trait::DropdownsliderInactiveBackgroundColorEnd, 0xF3F3F3), this},
        {"dds-inactive-border-color", traitColor(*this, Trait::DropdownsliderInactiveBorderColor, 0xADB2B5), this},
        {"dds-inactive-triangle-color", traitColor(*this, Trait::DropdownsliderInactiveTriangleColor, 0x000000), this},
    };
    StateColors mMouseOverColors{
        {"dds-mouseover-background-start-color",
            traitColor(*this, Trait::DropdownsliderMouseOverBackgroundColorStart, 0xE7F5FD), this},
        {"dds-mouseover-background-end-color",
            traitColor(*this, Trait::DropdownsliderMouseOverBackgroundColorEnd, 0xAADBF6), this},
        {"dds-mouseover-border-color", traitColor(*this, Trait::DropdownsliderMouseOverBorderColor, 0x707070), this},
        {"dds-mouseover-triangle-color", traitColor(*this, Trait::DropdownsliderMouseOverTriangleColor, 0x000000),
            this},
    };
    StateColors mOpenedColors{
        {"dds-opened-background-start-color",
            traitColor(*this, Trait::DropdownsliderOpenedBackgroundColorStart, 0xEAECEE), this},
        {"dds-opened-background-end-color", traitColor(*this, Trait::DropdownsliderOpenedBackgroundColorEnd, 0x808080),
            this},
        {"dds-opened-border-color", traitColor(*this, Trait::DropdownsliderOpenedBorderColor, 0x707070), this},
        {"dds-opened-triangle-color", traitColor(*this, Trait::DropdownsliderOpenedTriangleColor, 0x000000), this},
    };
    ColorAttribute mPanelBackground{"background", traitColor(*this, Trait::PanelBackgroundColor, 0xFFC7C8CA), this};
};

} // namespace Tavon::Ardenix::Framework
