/*
 * Keeps the stacking order and the key window, and passes changes of either on to the windows.
 * place() inserts so that mStack is sorted by level, which the binary searches here rely on, and
 * the order is passed on by raising windows from back to front. withdraw() picks the next key
 * window from mKeyHistory and leaves the switch to setKeyWindow().
 */
#include "Platform/Views/Internal/WindowList.h"

#include "Platform/Views/Internal/NativeWindow.h"
#include "Platform/Views/Window.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

std::vector<std::shared_ptr<Window>> retainAll(const std::vector<Window*>& windows)
{
    std::vector<std::shared_ptr<Window>> held;
    for (Window* window : windows) {
        if (auto owner = retain(window))
            held.push_back(std::move(owner));
    }
    return held;
}

void WindowList::add(Window& window)
{
    mWindows.push_back(&window);
}

void WindowList::remove(Window& window)
{
    std::erase(mWindows, &window);
}

void WindowList::place(Window& window, Ordering place, const Window* other)
{
    std::erase(mStack, &window);
    // The window is already out of the stack, so the position counts only the others. If `other`
    // is not among them, Above means the front and Below the back.
    auto position = std::ranges::find(mStack, other);
    if (position != mStack.end())
        position += place == Ordering::Above ? 1 : 0;
    else if (place == Ordering::Below)
        position = mStack.begin();

    // Bounds one at a time: the pair of them would be a view, which not every compiler of the project takes.
    const auto levelBegin = std::ranges::lower_bound(mStack, window.level(), {}, &Window::level);
    const auto levelEnd = std::ranges::upper_bound(mStack, window.level(), {}, &Window::level);
    // With levels 0, 0, 3 in the stack, a level 0 window bound for the front has position 3, is
    // clamped to 2, and lands below the level 3 window, which is raised after it.
    position = mStack.insert(std::clamp(position, levelBegin, levelEnd), &window);

    // Raising is all that every window manager agrees to.
    for (; position != mStack.end(); ++position)
        (*position)->nativeWindow().raise();
}

void WindowList::restoreAbove(const Window* raised)
{
    auto position = std::ranges::find(mStack, raised);
    if (position != mStack.end())
        ++position;
    else
        position = std::ranges::upper_bound(mStack, WindowLevel::Normal, {}, &Window::level);
    for (; position != mStack.end(); ++position)
        (*position)->nativeWindow().raise();
}

void WindowList::withdraw(Window& window)
{
    std::erase(mStack, &window);
    // Must come before the successor is picked, or the window could be given the keyboard again.
    std::erase(mKeyHistory, &window);
    if (mKeyWindow == &window)
        setKeyWindow(mKeyHistory.empty() ? nullptr : mKeyHistory.back());
}

void WindowList::setKeyWindow(Window* window)
{
    if (window == mKeyWindow)
        return;

    const auto held = retain(window);
    if (window) {
        // Each window is in the history once: with A, B, C, making A key gives B, C, A, and
        // withdrawing A then brings back C.
        std::erase(mKeyHistory, window);
        mKeyHistory.push_back(window);
    } else {
        mKeyHistory.clear();
    }

    if (Window* previous = std::exchange(mKeyWindow, window))
        previous->keyStatusDidChange(false);
    // The delegate of the previous window may have chosen yet another.
    if (window && mKeyWindow == window)
        window->keyStatusDidChange(true);
}

} // namespace Tavon::Ardenix::Platform
