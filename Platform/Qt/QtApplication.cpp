#include "Platform/Qt/QtApplication.h"

#include "Platform/Views/Internal/WindowSystem.h"

#include <QApplication>
#include <QEvent>

#include <cerrno>
#include <clocale>
#include <string>
#include <utility>

namespace Tavon::Ardenix::Platform {

namespace {

QApplication* sMadeHere = nullptr;
bool sWasEnded = false;

void createApplication()
{
    // Palettes place their own windows, which Wayland allows only through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // The web view's plug-in needs this, and is loaded too late to ask for it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Qt adopts the environment's C locale, but that choice is the host's.
    const std::string hostLocale = std::setlocale(LC_ALL, nullptr);

    static int argumentCount = 1;
    static char* arguments[] = {program_invocation_name, nullptr};
    sMadeHere = new QApplication(argumentCount, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    // The input of the one before went to the views; so goes this one's.
    if (sWasEnded)
        WindowSystem::startInput();

    std::setlocale(LC_ALL, hostLocale.c_str());
}

} // namespace

QApplication& qtApplication()
{
    if (!QCoreApplication::instance())
        createApplication();
    return *qApp;
}

// Qt's globals are taken apart at exit, and the web engine's threads go on while they are: an application that is left
// to the end of the process may take it down with it.
bool endApplicationIfUnused()
{
    if (!sMadeHere || QCoreApplication::instance() != sMadeHere || !isOutsideAllHandlers())
        return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!QGuiApplication::allWindows().isEmpty() || !QApplication::allWidgets().isEmpty())
        return false;
    delete std::exchange(sMadeHere, nullptr);
    sWasEnded = true;
    return true;
}

// Qt tells it only of an object let go just now.
bool isOutsideAllHandlers()
{
    auto* probe = new QObject;
    auto* letGo = new QDeferredDeleteEvent;
    QCoreApplication::postEvent(probe, letGo);
    return letGo->loopLevel() == 0;
}

} // namespace Tavon::Ardenix::Platform
