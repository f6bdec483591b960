// Mixed into every object that has a view. Code that holds an IFrameworkObject asks for it with a dynamic_cast; null
// means that the object is a model alone.

#pragma once

namespace Tavon::Ardenix::Platform {
class View;
class Window;
} // namespace Tavon::Ardenix::Platform

namespace Tavon::Ardenix::Framework::Cocoa {

/// Every result is borrowed, and null while there is no such view or window.
class ICocoaObject {
public:
    virtual ~ICocoaObject() = default;

    /// The window in which the object is shown.
    virtual Platform::Window* window() const = 0;
    /// The view into which the object puts its outermost view.
    virtual Platform::View* superview() const = 0;
    /// The view that stands for the object, and into which its children put theirs.
    virtual Platform::View* view() const = 0;
    /// The object's outermost view: its scroll view, if it has one.
    virtual Platform::View* containerView() const = 0;

    /// Takes the object's view out of its superview.
    virtual void removeSelf() = 0;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
