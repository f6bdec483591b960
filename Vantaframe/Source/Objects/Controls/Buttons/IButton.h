// What every clickable control offers those who want to hear of its clicks, and the arguments that they come with.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Public/IFrameworkObject.h"

#include <string>

namespace Tavon::Ardenix::Framework {

class IButton : public virtual IFrameworkObject {
public:
    virtual DataBinding::IEvent* clickEvent() = 0;
    /// On the screen, with y growing downwards.
    virtual Utility::Rect getGlobalRect() const = 0;

    virtual void clickEventRegister(DataBinding::IEventResponder* responder)
    {
        clickEvent()->registerForEvent(responder);
    }

    /// The responder is told.
    virtual void clickEventUnregister(DataBinding::IEventResponder* responder)
    {
        clickEvent()->unregisterForEvent(responder, true);
    }
};

/// A place on the screen.
class MouseEventArguments : public DataBinding::IEventArguments {
public:
    MouseEventArguments(int screenX, int screenY)
        : x(screenX)
        , y(screenY)
    {
    }

    int x;
    int y;
};

class ButtonArguments : public MouseEventArguments {
public:
    /// Null stands for no command.
    explicit ButtonArguments(const std::wstring* commandText, int screenX = 0, int screenY = 0)
        : MouseEventArguments(screenX, screenY)
        , command(commandText ? *commandText : std::wstring())
    {
    }

    std::wstring command;
};

} // namespace Tavon::Ardenix::Framework
