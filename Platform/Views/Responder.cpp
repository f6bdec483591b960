/*
 * Sends unhandled events along the responder chain. Each default handler calls the same handler on
 * the next responder, until an override keeps the event or the chain ends and it is dropped.
 * cursorUpdate() is the exception: it acts at once and passes nothing on.
 */
#include "Platform/Views/Responder.h"

#include "Platform/Views/Cursor.h"

namespace Tavon::Ardenix::Platform {

namespace {

// The call through the member pointer is virtual, so the next responder's own override runs.
void passOn(const Responder& responder, void (Responder::*handler)(const Event&), const Event& event)
{
    if (Responder* next = responder.nextResponder())
        (next->*handler)(event);
}

} // namespace

Responder::~Responder() = default;

Responder* Responder::nextResponder() const
{
    // This method is not virtual; subclasses choose their successor by overriding
    // defaultNextResponder(), whose null ends the chain.
    return defaultNextResponder();
}

void Responder::mouseDown(const Event& event)
{
    passOn(*this, &Responder::mouseDown, event);
}

void Responder::mouseDragged(const Event& event)
{
    passOn(*this, &Responder::mouseDragged, event);
}

void Responder::mouseUp(const Event& event)
{
    passOn(*this, &Responder::mouseUp, event);
}

void Responder::rightMouseDown(const Event& event)
{
    passOn(*this, &Responder::rightMouseDown, event);
}

void Responder::rightMouseDragged(const Event& event)
{
    passOn(*this, &Responder::rightMouseDragged, event);
}

void Responder::rightMouseUp(const Event& event)
{
    passOn(*this, &Responder::rightMouseUp, event);
}

void Responder::mouseMoved(const Event& event)
{
    passOn(*this, &Responder::mouseMoved, event);
}

void Responder::scrollWheel(const Event& event)
{
    passOn(*this, &Responder::scrollWheel, event);
}

void Responder::keyDown(const Event& event)
{
    passOn(*this, &Responder::keyDown, event);
}

void Responder::keyUp(const Event& event)
{
    passOn(*this, &Responder::keyUp, event);
}

void Responder::flagsChanged(const Event& event)
{
    passOn(*this, &Responder::flagsChanged, event);
}

void Responder::cancelOperation()
{
    // Written out because passOn() takes only handlers with an event.
    if (Responder* next = nextResponder())
        next->cancelOperation();
}

void Responder::cursorUpdate(const Event&)
{
    Cursor::arrowCursor().set();
}

} // namespace Tavon::Ardenix::Platform
