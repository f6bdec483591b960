// The window in which a drop-down slider shows its slider. That slider knows it by its class, and always looks dragged.
#pragma once

#include "Platform/Views/Panel.h"

namespace Tavon::Ardenix {

class TAPopupPanel : public Platform::Panel {
public:
    explicit TAPopupPanel(const Platform::Rect& frame)
        : Panel(frame, Utility)
    {
        setFloatingPanel(true);
        setHasShadow(true);
        setWorksWhenModal(true);
    }
};

} // namespace Tavon::Ardenix
