/*
 * Paints the fraction that BoundedValue works out as a bar, always in the enabled look and redrawn
 * whenever the value is set.
 */
#include "Platform/Views/Controls/ProgressIndicator.h"

#include "Platform/Views/Controls/Style.h"

namespace Tavon::Ardenix::Platform {

ProgressIndicator::ProgressIndicator(const Rect& frame)
    : View(frame)
    , BoundedValue(100)
{
}

void ProgressIndicator::drawRect(const Rect&)
{
    Style::drawProgressBar(bounds(), fraction(), {}, true);
}

} // namespace Tavon::Ardenix::Platform
