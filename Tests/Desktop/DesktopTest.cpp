/*
 * Starts the X server, the window manager and the test programs as child processes, and questions
 * the server through them. startCompanion launches a command and blocks until it prints a number,
 * which is the sign that it is ready and, for the server, also the display to use. The server and
 * the application are made once and live on, while the window manager is kept in a static and
 * changed when a test wants the other kind. Later waits go through eventually, which keeps Qt's
 * events moving while it polls a condition.
 */
#include "Tests/Desktop/DesktopTest.h"

#include "Platform/Foundation/Timer.h"
#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Views/Compositor.h"
#include "Platform/Qt/Views/Widgets.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavon::Ardenix::Testing {

using namespace Platform;

namespace {

constexpr std::chrono::seconds kPatience(20);
constexpr int kPollMilliseconds = 5;

struct Companion {
    // Zero means that none is running; the fixture's constructor relies on it.
    pid_t process = 0;
    /// The pipe stays open for whatever else it has to say.
    int output = -1;
    std::string number;
};

/// Starts a shell command that ends with this process, and waits until it prints a line that is a number.
Companion startCompanion(const std::string& command)
{
    int output[2];
    // Close-on-exec keeps both ends out of other programs started later. The copy that dup2 makes
    // on standard output lacks the flag, so the command itself can still write.
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category());
    const pid_t process = fork();
    if (process == 0) {
        // This setting survives the exec below. The "exec" in the command makes the program
        // replace the shell, so the signal and the process number belong to the program itself.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output[1], STDOUT_FILENO);
        execlp("sh", "sh", "-c", ("exec " + command + " 2>/dev/null").c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // With this end left open here, the read below would never see the end of the output if the
    // command died, and would block.
    close(output[1]);

    std::string line;
    // One byte at a time, so nothing after the number's line is taken from the pipe. Empty lines
    // and lines with other characters are dropped; "7" and a newline return "7".
    for (char character = 0; read(output[0], &character, 1) == 1;) {
        if (character != '\n')
            line += character;
        else if (line.find_first_not_of("0123456789") == std::string::npos && !line.empty())
            return {process, output[0], line};
        else
            line.clear();
    }
    throw std::runtime_error("This did not start; scripts/setup installs it: " + command);
}

Companion sWindowManager;

void stop(Companion& companion)
{
    kill(companion.process, SIGTERM);
    // Waiting leaves no zombie, and the pipe closes after the process is gone, so it cannot write
    // into a closed one.
    waitpid(companion.process, nullptr, 0);
    close(companion.output);
    companion = {};
}

/// It keeps the state of its monitors when its last client goes, as a desktop does.
std::string serverCommand()
{
    // Gives 1920x1080x24, the last number being the colour depth.
    const auto size =
        QStringLiteral("%1x%2x24").arg(DesktopTest::kScreenSize.width).arg(DesktopTest::kScreenSize.height);
    return "Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 " + size.toStdString();
}

/// Prints 1 once it manages the screen.
constexpr char kWindowManagerCommand[] = "openbox --sm-disable --startup 'echo 1'";

} // namespace

DesktopTest::DesktopTest(WindowManager windowManager)
{
    // This comes first because the window manager inherits the DISPLAY that it sets.
    startDesktop();
    const bool wanted = windowManager == WindowManager::Openbox;
    // Equal means that the right state is already there, left by an earlier test, and nothing has
    // to start or stop.
    if (wanted == (sWindowManager.process != 0))
        return;
    if (wanted)
        sWindowManager = startCompanion(kWindowManagerCommand);
    else
        stop(sWindowManager);
    // The one that comes or goes says so to every client of the server.
    EXPECT_TRUE(eventually([&] { return isWindowManagerRunning() == wanted; }));
}

void DesktopTest::startDesktop()
{
    if (QCoreApplication::instance())
        return;

    // Just the number is kept: the server is not stopped by hand but ends with this process.
    const std::string display = startCompanion(serverCommand()).number;
    setenv("DISPLAY", (":" + display).c_str(), true);

    setenv("QT_QPA_PLATFORM", "xcb", true);
    // The software GL driver that the web engine draws with keeps what it makes once for the life of the process, and
    // the leak checker would take it for lost were the driver unloaded as the application ends.
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"}) {
        if (dlopen((std::string(folder) + "/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE))
            break;
    }
    // The variables are settled before the application is made, since Qt reads them then. A scale
    // factor from outside would shift Qt's coordinates against the server's pixels.
    unsetenv("QT_SCALE_FACTOR");
    // The program's own, as a host's is, so that it lasts as long as the desktop, whoever ends the framework.
    static int argumentCount = 1;
    // QApplication refers to the count and the array for as long as it lives, so both are static.
    static char* arguments[] = {program_invocation_name, nullptr};
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    new QApplication(argumentCount, arguments);
    // Later tests use the same application, so closing one test's last window must not quit it.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::string DesktopTest::xdotool(const std::string& words)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), QProcess::splitCommand(QString::fromStdString(words)));
    // The run loop has to turn here, as the windows that receive the input belong to this same
    // process.
    EXPECT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; }));
    // A program that could not start is also "not running", so the error is checked too;
    // UnknownError is the value QProcess has when nothing went wrong.
    EXPECT_TRUE(process.error() == QProcess::UnknownError && process.exitCode() == 0) << "xdotool " << words;
    return process.readAllStandardOutput().trimmed().toStdString();
}

::testing::AssertionResult DesktopTest::eventually(const std::function<bool()>& condition)
{
    // The condition is tested before the deadline, so one that already holds succeeds without
    // turning the loop, and one that comes true during the last sleep still counts.
    for (const QDeadlineTimer deadline(kPatience); !condition(); QThread::msleep(kPollMilliseconds)) {
        if (deadline.hasExpired())
            return ::testing::AssertionFailure() << "It never came true.";
        QCoreApplication::processEvents();
    }
    return ::testing::AssertionSuccess();
}

Handle DesktopTest::when(std::function<bool()> condition, std::function<void()> step)
{
    // Dividing by 1000.0 gives 0.005 seconds; whole numbers would give 0.
    return callEvery(kPollMilliseconds / 1000.0, [condition = std::move(condition), step = std::move(step)]() mutable {
        // The step is emptied before it is called, so a tick in a run loop that it opens itself
        // does not start it again. Later ticks do nothing and no longer ask the condition.
        if (step && condition())
            std::exchange(step, nullptr)();
    });
}

void DesktopTest::show(Window& window)
{
    window.orderFront();
    ASSERT_TRUE(eventually([&] { return widgetOf(window)->windowHandle()->isExposed(); }));
}

std::string DesktopTest::moveTo(Point point)
{
    const QPoint place = toQtScreen(point).toPoint();
    return "mousemove " + std::to_string(place.x()) + " " + std::to_string(place.y()) + " ";
}

std::string DesktopTest::moveTo(const View& view)
{
    return moveTo(view.window()->convertPointToScreen(view.convertPointToView(view.bounds().center(), nullptr)));
}

Rect DesktopTest::frameOnServer(Window& window)
{
    const std::string answer = xdotool("getwindowgeometry --shell " + std::to_string(widgetOf(window)->winId()));
    const auto value = [&](const std::string& name) {
        // The newline before the name marks the start of a line. For X, the 1 letter plus 2 skips
        // the newline, the name and the equals sign, and stoi stops at the end of the line.
        return std::stoi(answer.substr(answer.find("\n" + name + "=") + name.size() + 2));
    };
    return fromQtScreen(QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT")));
}

Color DesktopTest::pixelOnServer(Point point)
{
    const QPoint place = toQtScreen(point).toPoint();
    // Window 0 is the whole screen, so the pixel is what the server shows there, window manager
    // frames included.
    const QPixmap pixel = QGuiApplication::primaryScreen()->grabWindow(0, place.x(), place.y(), 1, 1);
    return fromQColor(pixel.toImage().pixelColor(0, 0));
}

void DesktopTest::startGallery(QProcess& gallery, const std::string& userFolder, const std::string& display)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LSAN_OPTIONS", "suppressions=" TESTS_FOLDER "/Support/LeakSuppressions.txt");
    environment.insert("ASAN_OPTIONS", "new_delete_type_mismatch=0:intercept_tls_get_addr=0");
    // Its pictures need no OpenGL, whose driver, loaded and unloaded at the end, keeps blocks that the leak checker
    // cannot name.
    environment.insert("QT_XCB_GL_INTEGRATION", "none");
    if (!display.empty())
        environment.insert("DISPLAY", QString::fromStdString(display));
    gallery.setProcessEnvironment(environment);
    // What the gallery prints appears in the test's own output. The start does not wait, so the
    // caller has to.
    gallery.setProcessChannelMode(QProcess::ForwardedChannels);
    gallery.start(GALLERY_PROGRAM, {"-platform", "xcb", "--user-folder", QString::fromStdString(userFolder)});
}

SeparateDesktop::SeparateDesktop(WindowManager windowManager)
{
    const Companion server = startCompanion(serverCommand());
    mDisplay = ":" + server.number;
    mCompanions.emplace_back(server.process, server.output);
    if (windowManager == WindowManager::Openbox) {
        // env sets DISPLAY for the manager alone and then becomes it, so the process number kept
        // here is the manager's.
        const Companion manager = startCompanion("env DISPLAY=" + mDisplay + " " + kWindowManagerCommand);
        mCompanions.emplace_back(manager.process, manager.output);
    }
}

SeparateDesktop::~SeparateDesktop()
{
    // Backwards, so that the window manager ends before the server it is connected to.
    for (auto companion = mCompanions.rbegin(); companion != mCompanions.rend(); ++companion) {
        Companion each{companion->first, companion->second, {}};
        stop(each);
    }
}

std::string SeparateDesktop::run(const std::string& program, const std::string& words) const
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(mDisplay));
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program), QProcess::splitCommand(QString::fromStdString(words)));
    EXPECT_TRUE(DesktopTest::eventually([&] { return process.state() == QProcess::NotRunning; }));
    return process.readAllStandardOutput().trimmed().toStdString();
}

} // namespace Tavon::Ardenix::Testing
