/*
 * Replaces the fallback colours of the scroll bar with those of the traits, at construction and
 * again on request.
 */
#include "Vantaframe/Source/Objects/Controls/Lists/ScrollerTheming.h"

namespace Tavon::Ardenix::Framework {

ScrollerTheming::ScrollerTheming(IFrameworkObject* parent)
    : Object(parent)
{
    ReinitializeScrollerThemingDataSources();
}

void ScrollerTheming::ReinitializeScrollerThemingDataSources()
{
    // During construction this virtual call does not reach a derived class's override.
    if (!getTraits())
        return;
    mKnobColor = traitColor(*this, Trait::ScrollerKnobColor, kKnob);
    mScrollerBackgroundColor = traitColor(*this, Trait::ScrollerBackgroundColor, kBackground);
    mScrollerBorderColor = traitColor(*this, Trait::ScrollerBorderColor, kBorder);
}

} // namespace Tavon::Ardenix::Framework
