/*
 * Answers questions about the monitors from one list: the system's, or the one that
 * replaceScreens() has put in its place. The list is fetched anew for each question, and a Screen
 * that a caller keeps does not follow later changes. Starting and ending a replacement both run
 * screensDidChange().
 */
#include "Platform/Views/Screen.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Internal/WindowList.h"
#include "Platform/Views/Window.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

// Without a value the system's list applies. An empty vector is a replacement too, and means no
// monitors.
std::optional<std::vector<Screen>> sReplacement;

} // namespace

std::vector<Screen> Screen::screens()
{
    return sReplacement ? *sReplacement : systemScreens();
}

std::optional<Screen> Screen::firstScreen()
{
    const auto all = screens();
    return all.empty() ? std::nullopt : std::optional(all.front());
}

std::optional<Screen> Screen::mainScreen()
{
    const Window* keyWindow = Application::shared().keyWindow();
    const auto screen = keyWindow ? keyWindow->screen() : std::nullopt;
    return screen ? screen : firstScreen();
}

std::optional<Screen> Screen::screenOfRect(const Rect& rect)
{
    std::optional<Screen> best;
    double bestArea = 0;
    for (const Screen& screen : screens()) {
        const Size shown = screen.frame.intersected(rect).size;
        // A tie goes to the earlier screen, and an overlap without area never counts.
        if (shown.width * shown.height > bestArea) {
            bestArea = shown.width * shown.height;
            best = screen;
        }
    }
    return best;
}

std::optional<Size> Screen::largestVisibleSize()
{
    const auto all = screens();
    if (all.empty())
        return std::nullopt;
    Size largest;
    for (const Screen& screen : all) {
        // The two maxima may come from different screens: 1920 by 1000 and 1080 by 1800 give 1920
        // by 1800.
        largest.width = std::max(largest.width, screen.visibleFrame.width());
        largest.height = std::max(largest.height, screen.visibleFrame.height());
    }
    return largest;
}

std::optional<Size> Screen::extent()
{
    const auto all = screens();
    if (all.empty())
        return std::nullopt;
    Rect bounds = all.front().frame;
    for (const Screen& screen : all)
        bounds = bounds.united(screen.frame);
    return bounds.size;
}

void screensDidChange()
{
    // Windows respond before the notification is posted, so its observers find them already
    // adjusted.
    for (const auto& window : retainAll(Application::shared().state().windows.all()))
        window->followTheFirstScreen();
    NotificationCenter::defaultCenter().post(kScreensDidChangeNotification);
}

// As when a monitor is plugged in or out, or the desktop is set up anew, whoever observes the screens is told.
Handle Screen::replaceScreens(std::vector<Screen> screens)
{
    // The handle brings back the list in force when it was made, so nested replacements must end
    // in reverse order.
    Handle restore([previous = std::exchange(sReplacement, std::move(screens))] {
        sReplacement = previous;
        screensDidChange();
    });
    screensDidChange();
    return restore;
}

int Screen::index() const
{
    const auto all = screens();
    // Only frames are compared, so a screen whose scale or visible frame has changed is still
    // found.
    const auto found = std::ranges::find(all, frame, &Screen::frame);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

} // namespace Tavon::Ardenix::Platform
