/*
 * Adds to the shared search box what depends on windows and the keyboard. Showing the results
 * starts a watch for presses, and the results taking the keyboard starts a second one for keys;
 * each watch cancels itself once the state it was meant for is over. A watch answers true to let
 * the event go on to its target and false to keep it. Because closing the results can run other
 * code, the methods take a liveness token before such calls and ask it before they touch members
 * again.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_SearchBox.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/FieldEditor.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<SearchBox> sCreator{"searchbox"};
} // namespace

Utility::Rect SearchBox::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

void SearchBox::setFocusToEditBox() const
{
    if (Platform::Window* window = mView ? mView->window() : nullptr)
        Platform::retain(window)->makeKeyWindow();
}

namespace {

Platform::Window* windowOf(const IFrameworkObject* object)
{
    const auto* shown = dynamic_cast<const ICocoaObject*>(object);
    return shown ? shown->window() : nullptr;
}

} // namespace

void SearchBox::notify(const std::string& message, AttributeMap& arguments)
{
    // Closing the results may destroy this box, in which case the base class must not get the
    // message.
    const auto alive = livenessToken();
    if (message == Messages::kPalette_Visibility_Change)
        onCloseFlyoutEvent(nullptr, nullptr);
    if (alive)
        Framework::SearchBox::notify(message, arguments);
}

void SearchBox::positionAndDisplayFlyout()
{
    const auto alive = livenessToken();
    Framework::SearchBox::positionAndDisplayFlyout();
    // The base class may have found nothing to show, and then there is no window to watch presses
    // for.
    if (!alive || !flyout() || !flyout()->isVisible())
        return;
    using Platform::EventType;
    mPressWatch = Platform::Application::shared().addLocalMonitor(
        Platform::eventMask(EventType::LeftMouseDown, EventType::RightMouseDown),
        [this](const Platform::Event& event) { return closeForAPressAt(event.locationOnScreen); });
}

void SearchBox::onResultsChanged(const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments)
{
    // Asked before the base call, since that may hide the results, and hidden results never count
    // as having the keyboard.
    const bool hadTheKeyboard = resultsHaveTheKeyboard();
    const auto alive = livenessToken();
    Framework::SearchBox::onResultsChanged(sender, arguments);
    if (alive && hadTheKeyboard && flyout() && !flyout()->isVisible())
        giveTheFieldTheKeyboard();
}

void SearchBox::resultsTookTheKeyboard()
{
    mKeysWatch = Platform::Application::shared().addLocalMonitor(Platform::eventMask(Platform::EventType::KeyDown),
        [this](const Platform::Event& event) { return followKeyInTheResults(event); });
}

namespace {

/// A key that writes into a field, or Backspace, with no modifier but Shift: what a painter types into a search.
bool isTyping(const Platform::Event& event)
{
    using namespace Platform;
    // Command with a letter is a shortcut and not text, and an event without characters has
    // nothing to write.
    if (event.hasModifier(kControlKeyMask | kOptionKeyMask | kCommandKeyMask) || event.characters.isEmpty())
        return false;
    // Told by its key code, because the test below refuses the character it gives.
    if (event.keyCode == KeyCode::Backspace)
        return true;
    // Every UTF-16 unit must pass: "a" (0x61) does, while Tab (0x09) and the up arrow (0xF700) do
    // not. The halves of a surrogate pair lie below 0xF700 and pass too.
    return std::ranges::all_of(event.characters.units(), [](char16_t unit) {
        // Control characters, and those that the keys printing nothing give.
        return unit >= u' ' && unit != KeyCharacter::Backspace && (unit < 0xF700 || unit > 0xF8FF);
    });
}

} // namespace

bool SearchBox::followKeyInTheResults(const Platform::Event& event)
{
    // The keyboard has moved on by other means, such as a click, so the watch ends and this key
    // goes where it was headed.
    if (!resultsHaveTheKeyboard()) {
        mKeysWatch.cancel();
        return true;
    }
    using namespace Platform;
    const bool isEscape = event.keyCode == KeyCode::Escape
        && !event.hasModifier(kShiftKeyMask | kControlKeyMask | kOptionKeyMask | kCommandKeyMask);
    // Arrows, Return and shortcuts stay with the results, and the watch goes on.
    if (!isEscape && !isTyping(event))
        return true;
    // Either way the keyboard now leaves the results. The watch is cancelled first, so the key
    // sent on below does not come back here.
    mKeysWatch.cancel();
    const auto alive = livenessToken();
    if (isEscape) {
        onCloseFlyoutEvent(nullptr, nullptr);
        if (alive)
            giveTheFieldTheKeyboard();
        // The key has done its work; passed on, it would reach a window as a second Escape.
        return false;
    }
    // As in a list that completes a field, the typing goes on in the field, and the results follow it.
    giveTheFieldTheKeyboard();
    // The key is sent by hand because it was addressed to the results' window. That happens only
    // if the field's window did become key and has a responder to take it.
    Window* own = alive && mView ? mView->window() : nullptr;
    if (own && own->isKeyWindow() && own->firstResponder() != nullptr)
        retain(own)->sendEvent(event);
    // Kept even if it could not be sent on, so that the results never handle it as well.
    return false;
}

bool SearchBox::resultsHaveTheKeyboard() const
{
    const Platform::Window* resultsWindow = windowOf(flyout());
    return resultsWindow && flyout()->isVisible() && resultsWindow->isKeyWindow();
}

void SearchBox::giveTheFieldTheKeyboard() const
{
    Platform::Window* own = mView ? mView->window() : nullptr;
    if (!own)
        return;
    // Held for the whole method, as a change of key window can run code that lets go of the
    // window.
    const auto held = Platform::retain(own);
    held->makeKeyWindow();
    auto* field = dynamic_cast<Platform::TextField*>(mView.get());
    // A field that is already being edited keeps its editor, and with it the caret and selection.
    if (!field || field->currentEditor() || !held->makeFirstResponder(field))
        return;
    // The typing goes on after what was typed.
    if (Platform::FieldEditor* editor = field->currentEditor())
        editor->setSelectedRange({field->stringValue().length(), 0});
}

bool SearchBox::closeForAPressAt(Platform::Point onScreen)
{
    IFrameworkObject* results = flyout();
    const Platform::Window* resultsWindow = windowOf(results);
    // The results were closed in another way, so this press only ends the watch.
    if (!resultsWindow || !results->isVisible()) {
        mPressWatch.cancel();
        return true;
    }
    const Platform::Window* own = mView ? mView->window() : nullptr;
    // The view's bounds go to window coordinates and then to screen coordinates, the ones the
    // press is given in.
    const bool onTheField =
        own && own->convertRectToScreen(mView->convertRectToView(mView->bounds(), nullptr)).contains(onScreen);
    if (onTheField || resultsWindow->frame().contains(onScreen))
        return true;
    // Cancelled before the results are hidden, so that no member is used after hide().
    mPressWatch.cancel();
    // The press goes on to what it was meant for, which takes the keyboard if it takes any.
    results->hide();
    return true;
}

} // namespace Tavon::Ardenix::Framework::Cocoa
