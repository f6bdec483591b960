// A picture button's states, what the mouse does to them, and its events.

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;

void Button::setState(ButtonStates state)
{
    switch (state) {
    case normal:
    case hover:
        mState = mToggle && mToggled ? on : state;
        break;
    case on:
    case pressed:
        mState = state;
        break;
    default:
        break;
    }
}

void Button::onButtonDown()
{
    if (!isEnabled())
        return;
    const auto alive = livenessToken();
    notifyParent(getParentPtr(), &MouseResponder::notify_onButtonDown);
    if (alive && mHoldTime >= 0)
        startHoldTimer();
}

void Button::onButtonUp()
{
    stopHoldTimer();
    notifyParent(getParentPtr(), &MouseResponder::notify_onButtonUp);
}

void Button::onMouseOver()
{
    notifyParent(getParentPtr(), &MouseResponder::notify_onMouseOver);
}

void Button::onMouseLeave()
{
    stopHoldTimer();
    notifyParent(getParentPtr(), &MouseResponder::notify_onMouseLeave);
}

void Button::notify_onButtonDown(MouseResponder*)
{
    mState = pressed;
    invalidate();
}

void Button::notify_onButtonUp(MouseResponder*)
{
    if (isEnabled()) {
        if (mSticky && mToggled) {
            setState(pressed);
        } else {
            if (mToggle && mState == pressed)
                mToggled = !mToggled;
            setState(hover);
        }
    }
    invalidate();
}

void Button::notify_onMouseOver(MouseResponder*)
{
    if (mState == hover || (mToggle && mToggled))
        return;
    if (isEnabled())
        setState(hover);
    invalidate();
}

void Button::notify_onMouseLeave(MouseResponder*)
{
    if (isEnabled())
        setState(normal);
    invalidate();
}

void Button::onClick()
{
    if (!isEnabled())
        return;
    const auto alive = livenessToken();
    updateDataSource();
    if (alive)
        fire(mClickEvent, true);
}

void Button::onDoubleClick()
{
    if (!isEnabled())
        return;
    const auto alive = livenessToken();
    DataBinding::IDataSource* source = getDataSource();
    if (auto* number = typedSource<short>(source))
        number->setValue(mCommandId, nullptr);
    else if (auto* text = typedSource<TVXStringUTF8>(source))
        text->setValue(TVXStringUTF8(mCommand), nullptr);
    if (alive)
        fire(mDoubleClickEvent, false);
}

void Button::onDrag()
{
    fire(mDragEvent, false);
}

void Button::onHoldTimer()
{
    if (mIntervalTime == 0)
        stopHoldTimer();
    fire(mClickAndHoldEvent, false);
}

void Button::fire(DataBinding::Event& event, bool atButton)
{
    // A responder may delete the button; the click's command runs all the same.
    const std::string command = &event == &mClickEvent ? mClickCommand.get() : std::string();
    ButtonArguments arguments(mUserData);
    if (atButton) {
        const Utility::Rect rect = getGlobalRect();
        arguments.x = rect.x;
        arguments.y = rect.y;
    }
    event.fireEvent(this, &arguments);
    if (!command.empty())
        _AppServices()->executeCommand(command, {});
}

void Button::onEnabledChanged(const DataBinding::IDataSource* source)
{
    const auto alive = livenessToken();
    Object::onEnabledChanged(source);
    if (!alive)
        return;
    if (!isEnabled() && mState == hover)
        setState(normal);
    refreshView();
}

} // namespace Tavon::Ardenix::Framework
