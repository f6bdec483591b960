// Has the docks laid out again whenever the desktop changes under them: the user comes back from another virtual
// desktop, or a screen is added, removed or given another available area. The layout manager owns the one instance.
#pragma once

#include "Platform/Foundation/Handle.h"

namespace Tavon::Ardenix::Framework {

class WorkspaceObserver {
public:
    WorkspaceObserver();

private:
    Platform::Handle mActiveSpaceObservation;
    Platform::Handle mScreensObservation;
};

} // namespace Tavon::Ardenix::Framework
