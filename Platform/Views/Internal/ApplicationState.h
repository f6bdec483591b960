// What the application knows about windows and input, shared by the classes of this layer.
#pragma once

#include "Platform/Foundation/Signal.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Internal/PointerTracker.h"
#include "Platform/Views/Internal/ToolTipManager.h"
#include "Platform/Views/Internal/WindowList.h"
#include "Platform/Views/Internal/WindowSystem.h"

#include <deque>

namespace Tavon::Ardenix::Platform {

class DraggingSession;

struct Application::State {
    struct ModalSession {
        Window* window = nullptr;
        NestedLoop loop;
        int code = 0;
    };

    /// An event on its way past the monitors.
    struct MonitoredEvent {
        const Event& event;
        bool& mayGoOn;
    };

    /// Makes the event the current one, and takes the state of the pointer and the modifiers from it.
    void note(const Event& event);
    void sendToDrag(const Event& event);
    /// Has every window drawn again, shaded or not, and tells the observers.
    void modalityDidChange();
    std::weak_ptr<View>& pressedViewFor(const Event& event);

    WindowList windows;
    /// The innermost session is the last.
    std::vector<ModalSession*> modalSessions;
    /// How many alerts wait for an answer, each in a modal loop of its own.
    int alertsRunning = 0;
    /// Told when a modal session or an alert begins or ends.
    Signal<> modalityChanged;

    Event currentEvent;
    /// Unknown while the pointer is outside all windows of the process.
    std::optional<Point> pointerLocation;
    bool isButtonDown = false;
    std::weak_ptr<View> leftPressedView;
    std::weak_ptr<View> rightPressedView;
    /// Whether the key being sent has climbed past all views.
    bool isKeyUnhandled = false;

    /// The loop of a caller that waits in nextEvent(), and the events that have come for it.
    NestedLoop* waitingLoop = nullptr;
    std::deque<Event> queue;

    std::shared_ptr<DraggingSession> drag;
    bool isDragCancelled = false;

    PointerTracker tracker;
    ToolTipManager toolTips;

    Signal<MonitoredEvent> monitors;
    Signal<Event> rawPointerHandlers;
    Signal<Event> keyHandlers;
};

} // namespace Tavon::Ardenix::Platform
