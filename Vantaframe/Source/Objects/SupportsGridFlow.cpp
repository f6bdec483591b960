#include "Vantaframe/Source/Objects/SupportsGridFlow.h"

namespace Tavon::Ardenix::Framework {

SupportsGridFlow::SupportsGridFlow(DataBinding::IAttributable* owner)
    : mGridRow("grid-row", -1, owner)
    , mGridCol("grid-col", -1, owner)
    , mGridSpanRow("grid-span-row", 1, owner)
    , mGridSpanCol("grid-span-col", 1, owner)
{
}

} // namespace Tavon::Ardenix::Framework
