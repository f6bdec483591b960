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
#include <QStandardPaths>

#include <cstdlib>
#include <iostream>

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

    Example::Gallery gallery(options.userFolder);
    // Which says why, in its one line.
    if (!options.ui.empty() && !gallery.openUI(options.ui))
        return EXIT_FAILURE;
    if (!options.schema.empty())
        return Framework::Schema::instance()->write(options.schema) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!options.screenshot.empty())
        return writeScreenshot(options.screenshot);

    gallery.onQuit = [] { QCoreApplication::exit(EXIT_SUCCESS); };
    return QApplication::exec();
}
