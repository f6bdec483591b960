/*
 * Keeps a registry by name, which an Exhibit enters as it is constructed.
 */
#include "Examples/Gallery/Exhibit.h"

namespace Tavon::Ardenix::Example {

namespace {

std::map<std::string, const Exhibit*>& exhibits()
{
    // Made on first use, so it is ready for exhibits constructed during the static initialisation
    // of other files, in whatever order.
    static std::map<std::string, const Exhibit*> sExhibits;
    return sExhibits;
}

} // namespace

Exhibit::Exhibit(const char* name, Step prepareStep, Step startStep)
    : prepare(prepareStep)
    , start(startStep)
{
    exhibits()[name] = this;
}

const std::map<std::string, const Exhibit*>& Exhibit::all()
{
    return exhibits();
}

} // namespace Tavon::Ardenix::Example
