// The gallery's first start on a laptop's screen, or one of 1920 x 1080 pixels at twice the scale, with a window
// manager that frames the main window only once it shows, and with none: every palette of each stock layout lies on the
// screen, where the server has it too, or hangs off its bottom rather than cover the menu bar, none wholly under
// another, each with its title bar in reach, clear of the main window's menu bar and of the docks' tabs, and nothing is
// told of palettes off the screen.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Script.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Rect;

/// The top left quarter of the server's screen, which the layer takes for the whole of it.
constexpr Rect kSmallScreen{0, 0, 960, 540};

std::string describe(const Rect& rect)
{
    std::ostringstream text;
    text << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
    return text.str();
}

void settle()
{
    Script::settle(10);
}

} // namespace

class SmallScreenStoryTest : public DesktopTest {
protected:
    explicit SmallScreenStoryTest(WindowManager manager = WindowManager::Openbox)
        : DesktopTest(manager)
        , windowManager(manager)
    {
    }

    ~SmallScreenStoryTest() override
    {
        gallery.reset();
        takeLog();
    }

    void expectEachStockLayoutToStartWithEveryPaletteSeen();

    const WindowManager windowManager;
    const Platform::Handle screens = Platform::Screen::replaceScreens({{kSmallScreen, kSmallScreen}});
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

class BareSmallScreenStoryTest : public SmallScreenStoryTest {
protected:
    BareSmallScreenStoryTest()
        : SmallScreenStoryTest(WindowManager::None)
    {
    }
};

void SmallScreenStoryTest::expectEachStockLayoutToStartWithEveryPaletteSeen()
{
    gallery.emplace(userFiles.path());
    show(gallery->mainWindow());
    settle();
    for (const std::wstring name : {L"Studio", L"Compact"}) {
        SCOPED_TRACE(name == L"Studio" ? "Studio" : "Compact");
        const auto list = LayoutManager::instance()->getStockLayoutList();
        LayoutManager::instance()->loadDefaultLayout(std::distance(list.begin(), list.find(name)));
        settle();
        // Once the window manager has framed the main window, which then moves below its title bar.
        Platform::Window& main = gallery->mainWindow();
        if (windowManager == WindowManager::Openbox) {
            EXPECT_TRUE(eventually([&] { return main.titleBarHeight().has_value(); }));
        }
        settle();
        EXPECT_TRUE(kSmallScreen.contains(main.frame())) << describe(main.frame());
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            if (window->level() != Platform::WindowLevel::Floating || !window->isVisible())
                continue;
            Rect server;
            EXPECT_TRUE(eventually([&] { return (server = frameOnServer(*window)) == window->frame(); }))
                << "the server has the palette at " << describe(server) << ", the program at "
                << describe(window->frame());
            // Only one taller than the room below the menu bar hangs off the bottom, by less than half of itself.
            const Rect hangingOff{kSmallScreen.minX(), kSmallScreen.minY() - server.height() / 2, kSmallScreen.width(),
                kSmallScreen.height() + server.height() / 2};
            EXPECT_TRUE(hangingOff.contains(server)) << describe(server);
        }
    }
}

TEST_F(SmallScreenStoryTest, EachStockLayoutStartsWithEveryPaletteSeenAndTheMenuBarAndTabsFree)
{
    expectEachStockLayoutToStartWithEveryPaletteSeen();
}

TEST_F(BareSmallScreenStoryTest, EachStockLayoutStartsWithEveryPaletteSeenAndTheMenuBarAndTabsFree)
{
    expectEachStockLayoutToStartWithEveryPaletteSeen();
}

} // namespace Tavon::Ardenix::Testing
