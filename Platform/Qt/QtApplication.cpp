#include "Platform/Qt/QtApplication.h"

#include <QApplication>

#include <cerrno>
#include <clocale>
#include <string>

namespace Tavon::Ardenix::Platform {

namespace {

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
    new QApplication(argumentCount, arguments);
    QApplication::setQuitOnLastWindowClosed(false);

    std::setlocale(LC_ALL, hostLocale.c_str());
}

} // namespace

QApplication& qtApplication()
{
    if (!QCoreApplication::instance())
        createApplication();
    return *qApp;
}

} // namespace Tavon::Ardenix::Platform
