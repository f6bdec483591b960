// One family of controls in the gallery: the host's side of it, which is its sources, commands and responders. A file
// of the Exhibits folder holds one and so joins the gallery; there is no list to add it to.
//
//     const Exhibit sButtons{"Buttons", [](Gallery& gallery) {
//         auto& snap = gallery.host().addSource("snap", false);
//         gallery.host().addCommand("reset-snap", [&snap] { snap.setValue(false, nullptr); });
//     }};
#pragma once

#include "Examples/Gallery/Gallery.h"

#include <map>
#include <string>

namespace Tavon::Ardenix::Example {

struct Exhibit {
    using Step = void (*)(Gallery&);

    Exhibit(const char* name, Step prepareStep, Step startStep = nullptr);

    /// By name, which is the order in which they are prepared and started.
    static const std::map<std::string, const Exhibit*>& all();

    /// Runs before any UI is built.
    const Step prepare;
    /// Runs once the layout is on the screen. It may be null.
    const Step start;
};

} // namespace Tavon::Ardenix::Example
