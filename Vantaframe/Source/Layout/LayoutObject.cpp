/*
 * Fills a node from an element through its virtual setters, so a subclass's overrides take part.
 */
#include "Vantaframe/Source/Layout/LayoutObject.h"

#include "Vantaframe/Source/Layout/LayoutSupport.h"

namespace Tavon::Ardenix::Framework {

void LayoutObject::initializeFrom(AttributeMap element)
{
    // Must be read before "visible" is emptied below.
    const ObjectVisibility visibility = LayoutSupport::visibilityIn(element);
    element["visible"].clear();
    setAttributes(element);
    setVisibility(visibility);
}

} // namespace Tavon::Ardenix::Framework
