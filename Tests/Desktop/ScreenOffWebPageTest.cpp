// The gallery as a program on a desktop of its own whose only monitor is switched off and on again while a dock shows
// the brushes' web page, with openbox and without a window manager: the program lives through it, and quits as ever.

#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/Script.h"
#include "Tests/Support/TemporaryFolder.h"

#include <QProcess>

#include <csignal>

namespace Tavon::Ardenix::Testing {

namespace {

// The page alone in the left dock, in front.
constexpr char kLayout[] = R"(<ardenix-ui><layout version="13.0.0.0">
    <dock dock-position="top"><bar tag="workspace-bar" path="Bars/Workspace.xml" orientation="horizontal"/></dock>
    <dock dock-position="left"><tab-group><panel tag="popups-panel" path="Panels/Popups.xml"/></tab-group></dock>
    </layout></ardenix-ui>)";

} // namespace

class ScreenOffWebPageTest : public DesktopTest, public ::testing::WithParamInterface<DesktopTest::WindowManager> {
protected:
    ScreenOffWebPageTest()
        : DesktopTest(WindowManager::None)
        , desktop(GetParam())
    {
        userFiles.write("Layouts/Layout.xml", kLayout);
    }

    void switchTheMonitor(bool on) const
    {
        desktop.run("xrandr", on ? "--output screen --mode 1920x1080" : "--output screen --off");
        const std::string monitors = on ? "Monitors: 1" : "Monitors: 0";
        EXPECT_TRUE(eventually([&] { return desktop.run("xrandr", "--listmonitors").starts_with(monitors); }));
        // Time for the gallery to hear of it, which nothing on the server shows while the monitor is off.
        Script::settle(50);
    }

    bool showsTheDock() const
    {
        return eventually(
            [&] { return !desktop.run("xdotool", "search --onlyvisible --class vantaframe-gallery").empty(); });
    }

    SeparateDesktop desktop;
    TemporaryFolder userFiles;
};

TEST_P(ScreenOffWebPageTest, TheGalleryLivesThroughTheMonitorGoingAndComingBack)
{
    QProcess gallery;
    startGallery(gallery, userFiles.path(), desktop.display());
    ASSERT_TRUE(gallery.waitForStarted());
    ASSERT_TRUE(showsTheDock());
    Script::settle(50);

    for (int round = 0; round < 2; ++round) {
        switchTheMonitor(false);
        switchTheMonitor(true);
        ASSERT_EQ(gallery.state(), QProcess::Running) << "round " << round << ": ended with " << gallery.exitCode();
    }
    ASSERT_TRUE(showsTheDock());
    ASSERT_EQ(kill(static_cast<pid_t>(gallery.processId()), SIGTERM), 0);
    ASSERT_TRUE(eventually([&] { return gallery.state() == QProcess::NotRunning; }));
    EXPECT_EQ(gallery.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gallery.exitCode(), 0);
    EXPECT_NE(userFiles.read("Layouts/Layout.xml").find("popups-panel"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(, ScreenOffWebPageTest,
    ::testing::Values(DesktopTest::WindowManager::Openbox, DesktopTest::WindowManager::None), [](const auto& info) {
        return std::string(info.param == DesktopTest::WindowManager::Openbox ? "WithOpenbox" : "Bare");
    });

} // namespace Tavon::Ardenix::Testing
