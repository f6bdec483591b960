// The host's way into the framework: the two entry points and the facade that leads to every service.
// Everything here is called on the host's main thread.
#pragma once

#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Framework {

class IAnimation;
class ICursor;
class IItemFactory;
class ILayoutManager;
class IMessageBox;
class IProgressBar;
class ISCKManager;
class ISystemAccess;

/// Each accessor answers a singleton that the framework owns and creates on first use.
class IVantaframe {
public:
    virtual ~IVantaframe() = default;

    virtual IItemFactory* ItemFactory() = 0;
    virtual IAnimation* Animation() = 0;
    virtual ICursor* Cursor() = 0;
    virtual ISystemAccess* SystemAccess() = 0;
    virtual ILayoutManager* LayoutManager() = 0;
    virtual IProgressBar* ProgressBar() = 0;
    virtual ISCKManager* SCKManager() = 0;
    virtual IMessageBox* MessageBox() = 0;
};

} // namespace Tavon::Ardenix::Framework

extern "C" {

/// Starts the framework, which borrows `services` from now on. Nothing is read until the item factory is initialized.
/// The facade belongs to the framework and lasts until EndUserExperience().
Tavon::Ardenix::Framework::IVantaframe* CreateUserExperience(Tavon::Ardenix::IAppServices* services);

/// Saves the layout of a fully loaded UI and deletes every object. The framework can be created again afterwards.
void EndUserExperience();
}
