// The gallery under a real window manager, which frames its main window only after it is shown.

#include "Examples/Gallery/Gallery.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Public/IItemFactory.h"

namespace Tavon::Ardenix::Testing {

using GalleryWindowTest = DesktopTest;

// The main window's title bar meets the bottom of the top dock, at the start and after the docks have gone and come
// back, and the window keeps its place through that.
TEST_F(GalleryWindowTest, TheMainWindowSitsRightBelowTheTopDockFromTheStart)
{
    // The user's own layout, which leaves out the web page: the web engine has no place in these tests.
    TemporaryFolder userFiles;
    userFiles.write("Layouts/Layout.xml", R"(<ardenix-ui><layout version="13.0.0.0">
        <dock dock-position="top"><bar tag="workspace-bar" path="Bars/Workspace.xml" orientation="horizontal"/></dock>
        <palette bounds="x: 140; y: 140; width: 260; height: 200;">
            <tab-group><panel tag="canvas-panel" path="Panels/Canvas.xml"/></tab-group></palette>
        </layout></ardenix-ui>)");
    Example::Gallery gallery(userFiles.path());
    Platform::Window& window = gallery.mainWindow();
    ASSERT_TRUE(eventually([&] { return window.titleBarHeight().has_value(); }));

    int top = 0, left = 0, bottom = 0, right = 0;
    gallery.framework().ItemFactory()->calculateDockingBounds(top, left, bottom, right);
    const auto underTheDock = [&] {
        return std::abs(window.frame().maxY() + *window.titleBarHeight() - (kScreenSize.height - top)) < 1;
    };
    EXPECT_TRUE(eventually(underTheDock)) << window.frame().maxY() << " " << *window.titleBarHeight();
    const Platform::Rect first = window.frame();

    gallery.host().executeCommand("toggle-all", {});
    gallery.host().executeCommand("toggle-all", {});
    EXPECT_TRUE(eventually([&] { return window.frame() == first; }));
}

} // namespace Tavon::Ardenix::Testing
