// The fixture of the tests that need a real window system. The first one starts Xvfb for this process alone, and each
// has openbox run on it, or no window manager at all; input comes from xdotool. Time is real here, so a test waits for
// what it expects.
#pragma once

#include "Platform/Views/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QProcess;

namespace Tavon::Ardenix::Testing {

class DesktopTest : public ::testing::Test {
public:
    static constexpr Platform::Size kScreenSize{1920, 1080};

    enum class WindowManager { Openbox, None };

    /// Turns the run loop until the condition holds, for some seconds at most.
    static ::testing::AssertionResult eventually(const std::function<bool()>& condition);

protected:
    explicit DesktopTest(WindowManager windowManager = WindowManager::Openbox);

    /// Starts the X server and the application, once.
    static void startDesktop();
    /// Runs xdotool with these words while the run loop turns, and returns what it printed.
    static std::string xdotool(const std::string& words);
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

    /// Starts the gallery as a program with this user folder, on the desktop named by `display` (this one's when
    /// empty).
    static void startGallery(QProcess& gallery, const std::string& userFolder, const std::string& display = {});
};

/// An X server of its own, as large as the tests' and with openbox on it or with no window manager, for a program that
/// is started there. Both end with the object.
class SeparateDesktop {
public:
    using WindowManager = DesktopTest::WindowManager;

    explicit SeparateDesktop(WindowManager windowManager);
    SeparateDesktop(const SeparateDesktop&) = delete;
    SeparateDesktop& operator=(const SeparateDesktop&) = delete;
    ~SeparateDesktop();

    /// What DISPLAY names it by.
    const std::string& display() const { return mDisplay; }
    /// Runs one of the X server's tools there, such as xrandr or xdotool, while the run loop turns, and returns what it
    /// printed, whatever its status.
    std::string run(const std::string& program, const std::string& words) const;

private:
    std::string mDisplay;
    /// Each with the pipe that it may still write to, in the order they started.
    std::vector<std::pair<int, int>> mCompanions;
};

} // namespace Tavon::Ardenix::Testing
