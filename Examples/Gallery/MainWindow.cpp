/*
 * Opens the workspace window with its menu bar, and passes its place on to the host and the
 * framework. Moves and resizes first update the rectangles of the host and then broadcast a
 * message, so that whoever answers the message finds the new place there. Closing the window runs
 * the gallery's quit handler.
 */
#include "Examples/Gallery/MainWindow.h"

#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include <algorithm>

namespace Tavon::Ardenix::Example {

using Platform::MenuBar;
using Platform::Screen;
using Platform::Window;

namespace {

constexpr Platform::Size kPreferredSize{1440, 900};
constexpr Platform::Size kMinimumSize{640, 480};
/// The grey of an empty workspace, from 0 for black to 1 for white.
constexpr double kWorkspaceBrightness = 0.16;

// The preferred size, cut down to what the main screen has free: a room of 1280 by 800 gives just
// that, one of 1920 by 1080 gives 1440 by 900. The origin does not matter, since the constructor
// centers the window.
Platform::Rect initialFrame()
{
    const auto screen = Screen::mainScreen();
    const auto room = screen ? screen->visibleFrame.size : kPreferredSize;
    return {0, 0, std::min(kPreferredSize.width, room.width), std::min(kPreferredSize.height, room.height)};
}

void addMenuBar(Platform::View& content)
{
    const Platform::Rect room = content.bounds();
    const double height = MenuBar::preferredHeight();
    // The y axis points up, so the bar starts at the room's height less its own. The flexible
    // margin below keeps it at the top edge when the window grows.
    const auto bar = std::make_shared<MenuBar>(Platform::Rect{0, room.height() - height, room.width(), height});
    bar->setAutoresizingMask(MenuBar::WidthSizable | MenuBar::MinYMargin);
    content.addSubview(bar);
}

} // namespace

std::shared_ptr<MainWindow> MainWindow::open(Gallery& gallery)
{
    auto main = std::make_shared<MainWindow>(gallery);
    main->window().makeKeyAndOrderFront();
    main->window().setDelegate(main);
    // The delegate is set only after the window is shown, and needs the shared pointer that the
    // constructor does not have. The first place is therefore reported by hand.
    main->reportPlace();
    return main;
}

MainWindow::MainWindow(Gallery& gallery)
    : mGallery(gallery)
    , mWindow(std::make_shared<Window>(
          initialFrame(), Window::Titled | Window::Closable | Window::Miniaturizable | Window::Resizable))
{
    mWindow->setTitle(gallery.host().stringTable()->getString(L"Application", L"Title"));
    mWindow->setBackgroundColor(Platform::Color::fromWhite(kWorkspaceBrightness));
    mWindow->setMinSize(kMinimumSize);
    mWindow->center();
    addMenuBar(*mWindow->contentView());
}

void MainWindow::windowDidMove(Window&)
{
    reportPlace();
    broadcast(Framework::Messages::kMainFrame_Move);
}

void MainWindow::windowDidResize(Window&)
{
    // The window manager does not say when the user lets go, so every change of size is a complete one.
    reportPlace();
    broadcast(Framework::Messages::kMainFrame_Resize);
    broadcast(Framework::Messages::kMainFrame_ResizeComplete);
}

void MainWindow::windowWillClose(Window&)
{
    if (mGallery.onQuit)
        mGallery.onQuit();
}

void MainWindow::reportPlace() const
{
    const auto first = Screen::firstScreen();
    // Without a screen the host keeps the rectangles that it had.
    if (!first)
        return;
    const auto screen = mWindow->screen().value_or(*first);
    // Both rectangles are converted against the first screen's frame, even if the window is on
    // another screen, so that they can be compared.
    mGallery.host().setScreenRect(TavonRectFromNSRect(screen.visibleFrame, first->frame));

    // The menu bar is no part of the room that the framework may use.
    Platform::Rect workspace = mWindow->frame();
    // With y pointing up, a smaller height takes the strip off the top, where the bar is.
    workspace.size.height -= MenuBar::preferredHeight();
    mGallery.host().setMainWindowRect(TavonRectFromNSRect(workspace, first->frame));
}

void MainWindow::broadcast(const std::string& message) const
{
    mGallery.framework().ItemFactory()->notify(message);
}

} // namespace Tavon::Ardenix::Example
