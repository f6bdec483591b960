/*
 * Supplies the grid's settings and a command that resets them.
 */
#include "Examples/Gallery/Exhibit.h"

namespace Tavon::Ardenix::Example {

namespace {

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    auto& snap = host.addSource("snap-to-grid", true, true);
    auto& showGrid = host.addSource("show-grid", false, true);
    auto& gridShape = host.addSource("grid-shape", L"square", true);
    auto& gridSize = host.addSource<short>("grid-size", 16, true);

    // The captures refer to the sources themselves, not to this function's locals, so they hold
    // after it returns while the sources live.
    host.addCommand("reset-grid", [&] {
        // These values repeat the defaults above; change both together.
        snap.setValue(true, nullptr);
        showGrid.setValue(false, nullptr);
        gridShape.setValue(L"square", nullptr);
        gridSize.setValue(16, nullptr);
    });
}

const Exhibit sExhibit{"Buttons", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
