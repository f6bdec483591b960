#include "Examples/Gallery/DarkColors.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/File.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screenshot.h"
#include "Vantaframe/Source/Schema.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

using namespace Tavon::Ardenix;

namespace {

struct Options {
    std::string ui;
    std::string userFolder;
    std::string schema;
    std::string screenshot;
};

/// Ends the process for --help and for arguments that it does not know.
Options parseOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows every control of Vantaframe in a small host.");
    parser.addHelpOption();
    parser.addOptions({
        {"ui", "Also load this UI file and show it.", "FILE"},
        {"user-folder", "Keep settings, layouts and presets here.", "DIR",
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)},
        {"schema", "Write the XML Schema of the UI language and exit.", "FILE"},
        {"screenshot", "Draw all windows into a PNG file and exit.", "FILE"},
    });
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(EXIT_FAILURE);
    // An empty name is no folder, and would be taken for the root of the file system.
    if (parser.value("user-folder").isEmpty()) {
        std::cerr << "The user's folder has no name: --user-folder must name a folder.\n";
        std::exit(EXIT_FAILURE);
    }

    const auto path = [&](const char* option) {
        const auto value = parser.value(option);
        return value.isEmpty() ? std::string() : QDir::current().absoluteFilePath(value).toStdString();
    };
    return {path("ui"), path("user-folder"), path("schema"), path("screenshot")};
}

void configureQt()
{
    // Palettes place their own windows, which Wayland allows only through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    // The web view needs this, and only a host can ask for it early enough.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("vantaframe-gallery");
}

/// The ends of the pipe by which a signal that ends the program reaches the run loop.
int endingSignals[2] = {-1, -1};

void tellEndingSignal(int)
{
    // Nothing else is safe here: the run loop reads the byte and quits as the menu item does.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = write(endingSignals[1], &byte, 1);
    errno = saved;
}

/// A logout, a closed terminal and Ctrl+C end the program as File > Quit does, which saves the layout and the
/// settings. Installed before the gallery starts, so that a signal sent while it starts waits for the run loop.
bool catchEndingSignals()
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, endingSignals) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = tellEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
    return true;
}

int fail(const std::string& message)
{
    std::cerr << message << '\n';
    return EXIT_FAILURE;
}

int writeScreenshot(const std::string& path)
{
    Platform::Application::shared().runLoopOneStep();
    const auto png = Platform::screenshotOfWindows().encode(Platform::ImageFileType::PNG);
    if (png.empty())
        return fail("Cannot draw the windows");
    if (const auto saved = Platform::saveFile(path, std::string(png.begin(), png.end())); !saved)
        return fail("Cannot write " + path + ": " + saved.reason());
    std::cout << "Wrote " << path << '\n';
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt would replace what is no UTF-8, so that a folder named so would be another folder.
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (QString::fromUtf8(argument).toStdString() != argument)
            return fail("The argument \"" + argument + "\" is not UTF-8, which names of files and folders must be.");
    }
    configureQt();
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setPalette(Example::darkColors());
    auto options = parseOptions(application);

    Platform::Handle desktop;
    if (QApplication::platformName() == "offscreen") {
        // Qt's imaginary screen is too small for a workspace, and nobody can look at it.
        const Platform::Rect frame{0, 0, 1920, 1080};
        desktop = Platform::Screen::replaceScreens({{frame, frame}});
        if (options.screenshot.empty())
            options.screenshot = options.userFolder + "/Screenshot.png";
    }

    const bool catchesEndingSignals = options.screenshot.empty() && options.schema.empty() && catchEndingSignals();
    Example::Gallery gallery(options.userFolder);
    // Which says why, in its one line.
    if (!options.ui.empty() && !gallery.openUI(options.ui))
        return EXIT_FAILURE;
    if (!options.schema.empty())
        return Framework::Schema::instance()->write(options.schema) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!options.screenshot.empty())
        return writeScreenshot(options.screenshot);

    gallery.onQuit = [] { QCoreApplication::exit(EXIT_SUCCESS); };
    std::unique_ptr<QSocketNotifier> endingSignal;
    if (catchesEndingSignals) {
        endingSignal = std::make_unique<QSocketNotifier>(endingSignals[0], QSocketNotifier::Read);
        // Also from within a modal run, whose loop ends when the application does.
        QObject::connect(endingSignal.get(), &QSocketNotifier::activated, [&] {
            char bytes[16];
            while (read(endingSignals[0], bytes, sizeof bytes) > 0) {}
            endingSignal->setEnabled(false);
            gallery.host().executeCommand("quit", "");
        });
    }
    return QApplication::exec();
}
