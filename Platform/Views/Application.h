// The process's windows and its stream of events. The one instance is made on first use and never destroyed. The run
// loop is the host's; the application only turns it while a call has to wait.
#pragma once

#include "Platform/Foundation/Handle.h"
#include "Platform/Views/Responder.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Tavon::Ardenix::Platform {

class Menu;
class Window;

/// Posted when a screen is plugged in, unplugged or changed.
inline constexpr std::string_view kScreensDidChangeNotification = "ScreensDidChange";
/// Posted when the user comes back from another virtual desktop.
inline constexpr std::string_view kActiveSpaceDidChangeNotification = "ActiveSpaceDidChange";

class Application final : public Responder {
public:
    /// Sees an event before any window does, and answers whether it may go on.
    using EventMonitor = std::function<bool(const Event&)>;
    using EventHandler = std::function<void(const Event&)>;

    static Application& shared();
    ~Application() override;

    // Windows

    /// All windows, hidden ones included, in the order in which they were made.
    std::vector<std::shared_ptr<Window>> windows() const;
    /// The visible windows, from the front to the back.
    std::vector<std::shared_ptr<Window>> orderedWindows() const;
    /// The frontmost window at a screen point that does not ignore the mouse.
    Window* windowAtPoint(Point point) const;
    /// Null also while one of the host's own windows has the keyboard.
    Window* keyWindow() const;
    /// Whether the user works in this application rather than another: one of its windows, or of the host's, has
    /// the focus.
    bool isActive() const;

    // Modality

    /// Shows the window and keeps events from the others until stopModal(), whose code it returns. Sessions nest.
    int runModalForWindow(Window& window);
    /// Ends the innermost session once the present handler has returned.
    void stopModal(int code = 0);
    Window* modalWindow() const;
    /// Whether a modal session keeps events from the window. Null stands for the host's own windows.
    bool isBlockedByModal(const Window* window) const;
    /// Whether a modal session or an alert runs, so that what it keeps from the user may look so.
    bool isRunningModal() const;
    /// Whether a modal session or an alert keeps events from the window, the window of an earlier session too. Such a
    /// window is shaded.
    bool isKeptFromTheUser(const Window& window) const;
    /// Calls `observer` when a modal session or an alert begins or ends.
    Handle observeModality(std::function<void()> observer);

    // Events

    /// The event that is being handled, or else the last one.
    const Event& currentEvent() const;
    /// In screen coordinates.
    Point mouseLocation() const;
    /// The modifier keys that are down now.
    ModifierFlags modifierFlags() const;
    bool isMouseButtonDown() const;

    /// The road of all input: to a caller that waits in nextEvent(), to a drag session, or past the monitors to the
    /// event's window. Answers whether an event without a window may go on to the host's widgets.
    bool sendEvent(const Event& event);
    /// Turns the run loop until an event of the given types comes, and takes it. Others are dropped meanwhile. There
    /// is no event if the run loop is told to quit.
    std::optional<Event> nextEvent(EventMask mask);
    /// Handles the input, timers and redraws that are waiting, without waiting for more.
    void runLoopOneStep();
    /// Takes apart the toolkit's application object if the layer made it and nothing shows or waits any more: the
    /// windows that were let go, then the application, which ends the web engine. Answers whether it did; the next
    /// call that needs the toolkit makes another.
    static bool endToolkitIfUnused();
    /// Forgets the view that took the press, for whoever takes the rest of the gesture from it, as a menu does.
    void cancelMouseTracking();

    /// The monitor also sees the events of the host's own windows. It may cancel its handle.
    Handle addLocalMonitor(EventMask mask, EventMonitor monitor);

    /// The host's handler for pointer events that a view hands on as they came, with their pressure and time.
    Handle addRawPointerHandler(EventHandler handler);
    void sendRawPointerEvent(const Event& event);

    /// The host's handler for keys that climb all the way to the application, as a palette's do.
    Handle addKeyHandler(EventHandler handler);
    void keyDown(const Event& event) override;
    void keyUp(const Event& event) override;

    void beep();
    /// What beep() does instead of sounding, until the handle goes: a test listens so.
    static Handle replaceBeep(std::function<void()> sound);

    // Menus

    const std::shared_ptr<Menu>& mainMenu() const { return mMainMenu; }
    void setMainMenu(std::shared_ptr<Menu> menu);
    const std::shared_ptr<Menu>& servicesMenu() const { return mServicesMenu; }
    void setServicesMenu(std::shared_ptr<Menu> menu) { mServicesMenu = std::move(menu); }
    /// When a menu item was last chosen, by monotonicTime().
    TimeInterval lastMenuActionTimestamp() const { return mLastMenuActionTimestamp; }
    void setLastMenuActionTimestamp(TimeInterval time) { mLastMenuActionTimestamp = time; }

    /// For the layer's own classes.
    struct State;
    State& state() const { return *mState; }

private:
    Application();

    std::optional<Event> dequeue();
    bool dispatch(const Event& event);
    void followPointer(Window* window, const Event& event);
    void endGesture(const Event& release);

    std::unique_ptr<State> mState;
    std::shared_ptr<Menu> mMainMenu;
    std::shared_ptr<Menu> mServicesMenu;
    TimeInterval mLastMenuActionTimestamp = 0;
};

} // namespace Tavon::Ardenix::Platform
