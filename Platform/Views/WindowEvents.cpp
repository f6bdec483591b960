// A window's first responder, and how its events find their views.
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Internal/ChainHold.h"
#include "Platform/Views/Internal/NativeWindow.h"
#include "Platform/Views/Internal/ScopedValue.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/WindowController.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Tavon::Ardenix::Platform {

namespace {

Application::State& applicationState()
{
    return Application::shared().state();
}

/// In the order of the tree. `current` is listed whether or not Tab would stop at it.
void collectKeyViews(View& view, const Responder* current, std::vector<View*>& views)
{
    if (&view == current || view.canBecomeKeyView())
        views.push_back(&view);
    for (const auto& subview : view.subviews())
        collectKeyViews(*subview, current, views);
}

/// The keyboard taken to another window, by a click or by the window manager, ends an edit in the one that had it, so
/// that the field shows what its source holds rather than what was typed and left.
void endEditingIn(Window* window)
{
    const auto held = retain(window);
    if (const auto* field = held ? dynamic_cast<const TextField*>(held->firstResponder()) : nullptr;
        field && field->currentEditor())
        held->makeFirstResponder(nullptr);
}

/// A view shows that it has the keyboard, and so does the scroll view around it, whose border says so for a list.
void redrawKeyboardHolder(Responder* responder)
{
    auto* view = dynamic_cast<View*>(responder);
    if (!view)
        return;
    view->setNeedsDisplay();
    if (ScrollView* scroll = view->enclosingScrollView())
        scroll->setNeedsDisplay();
}

/// Where a reader meets the view: row by row from the top, and from the left within a row. Views whose top edges lie
/// within a point of each other share a row.
std::pair<double, double> readingPlace(const View& view)
{
    const Rect frame = view.convertRectToView(view.bounds(), nullptr);
    return {-std::round(frame.maxY()), frame.minX()};
}

/// Views at the same place keep the order of the tree.
void sortByPosition(std::vector<View*>& views)
{
    std::ranges::stable_sort(views, {}, [](const View* view) { return readingPlace(*view); });
}

} // namespace

bool Window::isKeyWindow() const
{
    return Application::shared().keyWindow() == this;
}

void Window::makeKeyWindow()
{
    if (mVisible && canBecomeKeyWindow())
        applicationState().windows.setKeyWindow(this);
}

void Window::keyStatusDidChange(bool isKey)
{
    mNative->updateKeyStatus();
    redrawKeyboardHolder(firstResponder());

    if (!isKey) {
        const auto self = retain(this);
        if (Application::shared().keyWindow())
            endEditingIn(this);
        notify(&WindowDelegate::windowDidResignKey);
        NotificationCenter::defaultCenter().post(kWindowDidResignKeyNotification, this);
    }
}

Responder* Window::firstResponder() const
{
    const auto responder = mFirstResponder.lock();
    return responder ? responder.get() : const_cast<Window*>(this);
}

bool Window::makeFirstResponder(Responder* responder)
{
    const auto self = retain(this);
    const auto incoming = retain(responder == this ? nullptr : responder);
    const auto outgoing = mFirstResponder.lock();
    if (incoming == outgoing)
        return true;
    // Typing would go where nothing shows it; the keyboard stays where it is.
    if (const auto* view = dynamic_cast<View*>(incoming.get()); view && view->isHiddenOrHasHiddenAncestor())
        return false;

    if (outgoing) {
        // Forgotten first, so that a nested call does not have it resign again.
        mFirstResponder.reset();
        const ChainHold hold(outgoing.get());
        const ScopedValue announced(mIncomingFirstResponder, incoming.get());
        if (!outgoing->resignFirstResponder() && mFirstResponder.expired())
            mFirstResponder = outgoing;
        redrawKeyboardHolder(outgoing.get());
        if (!mFirstResponder.expired())
            return mFirstResponder.lock() == incoming;
    }
    if (!incoming)
        return true;
    if (const auto* view = dynamic_cast<View*>(responder); view && view->window() != this)
        return false;

    mFirstResponder = incoming;
    const bool became = incoming->becomeFirstResponder();
    redrawKeyboardHolder(incoming.get());
    if (became)
        return true;
    if (mFirstResponder.lock() == incoming)
        mFirstResponder.reset();
    return false;
}

void Window::takeKeyboardFrom(const View& view)
{
    const auto self = retain(this);
    const auto holdsKeyboard = [&] {
        const auto* first = dynamic_cast<View*>(firstResponder());
        return first && first->isDescendantOf(&view);
    };
    if (holdsKeyboard() && !makeFirstResponder(nullptr) && holdsKeyboard())
        mFirstResponder.reset();
}

void Window::selectNextKeyView()
{
    selectKeyView(true);
}

void Window::selectPreviousKeyView()
{
    selectKeyView(false);
}

bool Window::moveInKeyViewLoop(const Event& key)
{
    const bool isTab = key.keyCode == KeyCode::Tab || key.keyCharacter() == KeyCharacter::BackTab;
    if (!isTab || key.hasModifier(kCommandKeyMask | kControlKeyMask | kOptionKeyMask))
        return false;
    selectKeyView(!key.hasModifier(kShiftKeyMask) && key.keyCharacter() != KeyCharacter::BackTab);
    return true;
}

std::vector<View*> Window::keyViewLoop() const
{
    std::vector<View*> views;
    if (mContentView)
        collectKeyViews(*mContentView, nullptr, views);
    sortByPosition(views);
    return views;
}

bool Window::selectKeyView(bool forwards)
{
    const Responder* current = firstResponder();
    std::vector<View*> views;
    if (mContentView)
        collectKeyViews(*mContentView, current, views);
    if (views.empty())
        return false;
    sortByPosition(views);
    if (!forwards)
        std::ranges::reverse(views);

    auto next = std::ranges::find(views, current);
    if (next == views.end() || ++next == views.end())
        next = views.begin();
    const auto* from = dynamic_cast<const View*>(current);
    // A pair and a flag, not an optional, which the optimiser takes for unset where the lambda below reads it.
    const bool hadPlace = from != nullptr;
    const std::pair<double, double> place = from ? readingPlace(*from) : std::pair(0.0, 0.0);
    const auto self = retain(this);
    makeFirstResponder(*next);
    layoutIfNeeded();
    if (const auto* now = dynamic_cast<const View*>(firstResponder()); now && now->window() == this)
        return true;

    // The end of the edit rebuilt what the loop held, as a list does whose row takes a new name: the next key view is
    // the first that now follows the place that the keyboard left.
    std::vector<View*> rebuilt = keyViewLoop();
    if (rebuilt.empty())
        return true;
    if (!forwards)
        std::ranges::reverse(rebuilt);
    const auto follows = [&](const View* view) {
        return forwards ? readingPlace(*view) > place : readingPlace(*view) < place;
    };
    const auto after = hadPlace ? std::ranges::find_if(rebuilt, follows) : rebuilt.end();
    makeFirstResponder(after != rebuilt.end() ? *after : rebuilt.front());
    return true;
}

View* Window::viewAt(Point point)
{
    layoutIfNeeded();
    return mContentView ? mContentView->hitTest(point) : nullptr;
}

void Window::sendEvent(const Event& event)
{
    const ChainHold hold(this);
    const auto pressed = applicationState().pressedViewFor(event).lock();
    switch (event.type) {
    case EventType::LeftMouseDown:
    case EventType::RightMouseDown:
        return sendMouseDown(event);
    case EventType::LeftMouseDragged:
        return deliver(pressed.get(), &Responder::mouseDragged, event);
    case EventType::LeftMouseUp:
        return deliver(pressed.get(), &Responder::mouseUp, event);
    case EventType::RightMouseDragged:
        return deliver(pressed.get(), &Responder::rightMouseDragged, event);
    case EventType::RightMouseUp:
        return deliver(pressed.get(), &Responder::rightMouseUp, event);
    case EventType::MouseMoved:
        return deliver(mAcceptsMouseMovedEvents ? firstResponder() : nullptr, &Responder::mouseMoved, event);
    case EventType::ScrollWheel:
        return deliver(viewAt(event.locationInWindow), &Responder::scrollWheel, event);
    case EventType::KeyDown:
        return sendKeyDown(event);
    case EventType::KeyUp:
        return deliver(firstResponder(), &Responder::keyUp, event);
    case EventType::FlagsChanged:
        return deliver(firstResponder(), &Responder::flagsChanged, event);
    case EventType::MouseEntered:
    case EventType::MouseExited:
        return;
    }
}

void Window::sendMouseDown(const Event& event)
{
    View* view = viewAt(event.locationInWindow);
    const ChainHold hold(view);
    const bool isLeft = event.type == EventType::LeftMouseDown;
    if (!view || (isLeft && !takeClick(*view, event)))
        return;

    applicationState().pressedViewFor(event) = retain(view);
    deliver(view, isLeft ? &Responder::mouseDown : &Responder::rightMouseDown, event);
}

// Brings the window forward and moves the keyboard. Answers whether the view is still to get the click.
bool Window::takeClick(View& view, const Event& event)
{
    if (mVisible)
        orderFront();

    const bool needsKeyboard = view.needsPanelToBecomeKey() && view.acceptsFirstResponder();
    if (!isKeyWindow() && (needsKeyboard || !becomesKeyOnlyIfNeeded())) {
        makeKeyWindow();
        if (canBecomeMainWindow() && !view.acceptsFirstMouse(event))
            return false;
    }
    if (view.acceptsFirstResponder() && view.validateProposedFirstResponder(view, event))
        makeFirstResponder(&view);

    // The end of an edit elsewhere may have rebuilt the window.
    return view.window() == this;
}

void Window::sendKeyDown(const Event& event)
{
    const ChainHold hold(firstResponder());
    if (performKeyEquivalent(event))
        return;

    // A modal session keeps the user from the main menu, by its keys as by the mouse.
    const Application& application = Application::shared();
    if (const auto menu = application.mainMenu();
        menu && !application.modalWindow() && menu->performKeyEquivalent(event))
        return;

    bool& isUnhandled = applicationState().isKeyUnhandled;
    const ScopedValue reset(isUnhandled, false);
    deliver(firstResponder(), &Responder::keyDown, event);
    if (!isUnhandled || event.keyCode != KeyCode::Escape)
        return;

    Responder* first = mFirstResponder.expired() && mContentView ? mContentView.get() : firstResponder();
    const ChainHold cancelling(first);
    first->cancelOperation();
}

bool Window::performKeyEquivalent(const Event& event)
{
    const auto first = mFirstResponder.lock();
    const auto content = mContentView;
    return (first && first->performKeyEquivalent(event)) || (content && content->performKeyEquivalent(event));
}

void Window::keyDown(const Event& event)
{
    if (!event.hasModifier(kCommandKeyMask | kControlKeyMask | kOptionKeyMask)) {
        if (event.keyCode == KeyCode::Tab && selectKeyView(!event.hasModifier(kShiftKeyMask)))
            return;
        const bool isReturn = event.keyCode == KeyCode::Return || event.keyCode == KeyCode::Enter;
        if (const auto action = mDefaultAction; isReturn && action && action())
            return;
    }
    applicationState().isKeyUnhandled = true;
    Responder::keyDown(event);
}

Responder* Window::defaultNextResponder() const
{
    return mController;
}

} // namespace Tavon::Ardenix::Platform
