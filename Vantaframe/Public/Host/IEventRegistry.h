#pragma once

#include "Vantaframe/Public/Host/Forward.h"

#include <string>

namespace Tavon::Ardenix {

/// The named responders to which attributes such as "onClick" connect a control's events.
class IEventRegistry {
public:
    virtual ~IEventRegistry() = default;

    /// Called by a named responder while it is constructed, once it has its name. The registry only borrows it.
    virtual void registerResponder(DataBinding::IEventResponder* responder) = 0;
    /// Called by the same responder when it is cleared, while it still has its name.
    virtual void unregisterResponder(DataBinding::IEventResponder* responder) = 0;

    /// Null when there is none of that name.
    virtual DataBinding::IEventResponder* findResponder(const std::string& name) = 0;
    /// Subscribes the named responder to the event. False when there is none, or the name is empty; many controls then
    /// take the name for a command.
    virtual bool connectEvent(const std::string& name, DataBinding::IEvent* event) = 0;
};

} // namespace Tavon::Ardenix
