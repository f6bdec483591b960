/*
 * Walks the responder chain from its first member and stores a strong reference to each, and to
 * the delegate of a window met on the way. deliver() keeps these until its handler has returned.
 */
#include "Platform/Views/Internal/ChainHold.h"

#include "Platform/Views/Window.h"

namespace Tavon::Ardenix::Platform {

ChainHold::ChainHold(Responder* first)
{
    for (Responder* responder = first; responder; responder = responder->nextResponder()) {
        mHeld.push_back(retain(responder));
        if (const auto* window = dynamic_cast<Window*>(responder))
            mHeld.push_back(window->delegate());
    }
}

void deliver(Responder* responder, void (Responder::*handler)(const Event&), const Event& event)
{
    const ChainHold hold(responder);
    if (responder)
        (responder->*handler)(event);
}

} // namespace Tavon::Ardenix::Platform
