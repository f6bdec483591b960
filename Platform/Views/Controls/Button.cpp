/*
 * Brings a mouse click, Space and the key equivalent together in performClick(), which moves the
 * cell to its next state and then sends the action. A press is remembered in mIsTracking until the
 * release, so a release without a press does nothing.
 */
#include "Platform/Views/Controls/Button.h"

namespace Tavon::Ardenix::Platform {

namespace {

constexpr KeyEquivalent kReturnKey{KeyCharacter::Return};
constexpr KeyEquivalent kEnterKey{KeyCharacter::Enter};
constexpr KeyEquivalent kSpaceKey{u' '};

} // namespace

Button::Button(const Rect& frame, std::shared_ptr<ButtonCell> cell)
    : Control(frame, cell ? std::move(cell) : std::make_shared<ButtonCell>())
{
    takeTheKeyboardInDialogs();
}

void Button::setTitle(const String& title)
{
    cell().setTitle(title);
}

void Button::setKeyEquivalent(KeyEquivalent key)
{
    mKeyEquivalent = key;
    cell().setDefault(key == kReturnKey);
}

void Button::performClick()
{
    if (!isEnabled())
        return;
    setState(cell().nextState());
    sendAction();
}

bool Button::exposesBinding(ViewBinding binding) const
{
    return binding == ViewBinding::Title || Control::exposesBinding(binding);
}

void Button::takeBoundTitle(const String& title)
{
    setTitle(title);
}

void Button::mouseDown(const Event&)
{
    // A button that acts on the press does not track, or the release would click it again.
    mIsTracking = isEnabled() && !mActsOnPress;
    cell().setHighlighted(mIsTracking);
    if (mActsOnPress)
        performClick();
}

void Button::mouseDragged(const Event& event)
{
    cell().setHighlighted(mIsTracking && mouseInRect(locationOf(event), bounds()));
}

void Button::mouseUp(const Event& event)
{
    cell().setHighlighted(false);
    // The flag is cleared before the click, so an action that runs a loop of its own finds no
    // press pending.
    if (std::exchange(mIsTracking, false) && mouseInRect(locationOf(event), bounds()))
        performClick();
}

void Button::keyDown(const Event& event)
{
    // A repeated Space is swallowed, so holding the key clicks once.
    if (!kSpaceKey.matches(event))
        Control::keyDown(event);
    else if (!event.isARepeat)
        performClick();
}

bool Button::performKeyEquivalent(const Event& event)
{
    // Enter counts only for a button whose key is Return.
    const bool matches = mKeyEquivalent.matches(event) || (mKeyEquivalent == kReturnKey && kEnterKey.matches(event));
    if (!matches || !isOperable())
        return false;
    performClick();
    return true;
}

} // namespace Tavon::Ardenix::Platform
