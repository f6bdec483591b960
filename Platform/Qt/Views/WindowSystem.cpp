#include "Platform/Views/Internal/WindowSystem.h"

#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/QtApplication.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/DesktopObserver.h"
#include "Platform/Qt/Views/InputFilter.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Internal/ScopedValue.h"
#include "Platform/Views/Screen.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

namespace Tavon::Ardenix::Platform {

namespace {

QCursor toQCursor(const Cursor& cursor)
{
    switch (cursor.shape()) {
    case Cursor::Shape::IBeam:
        return Qt::IBeamCursor;
    case Cursor::Shape::Crosshair:
        return Qt::CrossCursor;
    case Cursor::Shape::OpenHand:
        return Qt::OpenHandCursor;
    case Cursor::Shape::ClosedHand:
        return Qt::ClosedHandCursor;
    case Cursor::Shape::Picture:
        return QCursor(toQPixmap(cursor.image()), qRound(cursor.hotSpot().x), qRound(cursor.hotSpot().y));
    case Cursor::Shape::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

std::vector<Screen> Screen::systemScreens()
{
    qtApplication();
    // With every output switched off, Qt stands in a screen of no size for the desktop, which shows nothing.
    std::vector<const QScreen*> monitors;
    for (const QScreen* monitor : QGuiApplication::screens()) {
        if (!monitor->geometry().isEmpty())
            monitors.push_back(monitor);
    }
    std::vector<Screen> screens;
    for (const QScreen* monitor : monitors) {
        const QRect first = monitors.front()->geometry();
        screens.push_back({fromQtScreen(monitor->geometry(), first), fromQtScreen(monitor->availableGeometry(), first),
            monitor->devicePixelRatio()});
    }
    return screens;
}

bool WindowSystem::isApplicationActive()
{
    qtApplication();
    // Offscreen there is no other application to work in, and no window needs the focus to be worked in.
    return QGuiApplication::platformName() == "offscreen"
        || QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void NestedLoop::run()
{
    if (mStopped)
        return;
    QEventLoop loop;
    const ScopedValue exit(mExit, [&loop] { loop.quit(); });
    loop.exec();
}

namespace WindowSystem {

void startInput()
{
    static QPointer<QApplication> started;
    QApplication& application = qtApplication();
    if (std::exchange(started, &application) == &application)
        return;
    application.installEventFilter(new InputFilter(&application));
    application.installEventFilter(new DesktopObserver(&application));
}

void handleWaitingEvents()
{
    QCoreApplication::processEvents();
    // What was let go outside all handlers waits for a loop to return to, which a host that only takes steps never
    // runs. Within a handler, it may still be in use further up.
    if (isOutsideAllHandlers())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool endApplicationIfUnused()
{
    return Platform::endApplicationIfUnused();
}

Point pointerLocation()
{
    return fromQtScreen(QPointF(QCursor::pos()));
}

void beep()
{
    QApplication::beep();
}

void showCursor(const Cursor* cursor)
{
    static bool isOverriding = false;

    qtApplication();
    if (std::exchange(isOverriding, false))
        QGuiApplication::restoreOverrideCursor();
    if (!cursor || cursor->shape() != Cursor::Shape::Arrow) {
        QGuiApplication::setOverrideCursor(cursor ? toQCursor(*cursor) : QCursor(Qt::BlankCursor));
        isOverriding = true;
    }
}

// Qt would take a text that looks like markup for markup.
void showToolTip(const String& text, Point screenPoint)
{
    const QString plain = toQt(text);
    QToolTip::showText(toQtScreen(screenPoint).toPoint(),
        Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpacePre) : plain);
}

void hideToolTip()
{
    QToolTip::hideText();
}

} // namespace WindowSystem

} // namespace Tavon::Ardenix::Platform
