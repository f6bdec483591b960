// Lets several controls answer the mouse as one. A label reports to its parent: a check box takes the click as its own,
// and a linked container passes the report on to all of its children.
#pragma once

namespace Tavon::Ardenix::Framework {

class IFrameworkObject;

class MouseResponder {
public:
    using Notification = void (MouseResponder::*)(MouseResponder* sender);

    virtual ~MouseResponder() = default;

    virtual void notify_onButtonDown(MouseResponder* sender) = 0;
    virtual void notify_onButtonUp(MouseResponder* sender) = 0;
    virtual void notify_onMouseOver(MouseResponder* sender) = 0;
    virtual void notify_onMouseLeave(MouseResponder* sender) = 0;
    virtual void notify_onMouseClick(MouseResponder* sender) = 0;

    /// Reports to the parent, or to this object itself if the parent is no MouseResponder. This may delete the object.
    virtual void notifyParent(IFrameworkObject* parent, Notification notification);
};

} // namespace Tavon::Ardenix::Framework
