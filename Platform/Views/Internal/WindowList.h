// All the windows of the application, the order of the visible ones, and which of them is key. It owns none: a window
// adds and removes itself.
#pragma once

#include "Platform/Views/View.h"

#include <vector>

namespace Tavon::Ardenix::Platform {

class WindowList {
public:
    void add(Window& window);
    void remove(Window& window);
    /// In the order in which they were made.
    const std::vector<Window*>& all() const { return mWindows; }

    /// The visible windows, from the back to the front.
    const std::vector<Window*>& stack() const { return mStack; }
    /// Puts the window into the stack, as near to the place asked for as its level allows.
    void place(Window& window, Ordering place, const Window* other);
    /// The window manager raises what it activates or what is clicked. This puts back on top what lies above the
    /// window in the stack; above a window that is not in it, such as a host's own, everything over the normal level.
    void restoreAbove(const Window* raised);
    /// Takes the window out of the stack. The keyboard goes back to the window that had it before.
    void withdraw(Window& window);

    Window* keyWindow() const { return mKeyWindow; }
    /// Null gives the keyboard to the host's own windows.
    void setKeyWindow(Window* window);

private:
    std::vector<Window*> mWindows;
    std::vector<Window*> mStack;
    /// The visible windows that have been key since the host last had the keyboard, the latest last.
    std::vector<Window*> mKeyHistory;
    Window* mKeyWindow = nullptr;
};

/// Tells whoever observes the screens that they changed, once every window's frame has followed the first screen.
void screensDidChange();

/// Without those that are being constructed or destroyed.
std::vector<std::shared_ptr<Window>> retainAll(const std::vector<Window*>& windows);

} // namespace Tavon::Ardenix::Platform
