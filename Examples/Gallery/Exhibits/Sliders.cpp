/*
 * Offers a stroke's opacity, hue and name as sources, and a command that puts the two numbers back
 * to 0.6 and 0.3 but leaves the name.
 */
#include "Examples/Gallery/Exhibit.h"

namespace Tavon::Ardenix::Example {

namespace {

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    auto& opacity = host.addSource("stroke-opacity", 0.6f, true);
    auto& hue = host.addSource("stroke-hue", 0.3f, true);
    host.addSource("stroke-name", L"Soft chalk", true);

    host.addCommand("reset-stroke", [&] {
        opacity = 0.6f;
        hue = 0.3f;
    });
}

const Exhibit sExhibit{"Sliders", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
