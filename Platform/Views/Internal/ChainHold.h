// Keeps a responder, everything behind it in the chain and its window's delegate alive for a scope, since a handler may
// let go of any of them and then carry on.
#pragma once

#include "Platform/Views/Responder.h"

#include <vector>

namespace Tavon::Ardenix::Platform {

class ChainHold {
public:
    explicit ChainHold(Responder* first);

private:
    std::vector<std::shared_ptr<const void>> mHeld;
};

/// Calls a handler with the chain held. A null responder is skipped.
void deliver(Responder* responder, void (Responder::*handler)(const Event&), const Event& event);

} // namespace Tavon::Ardenix::Platform
