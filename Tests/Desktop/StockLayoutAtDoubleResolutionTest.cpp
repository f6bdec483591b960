// The gallery as a program at two pixels a point, on a desktop of its own of 1920 x 1080 pixels (960 x 540 points),
// with openbox and without a window manager: Studio pressed gives the workspace that a first start gives. With openbox
// the first layout was placed before the window manager had framed the main window, clear of a menu bar where the
// window's guessed title bar left it, and the press placed Brushes, Canvas and Collection elsewhere.

#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/TemporaryFolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <regex>
#include <set>

namespace Tavon::Ardenix::Testing {

namespace {

/// The Studio button, the first of the top bar, in the server's pixels.
constexpr char kStudioButton[] = "150 39";
/// How long its windows keep still before the gallery is taken to have settled.
constexpr qint64 kStillMilliseconds = 2000;

std::multiset<std::string> boundsIn(const std::string& layout)
{
    std::multiset<std::string> bounds;
    const std::regex pattern(R"(bounds="[^"]*")");
    for (std::sregex_iterator match(layout.begin(), layout.end(), pattern), end; match != end; ++match)
        bounds.insert(match->str());
    return bounds;
}

} // namespace

class StockLayoutAtDoubleResolutionTest : public DesktopTest,
                                          public ::testing::WithParamInterface<DesktopTest::WindowManager> {
protected:
    StockLayoutAtDoubleResolutionTest()
        : DesktopTest(WindowManager::None)
        , desktop(GetParam())
    {
    }

    /// Starts the gallery at two pixels a point with a user folder of its own, and waits until its windows are still.
    void start(QProcess& gallery, const TemporaryFolder& userFiles) const
    {
        setenv("QT_SCALE_FACTOR", "2", true);
        startGallery(gallery, userFiles.path(), desktop.display());
        unsetenv("QT_SCALE_FACTOR");
        ASSERT_TRUE(gallery.waitForStarted());
        ASSERT_TRUE(eventually([&] { return userFiles.exists("Presets"); }));
        waitUntilStill();
    }

    /// The windows of the gallery's that show, each as its id and "width x height + x + y".
    std::set<std::string> windowsShown() const
    {
        return splitLines(
            desktop.run("xdotool", "search --onlyvisible --class vantaframe-gallery getwindowgeometry %@"));
    }

    /// Until nothing has moved for a while, which a program slowed down by the sanitizers needs too.
    void waitUntilStill() const
    {
        std::set<std::string> last;
        QElapsedTimer still;
        EXPECT_TRUE(eventually([&] {
            auto now = windowsShown();
            if (now != last || now.empty()) {
                last = std::move(now);
                still.start();
            }
            return still.elapsed() > kStillMilliseconds;
        }));
    }

    static std::set<std::string> splitLines(const std::string& text)
    {
        std::set<std::string> lines;
        std::size_t begin = 0;
        while (begin < text.size()) {
            const std::size_t end = std::min(text.find('\n', begin), text.size());
            lines.insert(text.substr(begin, end - begin));
            begin = end + 1;
        }
        return lines;
    }

    /// Ends it as a logout does, which saves the layout, and answers the palettes' places in it.
    static std::multiset<std::string> quit(QProcess& gallery, const TemporaryFolder& userFiles)
    {
        EXPECT_EQ(kill(static_cast<pid_t>(gallery.processId()), SIGTERM), 0);
        EXPECT_TRUE(eventually([&] { return gallery.state() == QProcess::NotRunning; }));
        EXPECT_EQ(gallery.exitCode(), 0);
        return boundsIn(userFiles.read("Layouts/Layout.xml"));
    }

    SeparateDesktop desktop;
};

TEST_P(StockLayoutAtDoubleResolutionTest, StudioPressedGivesWhatAStartGives)
{
    TemporaryFolder started;
    QProcess first;
    start(first, started);
    const auto placedByTheStart = quit(first, started);
    ASSERT_THAT(placedByTheStart, ::testing::SizeIs(::testing::Ge(8u)));

    TemporaryFolder pressed;
    QProcess second;
    start(second, pressed);
    const auto before = windowsShown();
    desktop.run("xdotool", std::string("mousemove ") + kStudioButton + " click 1");
    // The press builds every palette anew, in windows of their own.
    EXPECT_TRUE(eventually([&] { return windowsShown() != before; }));
    waitUntilStill();
    EXPECT_EQ(quit(second, pressed), placedByTheStart);
}

INSTANTIATE_TEST_SUITE_P(, StockLayoutAtDoubleResolutionTest,
    ::testing::Values(DesktopTest::WindowManager::Openbox, DesktopTest::WindowManager::None),
    [](const auto& info) { return info.param == DesktopTest::WindowManager::Openbox ? "WithOpenbox" : "Bare"; });

} // namespace Tavon::Ardenix::Testing
