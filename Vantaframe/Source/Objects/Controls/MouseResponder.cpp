/*
 * Calls a notification on the parent, or on this object instead, with this object as the sender.
 */
#include "Vantaframe/Source/Objects/Controls/MouseResponder.h"

#include "Vantaframe/Public/IFrameworkObject.h"

namespace Tavon::Ardenix::Framework {

void MouseResponder::notifyParent(IFrameworkObject* parent, Notification notification)
{
    // A null parent casts to null and falls back likewise.
    auto* receiver = dynamic_cast<MouseResponder*>(parent);
    ((receiver ? receiver : this)->*notification)(this);
}

} // namespace Tavon::Ardenix::Framework
