/*
 * Decides who gets each input event: a caller waiting in nextEvent(), a running drag, or, after
 * the monitors, the event's window. sendEvent() is the way in. While a caller waits it only queues
 * the event and stops that caller's loop; otherwise dispatch() handles the event, and then
 * whatever was left in the queue. Modal sessions form a stack whose entries live in the frames of
 * runModalForWindow(), and the topmost one decides which windows are blocked. Nested loops and
 * handlers all share this one State, so the order in which its members are set and restored
 * matters.
 */
#include "Platform/Views/Application.h"

#include "Platform/Foundation/ReplacementStack.h"
#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Internal/NativeWindow.h"
#include "Platform/Views/Internal/ScopedValue.h"
#include "Platform/Views/Window.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

Application& Application::shared()
{
    // Never destroyed, since a host may let go of its windows as late as it likes.
    static const auto* const instance = new std::shared_ptr<Application>(new Application);
    return **instance;
}

Application::Application()
    : mState(std::make_unique<State>())
{
    WindowSystem::startInput();
}

Application::~Application() = default;

std::vector<std::shared_ptr<Window>> Application::windows() const
{
    return retainAll(mState->windows.all());
}

std::vector<std::shared_ptr<Window>> Application::orderedWindows() const
{
    // The stack runs from back to front: A, B, C with C in front becomes C, B, A.
    auto ordered = retainAll(mState->windows.stack());
    std::ranges::reverse(ordered);
    return ordered;
}

Window* Application::windowAtPoint(Point point) const
{
    // The first hit is the frontmost window. The list holds the windows only during the search, so
    // the pointer returned keeps nothing alive.
    for (const auto& window : orderedWindows()) {
        if (!window->ignoresMouseEvents() && window->frame().containsMouse(point, false))
            return window.get();
    }
    return nullptr;
}

Window* Application::keyWindow() const
{
    return mState->windows.keyWindow();
}

bool Application::isActive() const
{
    return WindowSystem::isApplicationActive();
}

int Application::runModalForWindow(Window& window)
{
    const auto held = retain(&window);
    // The stack of sessions points at this local. It is declared before cleanUp, so it is
    // destroyed after the clean-up has taken its address off the stack.
    State::ModalSession session;
    session.window = &window;
    mState->modalSessions.push_back(&session);
    // Runs on every way out of the function. Taking off the last entry is right because a session
    // begun inside this one returns first. The level is captured here, before it is raised below.
    const Handle cleanUp([&, level = window.level()] {
        mState->modalSessions.pop_back();
        window.nativeWindow().modalSessionDidEnd();
        window.setLevel(level);
        mState->modalityDidChange();
    });
    mState->modalityDidChange();

    // A timer may run a dialog while a view waits for the rest of a drag.
    const ScopedValue notWaiting(mState->waitingLoop, nullptr);
    // The press that opened the dialog may be released inside the nested loop, so its view must
    // not go on waiting for the rest of the gesture.
    cancelMouseTracking();
    // Only ever raises the window: one that is already above ModalPanel keeps its level.
    window.setLevel(std::max(window.level(), WindowLevel::ModalPanel));
    window.makeKeyAndOrderFront();
    window.nativeWindow().modalSessionDidBegin();
    session.loop.run();
    return session.code;
}

void Application::stopModal(int code)
{
    if (mState->modalSessions.empty())
        return;
    // The code is stored before the loop stops, since runModalForWindow() reads it as soon as the
    // loop returns. If this is called again before then, the later code wins.
    mState->modalSessions.back()->code = code;
    mState->modalSessions.back()->loop.stop();
}

Window* Application::modalWindow() const
{
    return mState->modalSessions.empty() ? nullptr : mState->modalSessions.back()->window;
}

bool Application::isBlockedByModal(const Window* window) const
{
    const Window* modal = modalWindow();
    if (!modal)
        return false;
    // A child of the modal window is let through by way of its parent. A null window skips the
    // loop and counts as blocked.
    for (; window; window = window->parentWindow()) {
        if (window == modal || window->worksWhenModal())
            return false;
    }
    return true;
}

bool Application::isRunningModal() const
{
    return !mState->modalSessions.empty() || mState->alertsRunning > 0;
}

bool Application::isKeptFromTheUser(const Window& window) const
{
    if (isBlockedByModal(&window))
        return true;
    if (mState->alertsRunning == 0)
        return false;
    // An alert has no entry among the sessions, so only worksWhenModal() exempts a window here.
    // Even the window of the innermost session is kept from the user while an alert runs.
    for (const Window* each = &window; each; each = each->parentWindow()) {
        if (each->worksWhenModal())
            return false;
    }
    return true;
}

Handle Application::observeModality(std::function<void()> observer)
{
    return mState->modalityChanged.connect(std::move(observer));
}

const Event& Application::currentEvent() const
{
    return mState->currentEvent;
}

Point Application::mouseLocation() const
{
    return mState->pointerLocation ? *mState->pointerLocation : WindowSystem::pointerLocation();
}

ModifierFlags Application::modifierFlags() const
{
    return mState->currentEvent.modifierFlags;
}

bool Application::isMouseButtonDown() const
{
    return mState->isButtonDown;
}

bool Application::sendEvent(const Event& event)
{
    // The waiting caller takes the event from the queue once its loop has returned. The answer is
    // false, so that the host does not handle the same event too.
    if (mState->waitingLoop) {
        mState->queue.push_back(event);
        mState->waitingLoop->stop();
        return false;
    }

    // The answer is for this event alone. Those for the leftovers are dropped, because sendEvent()
    // already answered false when it queued them.
    const bool mayGoOn = dispatch(event);
    // More may have come for a handler than it took.
    while (const auto leftOver = dequeue())
        dispatch(*leftOver);
    return mayGoOn;
}

std::optional<Event> Application::dequeue()
{
    if (mState->queue.empty())
        return std::nullopt;
    Event event = std::move(mState->queue.front());
    mState->queue.pop_front();
    return event;
}

bool Application::dispatch(const Event& event)
{
    mState->note(event);
    // A drag takes every event, so neither the monitors nor the windows hear of it.
    if (mState->drag) {
        mState->sendToDrag(event);
        return false;
    }

    // Holds the window through all the handlers below, any of which may let go of it. It is null
    // for the host's own windows.
    const auto window = event.window.lock();
    bool mayGoOn = true;
    mState->monitors.send({event, mayGoOn});

    // Asked after the monitors have run, since one of them may begin or end a modal session.
    const bool isBlocked = isBlockedByModal(window.get());
    if (isBlocked && event.isMouseDown())
        beep();
    mayGoOn = mayGoOn && !isBlocked;

    // Runs even if a monitor stopped the event, so the tracking areas stay in step with the
    // pointer. For them, a blocked window is the same as no window.
    followPointer(isBlocked ? nullptr : window.get(), event);
    // Clears what an earlier press of this button left behind, before the window handles the new
    // one.
    if (event.isMouseDown())
        mState->pressedViewFor(event).reset();
    if (mayGoOn && window)
        window->sendEvent(event);
    else if (mayGoOn && event.isMouseDown())
        mState->windows.setKeyWindow(nullptr);
    // Comes after the window has had the release, because the pressed view is forgotten here. A
    // release that was blocked or stopped ends the gesture too.
    if (event.isMouseUp())
        endGesture(event);
    return mayGoOn;
}

// The areas hear of a release before the pressed view does, so that a button knows that the pointer has left it.
void Application::followPointer(Window* window, const Event& event)
{
    if (event.isKeyboard() || event.isDrag()) {
        if (event.type == EventType::KeyDown)
            mState->toolTips.dismiss();
        return;
    }

    // An exit counts as being over no window, even if the event names one.
    const auto under = retain(event.type == EventType::MouseExited ? nullptr : window);
    mState->tracker.update(under.get(), event);
    mState->toolTips.update(under.get(), event.locationInWindow);
    if (event.type != EventType::MouseMoved)
        mState->toolTips.dismiss();
}

void Application::endGesture(const Event& release)
{
    mState->pressedViewFor(release).reset();
    // windows() returns a copy that holds its windows, so the list stays valid if one closes
    // meanwhile.
    for (const auto& window : windows())
        window->endLiveResize();
}

std::optional<Event> Application::nextEvent(EventMask mask)
{
    for (;;) {
        while (auto event = dequeue()) {
            // An event that is about to be dropped is still noted, and a release still ends its
            // gesture. Otherwise the button would seem to be held after the caller had gone on.
            mState->note(*event);
            if (event->isMouseUp())
                endGesture(*event);
            if (event->matches(mask))
                return event;
        }

        NestedLoop loop;
        // Set only while the loop runs, so events that come while the caller handles its result
        // are dispatched as usual. If the caller wants a release and a drag comes, the loop stops,
        // the drag is dropped above and a new loop waits.
        const ScopedValue waiting(mState->waitingLoop, &loop);
        loop.run();
        if (!loop.wasStopped())
            return std::nullopt;
    }
}

void Application::runLoopOneStep()
{
    WindowSystem::handleWaitingEvents();
    for (const auto& window : orderedWindows())
        window->displayIfNeeded();
}

bool Application::endToolkitIfUnused()
{
    return WindowSystem::endApplicationIfUnused();
}

void Application::cancelMouseTracking()
{
    mState->leftPressedView.reset();
    mState->rightPressedView.reset();
    // From here isMouseButtonDown() answers false, even if the user still holds the button.
    mState->isButtonDown = false;
    mState->toolTips.dismiss();
}

Handle Application::addLocalMonitor(EventMask mask, EventMonitor monitor)
{
    // The answer is written through to the flag in dispatch(). Once a monitor has said no, later
    // ones are not called and cannot overrule it.
    return mState->monitors.connect([mask, monitor = std::move(monitor)](const State::MonitoredEvent& passing) {
        if (passing.mayGoOn && passing.event.matches(mask))
            passing.mayGoOn = monitor(passing.event);
    });
}

Handle Application::addRawPointerHandler(EventHandler handler)
{
    return mState->rawPointerHandlers.connect(std::move(handler));
}

void Application::sendRawPointerEvent(const Event& event)
{
    mState->rawPointerHandlers.send(event);
}

Handle Application::addKeyHandler(EventHandler handler)
{
    return mState->keyHandlers.connect(std::move(handler));
}

void Application::keyDown(const Event& event)
{
    // Raised whether or not a handler listens, since handlers give no answer. keyUp() leaves it
    // alone.
    mState->isKeyUnhandled = true;
    mState->keyHandlers.send(event);
}

void Application::keyUp(const Event& event)
{
    mState->keyHandlers.send(event);
}

namespace {

// Never destroyed, so that a handle let go late in the process's end still finds the stack.
ReplacementStack<std::function<void()>>& beepReplacements()
{
    static auto* const stack = new ReplacementStack<std::function<void()>>;
    return *stack;
}

} // namespace

void Application::beep()
{
    if (const auto* sound = beepReplacements().top())
        (*sound)();
    else
        WindowSystem::beep();
}

Handle Application::replaceBeep(std::function<void()> sound)
{
    return beepReplacements().push(std::move(sound));
}

} // namespace Tavon::Ardenix::Platform
