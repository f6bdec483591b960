// The gallery as a program on a real X server, ended by the signals with which a logout, a closed terminal and Ctrl+C
// end it: each ends it as File > Quit does, so the layout and the settings are saved.

#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/TemporaryFolder.h"

#include <QProcess>

#include <csignal>

namespace Tavon::Ardenix::Testing {

class EndingSignalsTest : public DesktopTest, public ::testing::WithParamInterface<int> {
protected:
    EndingSignalsTest()
        : DesktopTest(WindowManager::None)
    {
    }
};

TEST_P(EndingSignalsTest, SavesTheLayoutAndTheSettingsAsQuitDoes)
{
    // The user's own layout, without the web page, whose engine has no place in these tests.
    TemporaryFolder userFiles;
    const std::string layout = R"(<ardenix-ui><layout version="13.0.0.0">
        <dock dock-position="top"><bar tag="workspace-bar" path="Bars/Workspace.xml" orientation="horizontal"/></dock>
        <palette bounds="x: 140; y: 140; width: 260; height: 200;">
            <tab-group><panel tag="canvas-panel" path="Panels/Canvas.xml"/></tab-group></palette>
        </layout></ardenix-ui>)";
    userFiles.write("Layouts/Layout.xml", layout);

    QProcess gallery;
    startGallery(gallery, userFiles.path());
    ASSERT_TRUE(gallery.waitForStarted());
    // The gallery makes the presets' folder as it starts, once it listens for the signals.
    ASSERT_TRUE(eventually([&] { return userFiles.exists("Presets") || gallery.state() == QProcess::NotRunning; }));
    ASSERT_EQ(gallery.state(), QProcess::Running);

    ASSERT_EQ(kill(static_cast<pid_t>(gallery.processId()), GetParam()), 0);
    ASSERT_TRUE(eventually([&] { return gallery.state() == QProcess::NotRunning; }));
    EXPECT_EQ(gallery.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gallery.exitCode(), 0);

    // Written anew by the framework, with the palette that the user had, and the settings beside it.
    const std::string saved = userFiles.read("Layouts/Layout.xml");
    EXPECT_NE(saved, layout);
    EXPECT_NE(saved.find("canvas-panel"), std::string::npos) << saved;
    EXPECT_NE(userFiles.read("Settings.xml").find(R"(<datasource name="grid-size">16</datasource>)"), std::string::npos)
        << userFiles.read("Settings.xml");
}

INSTANTIATE_TEST_SUITE_P(, EndingSignalsTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT), [](const auto& info) {
    switch (info.param) {
    case SIGTERM:
        return "Terminate";
    case SIGHUP:
        return "HangUp";
    default:
        return "Interrupt";
    }
});

} // namespace Tavon::Ardenix::Testing
