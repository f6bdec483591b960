// The gallery as a program on a desktop of its own whose only monitor is switched off as it starts, or while it runs,
// and then on again, with openbox and without a window manager: with no screen to measure against, each palette keeps
// the place and size that the painter's layout gives it, lies there once the monitor is back, and the quit writes the
// layout back as it was read.

#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/Script.h"
#include "Tests/Support/TemporaryFolder.h"

#include <QProcess>
#include <gmock/gmock.h>

#include <csignal>
#include <regex>
#include <set>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

// As a day's work left them, saved by the gallery itself, without the web page, whose engine has no place here.
constexpr char kLayout[] = R"(<ardenix-ui><layout version="13.0.0.0">
    <dock dock-position="top"><bar tag="workspace-bar" path="Bars/Workspace.xml" orientation="horizontal"/></dock>
    <dock dock-position="right"><tab-group height="value:232;minimum:232;" width="value:260;minimum:260;">
        <panel tag="sliders-panel" path="Panels/Sliders.xml"/></tab-group></dock>
    <palette bounds="x: 24; y: 140; width: 40; height:244;">
        <bar orientation="vertical" path="Bars/Tools.xml" tag="tools-bar"/></palette>
    <palette bounds="x: 190; y: 694; width: 260; height:144;">
        <tab-group height="value:140;minimum:140;" width="value:260;minimum:200;">
            <panel tag="canvas-panel" path="Panels/Canvas.xml"/></tab-group></palette>
    <palette bounds="x: 1160; y: 654; width: 260; height:408;">
        <tab-group height="value:404;minimum:324;" width="value:260;minimum:200;">
            <panel tag="collection-panel" path="Panels/Collection.xml"/></tab-group></palette>
    </layout></ardenix-ui>)";

/// Where the layout has its palettes on the screen, each window with the palette's frame around it.
const std::set<std::string> kPaletteWindows{"44x260+24+140", "264x160+190+694", "264x424+1160+654"};

std::vector<std::string> boundsIn(const std::string& layout)
{
    std::vector<std::string> bounds;
    const std::regex pattern(R"(bounds="[^"]*")");
    for (std::sregex_iterator match(layout.begin(), layout.end(), pattern), end; match != end; ++match)
        bounds.push_back(match->str());
    return bounds;
}

enum class Monitor { OffAtTheStart, OffWhileItRuns };

struct Case {
    Monitor monitor;
    DesktopTest::WindowManager windowManager;
};

} // namespace

/// The gallery as a program on a desktop of its own, with the painter's layout.
class GalleryOnItsOwnDesktop : public DesktopTest {
protected:
    explicit GalleryOnItsOwnDesktop(WindowManager windowManager)
        : DesktopTest(WindowManager::None)
        , desktop(windowManager)
    {
        userFiles.write("Layouts/Layout.xml", kLayout);
    }

    /// The windows of the gallery's that show, as "width x height + x + y" on the screen.
    std::set<std::string> windowsShown() const
    {
        std::set<std::string> windows;
        std::istringstream answer(
            desktop.run("xdotool", "search --onlyvisible --class vantaframe-gallery getwindowgeometry --shell %@"));
        std::map<std::string, std::string> values;
        for (std::string line; std::getline(answer, line);) {
            const auto equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            values[line.substr(0, equals)] = line.substr(equals + 1);
            if (line.starts_with("SCREEN="))
                windows.insert(values["WIDTH"] + "x" + values["HEIGHT"] + "+" + values["X"] + "+" + values["Y"]);
        }
        return windows;
    }

    ::testing::AssertionResult palettesLieWhereTheLayoutHasThem() const
    {
        std::set<std::string> shown;
        const bool found = eventually([&] {
            shown = windowsShown();
            return std::ranges::includes(shown, kPaletteWindows);
        });
        if (found)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the gallery shows " << describe(shown);
    }

    static std::string describe(const std::set<std::string>& windows)
    {
        std::string all;
        for (const std::string& window : windows)
            all += window + " ";
        return all;
    }

    /// Time for the gallery to hear of a change of the desktop, which nothing on the server shows while the monitor
    /// is off.
    static void settle() { Script::settle(50); }

    void quit(QProcess& gallery) const
    {
        ASSERT_EQ(kill(static_cast<pid_t>(gallery.processId()), SIGTERM), 0);
        ASSERT_TRUE(eventually([&] { return gallery.state() == QProcess::NotRunning; }));
        EXPECT_EQ(gallery.exitCode(), 0);
    }

    SeparateDesktop desktop;
    TemporaryFolder userFiles;
};

class ScreenOffTest : public GalleryOnItsOwnDesktop, public ::testing::WithParamInterface<Case> {
protected:
    ScreenOffTest()
        : GalleryOnItsOwnDesktop(GetParam().windowManager)
    {
    }

    void switchTheMonitor(bool on) const
    {
        desktop.run("xrandr", on ? "--output screen --mode 1920x1080" : "--output screen --off");
        const std::string monitors = on ? "Monitors: 1" : "Monitors: 0";
        EXPECT_TRUE(eventually([&] { return desktop.run("xrandr", "--listmonitors").starts_with(monitors); }));
        settle();
    }
};

TEST_P(ScreenOffTest, ThePaintersLayoutIsKeptUntilTheMonitorComesBackAndSavedAsItWas)
{
    const bool offAtTheStart = GetParam().monitor == Monitor::OffAtTheStart;
    if (offAtTheStart)
        switchTheMonitor(false);

    QProcess gallery;
    startGallery(gallery, userFiles.path(), desktop.display());
    ASSERT_TRUE(gallery.waitForStarted());
    EXPECT_TRUE(palettesLieWhereTheLayoutHasThem());
    if (!offAtTheStart) {
        switchTheMonitor(false);
        EXPECT_TRUE(palettesLieWhereTheLayoutHasThem());
    }
    switchTheMonitor(true);
    EXPECT_TRUE(palettesLieWhereTheLayoutHasThem());

    quit(gallery);
    EXPECT_THAT(boundsIn(userFiles.read("Layouts/Layout.xml")), ::testing::IsSupersetOf(boundsIn(kLayout)));
}

INSTANTIATE_TEST_SUITE_P(, ScreenOffTest,
    ::testing::Values(Case{Monitor::OffAtTheStart, DesktopTest::WindowManager::Openbox},
        Case{Monitor::OffAtTheStart, DesktopTest::WindowManager::None},
        Case{Monitor::OffWhileItRuns, DesktopTest::WindowManager::Openbox},
        Case{Monitor::OffWhileItRuns, DesktopTest::WindowManager::None}),
    [](const auto& info) {
        const bool atTheStart = info.param.monitor == Monitor::OffAtTheStart;
        const bool openbox = info.param.windowManager == DesktopTest::WindowManager::Openbox;
        return std::string(atTheStart ? "OffAtTheStart" : "OffWhileItRuns") + (openbox ? "WithOpenbox" : "Bare");
    });

class ScreenSizeTest : public GalleryOnItsOwnDesktop {
protected:
    ScreenSizeTest()
        : GalleryOnItsOwnDesktop(WindowManager::Openbox)
    {
    }
};

// With openbox, the desktop shrunk to 1280 x 800 while the gallery runs, which moves what lies past it, and grown back:
// every window of the gallery's lies where it lay again, the palettes where the painter had them, and the main window
// with its title bar below the top dock, as the window manager keeps its frame on the screen.
TEST_F(ScreenSizeTest, ADesktopShrunkAndGrownAgainGivesTheWorkspaceBack)
{
    QProcess gallery;
    startGallery(gallery, userFiles.path(), desktop.display());
    ASSERT_TRUE(gallery.waitForStarted());
    ASSERT_TRUE(palettesLieWhereTheLayoutHasThem());
    settle();
    const std::set<std::string> before = windowsShown();

    desktop.run("xrandr", "--fb 1280x800");
    EXPECT_TRUE(eventually([&] { return windowsShown() != before; }));
    settle();
    desktop.run("xrandr", "--fb 1920x1080");
    std::set<std::string> after;
    EXPECT_TRUE(eventually([&] { return (after = windowsShown()) == before; }))
        << "before: " << describe(before) << "\nafter: " << describe(after);
    quit(gallery);
}

class ScreenModeTest : public GalleryOnItsOwnDesktop, public ::testing::WithParamInterface<DesktopTest::WindowManager> {
protected:
    ScreenModeTest()
        : GalleryOnItsOwnDesktop(GetParam())
    {
        desktop.run("xrandr", "--newmode 1366x768 85.25 1366 1440 1576 1784 768 771 781 798 -hsync +vsync");
        desktop.run("xrandr", "--addmode screen 1366x768");
    }

    void setMode(int width, int height) const
    {
        desktop.run("xrandr", "--output screen --mode " + std::to_string(width) + "x" + std::to_string(height));
        const std::string current = "current " + std::to_string(width) + " x " + std::to_string(height) + ",";
        EXPECT_TRUE(eventually([&] { return desktop.run("xrandr", "--current").find(current) != std::string::npos; }))
            << current;
        settle();
    }
};

// The gallery starts on a screen of 1366 x 768, which then grows to 1920 x 1080 as it runs, with openbox and without a
// window manager: a quit and a start give back every window where it lay at the quit, although the screen's bottom,
// from which a window's place is measured, moved down under every window that stayed.
TEST_P(ScreenModeTest, AScreenThatGrowsWhileTheGalleryRunsKeepsTheWorkspaceThroughAQuitAndAStart)
{
    setMode(1366, 768);
    QProcess gallery;
    startGallery(gallery, userFiles.path(), desktop.display());
    ASSERT_TRUE(gallery.waitForStarted());
    ASSERT_TRUE(eventually([&] { return windowsShown().size() >= kPaletteWindows.size(); }));
    settle();
    setMode(1920, 1080);
    settle();
    const std::set<std::string> grown = windowsShown();
    quit(gallery);

    QProcess again;
    startGallery(again, userFiles.path(), desktop.display());
    ASSERT_TRUE(again.waitForStarted());
    std::set<std::string> restarted;
    EXPECT_TRUE(eventually([&] { return (restarted = windowsShown()) == grown; }))
        << "at the quit: " << describe(grown) << "\nat the start: " << describe(restarted);
    quit(again);
}

INSTANTIATE_TEST_SUITE_P(, ScreenModeTest,
    ::testing::Values(DesktopTest::WindowManager::Openbox, DesktopTest::WindowManager::None), [](const auto& info) {
        return std::string(info.param == DesktopTest::WindowManager::Openbox ? "WithOpenbox" : "Bare");
    });

} // namespace Tavon::Ardenix::Testing
