#include "Platform/Qt/Views/QtWindow.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Guarded.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Qt/QtApplication.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace Tavon::Ardenix::Platform {

namespace {

/// How long the window manager is given to carry out a request.
constexpr std::chrono::milliseconds kEchoTime(300);

/// Until then a report of the focus answers a request of ours. It goes by the platform's clock, as timers do: where
/// that clock stands still, a report that a busy system brings late is an echo all the same.
TimeInterval sFocusSettlesAt = 0;

void awaitFocusEchoes()
{
    sFocusSettlesAt = monotonicTime() + std::chrono::duration<TimeInterval>(kEchoTime).count();
}

/// The reports of focus that requests of ours are still owed, each with the order of its request: a window that was
/// shown or made key, or nothing once the focused window was hidden.
struct AwaitedEcho {
    QPointer<QWindow> window;
    bool isNothing;
    std::uint64_t request;
};
std::vector<AwaitedEcho> sAwaitedEchoes;
std::uint64_t sRequests = 0;
std::uint64_t sKeyRequest = 0;
/// Enough for every window of a start; a request that the window manager never answers is forgotten after as many.
constexpr std::size_t kMostAwaitedEchoes = 64;

/// A host may let go of its windows after its application object.
bool isQtRunning()
{
    return QCoreApplication::instance() != nullptr;
}

QSize toWidgetSize(Size size)
{
    const auto side = [](double length) { return qRound(std::clamp<double>(length, 1, QWIDGETSIZE_MAX)); };
    return {side(size.width), side(size.height)};
}

} // namespace

std::unique_ptr<NativeWindow> NativeWindow::create(Window& window)
{
    qtApplication();
    return std::make_unique<QtWindow>(window);
}

QtWindow::QtWindow(Window& window)
    : mWindow(window)
    , mWidget(new WindowWidget(window, [this] { followWindowManagerLater(); }))
{
}

QtWindow::~QtWindow()
{
    if (mCaption)
        mCaption->dispose();
    mWidget->dispose();
}

bool QtWindow::isFocusSettling()
{
    return monotonicTime() < sFocusSettlesAt;
}

// Qt reports a change of the focus, not each request: one report answers every request about the window that is
// owed, and it is stale only when the last of them came before the key window was last made key. Were it taken as the
// answer to the first alone, the others would stay owed, and the window manager's next move of the focus to that
// window, a click on its title bar, would be taken for one of them and undone.
bool QtWindow::isStaleFocusEcho(const QWindow* focused)
{
    std::erase_if(sAwaitedEchoes, [](const AwaitedEcho& echo) { return !echo.isNothing && !echo.window; });
    const auto answered = [focused](const AwaitedEcho& awaited) {
        return focused ? awaited.window == focused : awaited.isNothing;
    };
    std::uint64_t last = 0;
    bool isOwed = false;
    for (const AwaitedEcho& awaited : sAwaitedEchoes) {
        if (answered(awaited)) {
            isOwed = true;
            last = std::max(last, awaited.request);
        }
    }
    std::erase_if(sAwaitedEchoes, answered);
    return isOwed && last < sKeyRequest;
}

void QtWindow::expectFocusEcho(bool isFocused) const
{
    QWindow* handle = mWidget->windowHandle();
    if (!handle)
        return;
    if (sAwaitedEchoes.size() >= kMostAwaitedEchoes)
        sAwaitedEchoes.erase(sAwaitedEchoes.begin());
    const bool isNothing = !isFocused && QGuiApplication::focusWindow() == handle;
    if (isFocused || isNothing)
        sAwaitedEchoes.push_back({isNothing ? nullptr : handle, isNothing, ++sRequests});
}

QWidget* QtWindow::modalWidgetWithInput()
{
    QWidget* modal = QApplication::activeModalWidget();
    Window* session = Application::shared().modalWindow();
    if (!modal || windowOf(modal->windowHandle()))
        return nullptr;
    return session && static_cast<QtWindow&>(session->nativeWindow()).mModalBeneath == modal ? nullptr : modal;
}

// Dialogs and tool windows without a parent are transient for the whole application, which keeps them above its main
// windows and out of the task bar.
Qt::WindowFlags QtWindow::windowFlags() const
{
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    if (mWindow.hasStyle(Window::Titled)) {
        const bool isMain = mWindow.hasStyle(Window::Miniaturizable);
        flags = (isMain ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        flags.setFlag(Qt::WindowCloseButtonHint, mWindow.hasStyle(Window::Closable));
        flags.setFlag(Qt::WindowMinimizeButtonHint, isMain);
        flags.setFlag(Qt::WindowMaximizeButtonHint, isMain && mWindow.hasStyle(Window::Resizable));
    }
    flags.setFlag(Qt::NoDropShadowWindowHint, !mWindow.hasShadow());
    // The window manager keeps what is above the normal level above every window that it has at that level, whatever
    // the user clicks, its own frames included; the order among our own windows is ours to keep.
    flags.setFlag(Qt::WindowStaysOnTopHint, mWindow.level() > WindowLevel::Normal);
    if (mWindow.ignoresMouseEvents()) {
        flags |= Qt::WindowTransparentForInput;
        // What follows the pointer must keep up with it, also beyond the edge of the screen.
        flags.setFlag(Qt::BypassWindowManagerHint, mWindow.level() >= WindowLevel::PopUpMenu);
    }
    return flags;
}

void QtWindow::updateLooks()
{
    const bool wasShown = mWidget->isVisible();
    const auto flags = windowFlags();
    const auto changed = std::exchange(mFlags, flags) ^ flags;
    if (changed & ~Qt::WindowStaysOnTopHint) {
        mWidget->setWindowFlags(flags);
    } else if (changed) {
        // The window manager is told of a new level without a new native window, which would lose the keyboard.
        mWidget->overrideWindowFlags(flags);
        if (QWindow* handle = mWidget->windowHandle())
            handle->setFlag(Qt::WindowStaysOnTopHint, flags.testFlag(Qt::WindowStaysOnTopHint));
    }
    mWidget->setTranslucent(!mWindow.isOpaque());
    mWidget->setWindowTitle(toQt(mWindow.title()));
    mWidget->setWindowOpacity(mWindow.alphaValue());
    if (std::exchange(mAlpha, mWindow.alphaValue()) != mAlpha && mWidget->isVisible())
        mWidget->updateMask();
    updateSizeLimits();
    if (hasCaption() && !mWindow.hasStyle(Window::Titled))
        mCaption->hide();
    else if (hasCaption())
        mCaption->follow();

    // Some changes take a new native window.
    if (wasShown && !mWidget->isVisible())
        show();
}

// The window manager offers gestures of its own for every window that it manages, one without a title bar too (a drag
// with Alt held, a resize from its keyboard): what such a window may not be made is said to it.
void QtWindow::updateSizeLimits()
{
    const QSize size = toWidgetSize(mWindow.frame().size);
    const bool isResizable = mWindow.hasStyle(Window::Resizable);
    const QSize minimum = isResizable ? toWidgetSize(mWindow.minSize()).boundedTo(size) : size;
    const QSize maximum = isResizable ? toWidgetSize(mWindow.maxSize()).expandedTo(size) : size;
    if (minimum == maximum) {
        mWidget->setFixedSize(size);
    } else {
        mWidget->setMinimumSize(minimum);
        mWidget->setMaximumSize(maximum);
    }
}

void QtWindow::updateFrame()
{
    mFrameEchoesEnd = monotonicTime() + std::chrono::duration<TimeInterval>(kEchoTime).count();
    updateSizeLimits();
    mWidget->setGeometry({toQtScreen(mWindow.frame()).topLeft(), toWidgetSize(mWindow.frame().size)});
    if (hasCaption())
        mCaption->follow();
}

// The user moves or resizes a window behind our back with the window manager's gestures, which every window that it
// manages takes, with a title bar or without.
// The echoes go by the platform's clock, as timers do: where that clock stands still, a report that a busy system
// brings late is an echo all the same.
void QtWindow::followWindowManagerLater()
{
    mFollowing = callAfter(std::max(0.0, mFrameEchoesEnd - monotonicTime()),
        [this] { callGuarded("Moving a window", [this] { followWindowManager(); }); });
}

void QtWindow::followWindowManager()
{
    if (!mWindow.isVisible() || windowFlags().testFlag(Qt::BypassWindowManagerHint))
        return;
    // A timer set for the end may fire a hair before it, as the clock counts.
    constexpr TimeInterval kTick = 1e-6;
    if (monotonicTime() + kTick < mFrameEchoesEnd)
        followWindowManagerLater();
    else if (mWidget->geometry() != toQtScreen(mWindow.frame()))
        adoptFrame(mWindow, fromQtScreen(mWidget->geometry()));
}

bool QtWindow::takesFocus() const
{
    return mWindow.isKeyWindow() || (mWindow.canBecomeKeyWindow() && !mWindow.becomesKeyOnlyIfNeeded());
}

// The window manager gives the focus to whatever is clicked, unless the window says that it wants none.
void QtWindow::updateFocusPolicy()
{
    if (QWindow* handle = mWidget->windowHandle())
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, !takesFocus());
}

void QtWindow::updateKeyStatus()
{
    if (!isQtRunning() || !mWindow.isVisible())
        return;
    if (hasCaption())
        mCaption->update();
    updateFocusPolicy();
    if (mWindow.isKeyWindow()) {
        awaitFocusEchoes();
        mWidget->activateWindow();
        expectFocusEcho(true);
        sKeyRequest = sRequests;
    }
}

void QtWindow::show()
{
    awaitFocusEchoes();
    updateLooks();
    updateFrame();
    mWidget->winId();
    updateFocusPolicy();
    mWidget->updateMask();
    mWidget->show();
    // A window that wants no focus is given none, and nothing is reported of it.
    if (takesFocus())
        expectFocusEcho(true);
    showCaption();
}

// Where nobody frames a titled window, it still shows its title, and the user can still move it.
void QtWindow::showCaption()
{
    if (!WindowCaption::isNeededFor(mWindow)) {
        if (mCaption)
            mCaption->hide();
        return;
    }
    if (!mCaption)
        mCaption = new WindowCaption(mWindow);
    mCaption->follow();
    mCaption->show();
    mCaption->raise();
}

void QtWindow::hide()
{
    awaitFocusEchoes();
    if (!isQtRunning())
        return;
    expectFocusEcho(false);
    mWidget->hide();
    if (mCaption)
        mCaption->hide();
}

void QtWindow::raise()
{
    mWidget->raise();
    if (hasCaption())
        mCaption->raise();
}

// Qt blocks every window but its own innermost modal one, and a window that is transient for that.
void QtWindow::modalSessionDidBegin()
{
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* handle = mWidget->windowHandle();
    if (!modal || modal == mWidget || !modal->windowHandle() || !handle)
        return;
    mModalBeneath = modal;
    handle->setTransientParent(modal->windowHandle());
}

void QtWindow::modalSessionDidEnd()
{
    if (QWindow* handle = mWidget->windowHandle(); handle && mModalBeneath)
        handle->setTransientParent(nullptr);
    mModalBeneath.clear();
}

std::optional<double> QtWindow::titleBarHeight() const
{
    // Nothing draws a title bar offscreen. Elsewhere the window manager tells once it has framed the window.
    if (QGuiApplication::platformName() == "offscreen")
        return 0;
    if (hasCaption())
        return mCaption->height();
    // A window manager frames a window before it shows it: one that shows without a frame has none.
    const QWindow* handle = mWidget->windowHandle();
    const int height = handle ? handle->frameMargins().top() : 0;
    if (height > 0 || (handle && handle->isExposed()))
        return height;
    return std::nullopt;
}

std::optional<double> QtWindow::bottomBorderHeight() const
{
    // The caption that stands in for a frame has nothing below the window.
    if (QGuiApplication::platformName() == "offscreen" || hasCaption())
        return 0;
    const QWindow* handle = mWidget->windowHandle();
    const int height = handle ? handle->frameMargins().bottom() : 0;
    if (height > 0 || (handle && handle->isExposed()))
        return height;
    return std::nullopt;
}

void QtWindow::scheduleDisplay()
{
    mWidget->scheduleDisplay();
}

void QtWindow::repaint(std::span<const Rect> rects)
{
    QRegion region;
    for (const Rect& rect : rects)
        region += toWidget(mWindow, rect).toAlignedRect();
    // A window's outline is drawn by its content view, which changes it only when all of it is redrawn.
    if ((QRegion(mWidget->rect()) - region).isEmpty()) {
        mWidget->updateMask();
        // Which draws itself, as the window is shaded or not.
        if (hasCaption())
            mCaption->update();
    }
    mWidget->repaint(region);
}

} // namespace Tavon::Ardenix::Platform
