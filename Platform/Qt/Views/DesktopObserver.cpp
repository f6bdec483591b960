#include "Platform/Qt/Views/DesktopObserver.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Qt/Views/InputFilter.h"
#include "Platform/Qt/Views/QtWindow.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Internal/WindowList.h"
#include "Platform/Views/Window.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace Tavon::Ardenix::Platform {

namespace {

void post(std::string_view name)
{
    callGuarded("An observer of the desktop", [name] { NotificationCenter::defaultCenter().post(name); });
}

void followScreens()
{
    callGuarded("An observer of the desktop", [] { screensDidChange(); });
}

bool isMainWindow(const QWindow* window)
{
    return window->type() == Qt::Window && window->isVisible();
}

/// One of Qt's own modal windows that has the input, which stays above the palettes as ours do.
QWidget* hostsModalWidget()
{
    return QtWindow::modalWidgetWithInput();
}

// The window manager raises what it activates, and what is clicked, even a window that a modal one blocks: of ours,
// an unblocked click has the window ordered to the front anyway. Above a main window goes everything over the normal
// level, and above all that a modal window of the host's; a menu is above everything in any case.
void restoreOrderAbove(const QWindow* raised)
{
    // Nothing raises a window offscreen.
    if (!raised || QApplication::activePopupWidget() || QGuiApplication::platformName() == "offscreen")
        return;
    Window* window = windowOf(raised);
    if (window || isMainWindow(raised))
        Application::shared().state().windows.restoreAbove(window);
    if (QWidget* modal = hostsModalWidget(); modal && modal->windowHandle() != raised)
        modal->raise();
}

void moveKeyboard(const QWindow* focused)
{
    // A report that a slow start or a busy system brings late is no move of the user's either.
    const bool isEcho = QtWindow::isStaleFocusEcho(focused) || QtWindow::isFocusSettling();
    Application& application = Application::shared();
    Window* window = windowOf(focused);
    Window* keyWindow = application.keyWindow();
    // Nor does the focus that the window manager gives away as an alert goes, which gives the key window it back.
    if (window == keyWindow || QApplication::activePopupWidget() || hostsModalWidget()
        || application.state().alertsRunning > 0)
        return;
    if (keyWindow && InputFilter::keyWindowKeptFrom(focused) == keyWindow)
        return;
    // On a busy system the report that a menu took the focus may come after the menu has closed.
    if (focused && !focused->isVisible())
        return;

    if (isEcho || (focused && application.isBlockedByModal(window))) {
        if (Window* rightful = keyWindow ? keyWindow : application.modalWindow(); rightful && focused)
            widgetOf(*rightful)->activateWindow();
    } else if (!window) {
        application.state().windows.setKeyWindow(nullptr);
    } else if (!window->becomesKeyOnlyIfNeeded()) {
        window->makeKeyWindow();
    }
}

void followFocus(QWindow* focused)
{
    // The delegate of a window that becomes key may close the focused one.
    const QPointer<QWindow> held(focused);
    moveKeyboard(focused);
    // After any window that this asked to be activated, which the window manager raises first.
    restoreOrderAbove(held);
}

// Without a main window to come back to, the user would never see the others again.
void followActivity(Qt::ApplicationState state)
{
    const bool hides = state != Qt::ApplicationActive && !QtWindow::isFocusSettling()
        && std::ranges::any_of(QGuiApplication::topLevelWindows(), isMainWindow);
    for (const auto& window : Application::shared().orderedWindows()) {
        if (window->hidesOnDeactivate())
            widgetOf(*window)->setVisible(!hides);
    }
}

} // namespace

DesktopObserver::DesktopObserver(QObject* parent)
    : QObject(parent)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
        [](QWindow* focused) { callGuarded("A change of focus", [focused] { followFocus(focused); }); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, followActivity);

    connect(qApp, &QGuiApplication::screenAdded, this, &DesktopObserver::observe);
    for (const auto signal :
        {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved, &QGuiApplication::primaryScreenChanged})
        connect(qApp, signal, this, followScreens);
    for (QScreen* screen : QGuiApplication::screens())
        observe(screen);
}

void DesktopObserver::observe(QScreen* screen)
{
    connect(screen, &QScreen::availableGeometryChanged, this, followScreens);
}

bool DesktopObserver::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Expose && receiver->isWindowType())
        exposureDidChange(static_cast<QWindow&>(*receiver));
    // The type first: the receiver of some events is already half destroyed.
    if (event->type() == QEvent::MouseButtonPress && receiver->isWindowType()) {
        const auto* window = static_cast<const QWindow*>(receiver);
        callGuarded("A click", [window] { restoreOrderAbove(window); });
    }
    if (event->type() == QEvent::Show && receiver->isWidgetType())
        keepAbovePalettes(*static_cast<QWidget*>(receiver));
    return false;
}

// A modal window of the host's is shown above the palettes, as a modal window of ours is.
void DesktopObserver::keepAbovePalettes(QWidget& widget)
{
    if (widget.isWindow() && widget.isModal() && widget.windowHandle() && !windowOf(widget.windowHandle()))
        widget.windowHandle()->setFlag(Qt::WindowStaysOnTopHint);
}

// Qt knows nothing of virtual desktops, but a window manager unmaps the windows of those that are not shown.
void DesktopObserver::exposureDidChange(QWindow& window)
{
    // Qt keeps the clicks on the windows that a modal window of the host's blocks, but not the window manager, which
    // raises them. What it uncovers tells.
    if (window.isExposed() && hostsModalWidget()) {
        QMetaObject::invokeMethod(
            this, [held = QPointer(&window)] { callGuarded("A window raised", [&] { restoreOrderAbove(held); }); },
            Qt::QueuedConnection);
    }
    if (!isMainWindow(&window))
        return;
    if (!window.isExposed()) {
        mConcealedWindow = &window;
    } else if (mConcealedWindow == &window) {
        mConcealedWindow.clear();
        QMetaObject::invokeMethod(
            this, [] { post(kActiveSpaceDidChangeNotification); }, Qt::QueuedConnection);
    }
}

} // namespace Tavon::Ardenix::Platform
