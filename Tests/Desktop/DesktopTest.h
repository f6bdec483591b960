// The fixture of the tests that need a real window system. The first one starts Xvfb for this process alone, and each
// has openbox run on it, or no window manager at all; input comes from xdotool. Time is real here, so a test waits for
// what it expects.
#pragma once

#include "Platform/Views/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Tavon::Ardenix::Testing {

class DesktopTest : public ::testing::Test {
protected:
    static constexpr Platform::Size kScreenSize{1920, 1080};

    enum class WindowManager { Openbox, None };

    explicit DesktopTest(WindowManager windowManager = WindowManager::Openbox);

    /// Starts the X server and the application, once.
    static void startDesktop();
    /// Runs xdotool with these words while the run loop turns, and returns what it printed.
    static std::string xdotool(const std::string& words);
    /// Turns the run loop until the condition holds, for some seconds at most.
    static ::testing::AssertionResult eventually(const std::function<bool()>& condition);
    /// Does `step` from within the next nested run loop that makes `condition` hold, such as that of a menu.
    static Platform::Handle when(std::function<bool()> condition, std::function<void()> step);

    /// Shows the window, and waits until it is on the screen.
    static void show(Platform::Window& window);
    /// The command that takes the pointer to a screen point, or to the middle of a view. It ends in a space.
    static std::string moveTo(Platform::Point point);
    static std::string moveTo(const Platform::View& view);
    /// Where the X server has the window, in screen coordinates.
    static Platform::Rect frameOnServer(Platform::Window& window);
    static Platform::Color pixelOnServer(Platform::Point point);
};

} // namespace Tavon::Ardenix::Testing
