// Group boxes and dividers. They hold no data, so the sources are those of the check boxes that they set apart.

#include "Examples/Gallery/Exhibit.h"

namespace Tavon::Ardenix::Example {

namespace {

void prepare(Gallery& gallery)
{
    gallery.host().addSource("groups-show-grid", true);
    gallery.host().addSource("groups-snap-to-grid", false);
    gallery.host().addSource("groups-lock-width", true);
    gallery.host().addSource("groups-lock-height", true);
}

const Exhibit sGroups{"Groups", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
