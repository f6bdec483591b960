/*
 * Draws a title bar with the current QStyle and lets the user move or close its subject where no
 * window manager runs. The subject is either a Window, whose caption is a separate top-level
 * widget placed above it, or a plain QWidget, whose caption is a child inside its top margin.
 * Geometry, painting and hit tests all build on the same style option, so they agree on where the
 * parts are. A press either arms the close button or records a grab; moves and the release then
 * act on that.
 */
#include "Platform/Qt/Views/WindowCaption.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/Compositor.h"
#include "Platform/Qt/Views/ModalShade.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace Tavon::Ardenix::Platform {

namespace {

// Holds only the captions of Windows, for windowOf to search; those inside a QWidget are not
// entered.
std::vector<WindowCaption*> sCaptions;

} // namespace

WindowCaption::WindowCaption(Window& window)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
    , mWindow(&window)
{
    // Showing the caption must not take the focus from the window it belongs to, nor may an open
    // caption count when Qt decides whether the last window was closed.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    sCaptions.push_back(this);
}

// A strip along the top of the widget itself, which makes room for it: so it goes wherever the widget goes, above or
// below other windows, and Qt's modal run of the widget leaves it the pointer.
WindowCaption::WindowCaption(QWidget& topLevel)
    : QWidget(&topLevel)
    , mWidget(&topLevel)
{
    // Adds to the margin that is already there: a top margin of 5 and a title bar of 24 make 29.
    // The subject must be set before this, since option() asks it for its title and state.
    const QStyleOptionTitleBar look = option();
    const QMargins margins = topLevel.contentsMargins();
    topLevel.setContentsMargins(margins.left(),
        margins.top() + style()->pixelMetric(QStyle::PM_TitleBarHeight, &look, this), margins.right(),
        margins.bottom());
    topLevel.installEventFilter(this);
    follow();
    show();
}

bool WindowCaption::isNeededFor(const Window& window)
{
    return window.hasStyle(Window::Titled) && !isWindowManagerRunning();
}

// The caption is a child of the widget, which deletes it, so no pointer is kept.
void WindowCaption::attachTo(QWidget& topLevel)
{
    if (!isWindowManagerRunning())
        new WindowCaption(topLevel);
}

bool WindowCaption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mWidget)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        follow();
        raise();
        break;
    case QEvent::WindowTitleChange:
    case QEvent::ActivationChange:
        update();
        break;
    default:
        break;
    }
    // The filter only watches: the widget must still handle these events itself.
    return false;
}

QString WindowCaption::title() const
{
    if (mWindow)
        return toQt(mWindow->title());
    return mWidget ? mWidget->windowTitle() : QString();
}

QRect WindowCaption::subjectFrame() const
{
    if (mWindow)
        return toQtScreen(mWindow->frame());
    return mWidget ? mWidget->geometry() : QRect();
}

bool WindowCaption::isSubjectKey() const
{
    if (mWindow)
        return mWindow->isKeyWindow();
    return mWidget && mWidget->isActiveWindow();
}

bool WindowCaption::isSubjectClosable() const
{
    if (mWindow)
        return mWindow->hasStyle(Window::Closable);
    return mWidget && mWidget->windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

void WindowCaption::moveSubject(QPointF topLeft)
{
    if (mWidget) {
        mWidget->move(topLeft.toPoint());
        return;
    }
    // Holds the window for the length of the call, since the code that runs in it may let go of
    // the last other reference.
    const auto window = retain(mWindow);
    callGuarded("Moving a window", [&] { window->setFrameTopLeftPoint(fromQtScreen(topLeft)); });
}

void WindowCaption::closeSubject()
{
    if (mWidget) {
        mWidget->close();
        return;
    }
    const auto window = retain(mWindow);
    callGuarded("Closing a window", [&] { window->performClose(); });
}

Window* WindowCaption::windowOf(const QWindow* handle)
{
    const auto caption = std::ranges::find(sCaptions, handle, &QWidget::windowHandle);
    // The test for null matters: a caption without a native window yet has a null handle too, and
    // would match.
    return handle && caption != sCaptions.end() ? (*caption)->mWindow : nullptr;
}

// Deletion waits for the event loop, because closing the window from the caption's own mouse
// handler can lead here. Until then the caption is hidden, has no window and is no longer found by
// windowOf.
void WindowCaption::dispose()
{
    std::erase(sCaptions, this);
    mWindow = nullptr;
    hide();
    deleteLater();
}

void WindowCaption::follow()
{
    if (!hasSubject())
        return;
    const QStyleOptionTitleBar look = option();
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &look, this);
    const QRect frame = subjectFrame();
    // A child is placed in its parent's coordinates, a separate caption on the screen: for a frame
    // whose top is at 200 and a height of 24, it starts at 176.
    if (mWidget)
        setGeometry(0, 0, frame.width(), height);
    else
        setGeometry(frame.left(), frame.top() - height, frame.width(), height);
    update();
}

QStyleOptionTitleBar WindowCaption::option() const
{
    QStyleOptionTitleBar look;
    look.initFrom(this);
    look.text = title();
    look.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    look.subControls = QStyle::SC_TitleBarLabel;
    if (isSubjectClosable()) {
        look.titleBarFlags |= Qt::WindowSystemMenuHint;
        look.subControls |= QStyle::SC_TitleBarCloseButton;
    }
    // The caption itself never has the focus: the window that it stands for has. Styles read it from either state.
    const bool isActive = isSubjectKey();
    look.state.setFlag(QStyle::State_Active, isActive);
    look.titleBarState = isActive ? Qt::WindowActive | QStyle::State_Active : Qt::WindowNoState;
    look.palette.setCurrentColorGroup(isActive ? QPalette::Active : QPalette::Inactive);
    // Only the close button is drawn as sunken, and only between press and release.
    if (mIsClosePressed) {
        look.activeSubControls = QStyle::SC_TitleBarCloseButton;
        look.state |= QStyle::State_Sunken;
    }
    return look;
}

QStyle::SubControl WindowCaption::partAt(QPoint point) const
{
    const QStyleOptionTitleBar look = option();
    return style()->hitTestComplexControl(QStyle::CC_TitleBar, &look, point, this);
}

void WindowCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStyleOptionTitleBar look = option();
    style()->drawComplexControl(QStyle::CC_TitleBar, &look, &painter, this);
    if (mWindow && Application::shared().isKeptFromTheUser(*mWindow))
        shade(painter, rect());
}

void WindowCaption::mousePressEvent(QMouseEvent* event)
{
    if (!hasSubject() || event->button() != Qt::LeftButton)
        return;
    if (partAt(event->position().toPoint()) == QStyle::SC_TitleBarCloseButton) {
        mIsClosePressed = true;
        update();
    } else {
        // The offset from the subject's corner, not the caption's: a press at (110, 190) on a
        // frame at (100, 200) keeps (10, -10), and a move to (150, 230) then puts the frame at
        // (140, 240).
        mGrab = event->globalPosition() - QPointF(subjectFrame().topLeft());
    }
}

void WindowCaption::mouseMoveEvent(QMouseEvent* event)
{
    if (!hasSubject() || !mGrab)
        return;
    // The limit is for the subject's corner, so a separate caption adds its own height: with 24
    // and a screen that starts at 0, the frame stops at 24. A caption inside its widget needs no
    // such room.
    QPointF topLeft = event->globalPosition() - *mGrab;
    // A caption above the top of the screen could not be taken hold of again.
    if (const QScreen* screen = QGuiApplication::screenAt(event->globalPosition().toPoint()))
        topLeft.setY(std::max<double>(topLeft.y(), screen->availableGeometry().top() + (mWidget ? 0 : height())));
    moveSubject(topLeft);
}

void WindowCaption::mouseReleaseEvent(QMouseEvent* event)
{
    mGrab.reset();
    // Disarms the button before anything else happens. The subject closes only if the pointer is
    // still on the button, so dragging off it cancels.
    if (!std::exchange(mIsClosePressed, false))
        return;
    update();
    if (hasSubject() && partAt(event->position().toPoint()) == QStyle::SC_TitleBarCloseButton)
        closeSubject();
}

} // namespace Tavon::Ardenix::Platform
