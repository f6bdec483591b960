/*
 * Reads the application's corner radius once, at construction, so that a later change does not
 * reach existing objects.
 */
#include "Vantaframe/Source/Objects/Controls/ObjectWithCornersFromAppDefaut.h"

#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Framework {

ObjectWithCornersFromAppDefaut::ObjectWithCornersFromAppDefaut(IFrameworkObject* parent)
    : Object(parent)
    , mAppCornerRadius(_AppServices()->getFloat("corner-radius", 0.0f))
{
}

} // namespace Tavon::Ardenix::Framework
