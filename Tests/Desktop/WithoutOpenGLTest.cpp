// The gallery as a program on an X server that offers no OpenGL: its web page is drawn all the same, and the program
// lives on until it is ended.

#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/TemporaryFolder.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>

#include <csignal>
#include <cstdlib>

namespace Tavon::Ardenix::Testing {

namespace {

/// The palette of the brushes' page, in the X server's coordinates.
const QRect kPalette(600, 300, 300, 300);

/// Whether the page's links, light blue on the page's dark grey, show anywhere in the palette.
bool showsTheLinks()
{
    const QImage seen = QGuiApplication::primaryScreen()
                            ->grabWindow(0, kPalette.x(), kPalette.y(), kPalette.width(), kPalette.height())
                            .toImage();
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const QColor pixel = seen.pixelColor(x, y);
            if (std::abs(pixel.red() - 0x7F) < 24 && std::abs(pixel.green() - 0xB2) < 24 && pixel.blue() > 0xE8)
                return true;
        }
    }
    return false;
}

} // namespace

class WithoutOpenGLTest : public DesktopTest {
protected:
    WithoutOpenGLTest()
        : DesktopTest(WindowManager::Openbox)
    {
    }
};

// startGallery() turns OpenGL off for the program.
TEST_F(WithoutOpenGLTest, TheGalleryShowsItsWebPageAndLivesOn)
{
    TemporaryFolder userFiles;
    userFiles.write("Layouts/Layout.xml",
        R"(<ardenix-ui><layout version="13.0.0.0">
        <palette bounds="x: 600; y: 300; width: 300; height: 300;">
            <tab-group><panel tag="popups-panel" path="Panels/Popups.xml"/></tab-group></palette>
        </layout></ardenix-ui>)");

    QProcess gallery;
    startGallery(gallery, userFiles.path());
    ASSERT_TRUE(gallery.waitForStarted());
    ASSERT_TRUE(eventually([&] { return gallery.state() == QProcess::NotRunning || showsTheLinks(); }));
    ASSERT_EQ(gallery.state(), QProcess::Running);

    ASSERT_EQ(kill(static_cast<pid_t>(gallery.processId()), SIGTERM), 0);
    ASSERT_TRUE(eventually([&] { return gallery.state() == QProcess::NotRunning; }));
    EXPECT_EQ(gallery.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gallery.exitCode(), 0);
}

} // namespace Tavon::Ardenix::Testing
