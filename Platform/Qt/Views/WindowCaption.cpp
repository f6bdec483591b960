#include "Platform/Qt/Views/WindowCaption.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/Compositor.h"
#include "Platform/Qt/Views/Widgets.h"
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

std::vector<WindowCaption*> sCaptions;

} // namespace

WindowCaption::WindowCaption(Window& window)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
    , mWindow(&window)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    sCaptions.push_back(this);
}

bool WindowCaption::isNeededFor(const Window& window)
{
    return window.hasStyle(Window::Titled) && !isWindowManagerRunning();
}

Window* WindowCaption::windowOf(const QWindow* handle)
{
    const auto caption = std::ranges::find(sCaptions, handle, &QWidget::windowHandle);
    return handle && caption != sCaptions.end() ? (*caption)->mWindow : nullptr;
}

void WindowCaption::dispose()
{
    std::erase(sCaptions, this);
    mWindow = nullptr;
    hide();
    deleteLater();
}

void WindowCaption::follow()
{
    if (!mWindow)
        return;
    const QStyleOptionTitleBar look = option();
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &look, this);
    const QRect frame = toQtScreen(mWindow->frame());
    setGeometry(frame.left(), frame.top() - height, frame.width(), height);
    update();
}

QStyleOptionTitleBar WindowCaption::option() const
{
    QStyleOptionTitleBar look;
    look.initFrom(this);
    look.text = mWindow ? toQt(mWindow->title()) : QString();
    look.titleBarFlags = Qt::Window | Qt::WindowTitleHint;
    look.subControls = QStyle::SC_TitleBarLabel;
    if (mWindow && mWindow->hasStyle(Window::Closable)) {
        look.titleBarFlags |= Qt::WindowSystemMenuHint;
        look.subControls |= QStyle::SC_TitleBarCloseButton;
    }
    // The caption itself never has the focus: the window that it stands for has. Styles read it from either state.
    const bool isActive = mWindow && mWindow->isKeyWindow();
    look.state.setFlag(QStyle::State_Active, isActive);
    look.titleBarState = isActive ? Qt::WindowActive | QStyle::State_Active : Qt::WindowNoState;
    look.palette.setCurrentColorGroup(isActive ? QPalette::Active : QPalette::Inactive);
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
}

void WindowCaption::mousePressEvent(QMouseEvent* event)
{
    if (!mWindow || event->button() != Qt::LeftButton)
        return;
    if (partAt(event->position().toPoint()) == QStyle::SC_TitleBarCloseButton) {
        mIsClosePressed = true;
        update();
    } else {
        mGrab = event->globalPosition() - QPointF(toQtScreen(mWindow->frame()).topLeft());
    }
}

void WindowCaption::mouseMoveEvent(QMouseEvent* event)
{
    if (!mWindow || !mGrab)
        return;
    QPointF topLeft = event->globalPosition() - *mGrab;
    // A caption above the top of the screen could not be taken hold of again.
    if (const QScreen* screen = QGuiApplication::screenAt(event->globalPosition().toPoint()))
        topLeft.setY(std::max<double>(topLeft.y(), screen->availableGeometry().top() + height()));
    const auto window = retain(mWindow);
    callGuarded("Moving a window", [&] { window->setFrameTopLeftPoint(fromQtScreen(topLeft)); });
}

void WindowCaption::mouseReleaseEvent(QMouseEvent* event)
{
    mGrab.reset();
    if (!std::exchange(mIsClosePressed, false))
        return;
    update();
    if (mWindow && partAt(event->position().toPoint()) == QStyle::SC_TitleBarCloseButton) {
        const auto window = retain(mWindow);
        callGuarded("Closing a window", [&] { window->performClose(); });
    }
}

} // namespace Tavon::Ardenix::Platform
