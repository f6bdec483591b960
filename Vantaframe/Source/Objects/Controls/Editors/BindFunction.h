// How the painting controls connect their events to the host.
/// Connects the event to the responder that the attribute names, if any. Success empties the attribute.
#pragma once

#include "DataBinding/Client/Attribute.h"
#include "DataBinding/Client/Event.h"

#include <string>

namespace Tavon::Ardenix::Framework {

void BindFunction(DataBinding::Attribute<std::string>& responderName, DataBinding::IEvent& event);

} // namespace Tavon::Ardenix::Framework
