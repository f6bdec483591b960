// Group boxes and dividers. They hold no data, so the sources are those of the check boxes that they set apart: the
// grid's are those of the Grid panel, which shows the same settings.

#include "Examples/Gallery/Exhibit.h"

namespace Tavon::Ardenix::Example {

namespace {

void prepare(Gallery& gallery)
{
    gallery.host().addSource("groups-lock-width", true, true);
    gallery.host().addSource("groups-lock-height", true, true);
}

const Exhibit sGroups{"Groups", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
