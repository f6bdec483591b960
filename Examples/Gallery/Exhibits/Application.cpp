/*
 * Offers the switch for graphical tooltips and a quit command that closes the main window.
 */
#include "DataBinding/Client/DataSourceNames.h"
#include "Examples/Gallery/Exhibit.h"

namespace Tavon::Ardenix::Example {

namespace {

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    host.addSource(DataBinding::DataSourceNames::kGraphicalTooltipsEnabled, true, true);
    // The window is asked for when the command runs, not here.
    host.addCommand("quit", [&gallery] { gallery.mainWindow().close(); });
}

const Exhibit sExhibit{"Application", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
