/*
 * Connects an event to a host responder by name.
 */
#include "Vantaframe/Source/Objects/Controls/Editors/BindFunction.h"

#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Framework {

void BindFunction(DataBinding::Attribute<std::string>& responderName, DataBinding::IEvent& event)
{
    const std::string name = responderName.getValue();
    // A refused name stays in the attribute, where the caller can still find it.
    if (!name.empty() && _AppServices()->connectEvent(name, &event))
        responderName = std::string();
}

} // namespace Tavon::Ardenix::Framework
