#pragma once

namespace Tavon::Ardenix {

/// Whether a dialog has the application to itself.
class IModalServices {
public:
    virtual ~IModalServices() = default;

    /// While this is true, palettes do not take the keyboard when they are shown.
    virtual bool isModal() = 0;
    /// Called before a dialog or a message box runs and after it ends. The host answers by broadcasting "show-modal"
    /// and "close-modal", which disable and restore the palettes.
    virtual void setModal(bool modal) = 0;
};

} // namespace Tavon::Ardenix
