#pragma once

#include "Examples/Host/AppState.h"
#include "Examples/Host/Colors.h"
#include "Examples/Host/Commands.h"
#include "Examples/Host/CustomPalettes.h"
#include "Examples/Host/Defaults.h"
#include "Examples/Host/Display.h"
#include "Examples/Host/Folders.h"
#include "Examples/Host/Layers.h"
#include "Examples/Host/Libraries.h"
#include "Examples/Host/ResourceFiles.h"
#include "Examples/Host/ResourceStore.h"
#include "Examples/Host/Responders.h"
#include "Examples/Host/Settings.h"
#include "Examples/Host/Sources.h"
#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Example {

/// A whole host in memory, for the gallery, the tests and the benchmarks. Each base implements one service, or a few
/// that belong together, and has the operations with which to set it up and look into it:
///
///     Example::Host host(uiFolder, userFolder);
///     auto& snap = host.addSource("snap", false);
///     host.addCommand("undo", [] { ... });
///     IVantaframe* framework = CreateUserExperience(&host);
///
/// There is one at a time. It serves the library from its construction, so that sources can be made before the
/// framework is, and it must outlive the framework and every source and responder that it does not own.
class Host : public IAppServices,
             public AppState,
             public Colors,
             public Commands,
             public CustomPalettes,
             public Defaults,
             public Display,
             public Folders,
             public Layers,
             public Libraries,
             public ResourceFiles,
             public ResourceStore,
             public Responders,
             public Settings,
             public Sources {
public:
    /// Reads "Settings.xml" in the user's folder, if it is there.
    Host(const std::string& uiFolder, const std::string& userFolder);
    /// Saves the settings and the presets, and releases the library's process-wide tables.
    ~Host() override;

    /// Saves "Settings.xml" in the user's folder, unless that folder is not used. False when it cannot be written.
    bool saveUsersSettings();

    /// A library of the kind `type`, shown in a new list of that name, with `count` items of generated pictures whose
    /// ids are `listName` and their number.
    Library& addLibrary(const std::wstring& name, const std::wstring& type, const std::string& listName, int count = 0);

    /// Answers to "mac", the name under which UI files and string files address this implementation of the framework.
    bool matchesOperatingSystem(const std::string& name) override { return name == "mac"; }
    void willAllocate(std::size_t byteCount) override { mAnnouncedBytes += byteCount; }
    /// The sum of the allocations announced so far.
    std::size_t announcedBytes() const { return mAnnouncedBytes; }

private:
    std::size_t mAnnouncedBytes = 0;
};

} // namespace Tavon::Ardenix::Example
