// Whatever takes events: a view, a window, one of their controllers, or the application. Responders are made with
// std::make_shared, so that dispatch can hold one whose handler lets go of it.
#pragma once

#include "Platform/Views/Event.h"

#include <memory>

namespace Tavon::Ardenix::Platform {

class Responder : public std::enable_shared_from_this<Responder> {
public:
    Responder() = default;
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;
    virtual ~Responder();

    /// Who gets what this one does not handle: the chain runs from a view to its controller, its superview, and so on
    /// to the window and the window's controller.
    Responder* nextResponder() const;

    virtual bool acceptsFirstResponder() const { return false; }
    /// Either may refuse by answering false.
    virtual bool becomeFirstResponder() { return true; }
    virtual bool resignFirstResponder() { return true; }

    // Each of these passes the event to the next responder unless it is overridden.
    virtual void mouseDown(const Event& event);
    virtual void mouseDragged(const Event& event);
    virtual void mouseUp(const Event& event);
    virtual void rightMouseDown(const Event& event);
    virtual void rightMouseDragged(const Event& event);
    virtual void rightMouseUp(const Event& event);
    virtual void mouseMoved(const Event& event);
    virtual void scrollWheel(const Event& event);
    virtual void keyDown(const Event& event);
    virtual void keyUp(const Event& event);
    virtual void flagsChanged(const Event& event);
    /// Escape was pressed and no view took the key.
    virtual void cancelOperation();

    // These concern only the owner of the tracking area.
    virtual void mouseEntered(const Event&) {}
    virtual void mouseExited(const Event&) {}
    /// Shows the arrow.
    virtual void cursorUpdate(const Event& event);

    /// Is offered a key press before keyDown(), and answers whether it took it.
    virtual bool performKeyEquivalent(const Event&) { return false; }

protected:
    virtual Responder* defaultNextResponder() const { return nullptr; }

private:
};

/// An owning pointer to a responder, of the type it is known by. It is null for null, and for a responder that is
/// still being constructed or already being destroyed.
template <typename T>
std::shared_ptr<T> retain(T* responder)
{
    auto owner = responder ? responder->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(std::move(owner), responder) : nullptr;
}

} // namespace Tavon::Ardenix::Platform
