// The palettes that the gallery moves by itself on a real X server, under a window manager and under none, with a
// real pointer: a tab let go at the left edge makes a dock there that moves only what it comes over, straight out of
// its way; on a laptop's screen a tab that the full dock at the right refuses lies beside it, near where it was let
// go, over no tool of the Tools bar and over no more than a little of any palette; and a tab let go at the top edge
// lies below the main window's title bar and menu bar. A tab dragged out of a dock lands under the pointer, and which
// of two palettes that lie over each other is in front is kept by a quit and a start.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/PushedPalettes.h"
#include "Tests/Support/Script.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <QProcess>
#include <QWidget>
#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Point;
using Platform::Rect;
using namespace PushedPalettes;

constexpr Rect kLaptop{0, 0, 1366, 768};

void settle()
{
    Script::settle(25);
}

std::string xwininfo(const QStringList& words)
{
    QProcess tool;
    tool.start("xwininfo", words);
    tool.waitForFinished(5000);
    return tool.readAllStandardOutput().toStdString();
}

/// Where the X server stacks the window, by the place among the root window's children of the one that holds it: a
/// window manager puts each window in a frame of its own.
std::size_t placeInTheServersStack(const Platform::Window& window)
{
    std::string id = "0x" + QString::number(widgetOf(const_cast<Platform::Window&>(window))->winId(), 16).toStdString();
    for (int depth = 0; depth < 8; ++depth) {
        const std::string tree = xwininfo({"-tree", "-id", QString::fromStdString(id)});
        const auto parent = tree.find("Parent window id: ");
        if (parent == std::string::npos || tree.find("(the root window)", parent) < tree.find('\n', parent))
            break;
        id = tree.substr(parent + 18, tree.find(' ', parent + 18) - parent - 18);
    }
    return xwininfo({"-root", "-children"}).find(id + " ");
}

} // namespace

class PushedPalettesStoryTest : public DesktopTest {
protected:
    explicit PushedPalettesStoryTest(WindowManager manager = WindowManager::Openbox)
        : DesktopTest(manager)
    {
    }

    ~PushedPalettesStoryTest() override
    {
        gallery.reset();
        takeLog();
    }

    void start(const Rect& screen)
    {
        screens = Platform::Screen::replaceScreens({{screen, screen}});
        gallery.emplace(userFiles.path());
        show(gallery->mainWindow());
        settle();
    }

    /// Presses the tab, takes it a little way and then to `to`, and lets it go there.
    static void dragTab(const std::string& tag, Point to)
    {
        const Point from = tabOf(tag);
        xdotool(moveTo(from) + "mousedown 1");
        xdotool(moveTo(from - Point(0, 30)));
        xdotool(moveTo(to));
        xdotool("mouseup 1");
        settle();
    }

    void expectADockAtTheLeftEdgeToMoveOnlyWhatItComesOver();
    void expectARefusedTabToLieNearWhereItWasLetGo();
    void expectATabLetGoAtTheTopToLieBelowTheMainWindowsBars();
    void expectATabTornOffADockToLandUnderThePointer();
    void expectAQuitAndAStartToKeepWhichPaletteIsInFront();

    Platform::Handle screens;
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

class BarePushedPalettesStoryTest : public PushedPalettesStoryTest {
protected:
    BarePushedPalettesStoryTest()
        : PushedPalettesStoryTest(WindowManager::None)
    {
    }
};

void PushedPalettesStoryTest::expectADockAtTheLeftEdgeToMoveOnlyWhatItComesOver()
{
    start(Rect({}, kScreenSize));
    const auto places = WorkspaceInvariants::places();
    const auto before = floating();
    dragTab("sliders-panel", {0, kScreenSize.height / 2});
    ASSERT_TRUE(
        eventually([] { return Framework::LayoutManager::instance()->hasDock(0, Framework::DockStyle::Left); }));
    settle();
    const Rect dock = WorkspaceInvariants::places().at("the dock of sliders-panel").frame;
    const auto after = floating();
    EXPECT_THAT(movedOnlyOutOfTheWayOf(dock, before, after), testing::IsEmpty()) << "the dock at " << describe(dock);
    EXPECT_THAT(coveredMoreThanALittle(movedBetween(before, after)), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(places), testing::IsEmpty());
    // Where the server has them too, with a window manager's moves in play.
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (window->isVisible() && window->level() == Platform::WindowLevel::Floating) {
            EXPECT_TRUE(eventually([&] { return frameOnServer(*window) == window->frame(); }))
                << describe(window->frame());
        }
    }
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

void PushedPalettesStoryTest::expectARefusedTabToLieNearWhereItWasLetGo()
{
    start(kLaptop);
    dragTab("sliders-panel", {700, kLaptop.height() - 700});
    ASSERT_TRUE(eventually([] { return floating().contains("the palette of sliders-panel"); }));
    const auto places = WorkspaceInvariants::places();
    const Rect dock = places.at("the dock of lists-panel").frame;
    dragTab("sliders-panel", {kLaptop.maxX() - 1, kLaptop.height() - 300});
    ASSERT_TRUE(floating().contains("the palette of sliders-panel")) << "refused by the dock";
    const Rect stroke = floating().at("the palette of sliders-panel");
    EXPECT_LE(stroke.maxX(), dock.minX());
    // Right beside the dock it would cover a tab of Popups.
    EXPECT_LT(dock.minX() - stroke.maxX(), 2 * stroke.width()) << describe(stroke);
    EXPECT_THAT(coveredMoreThanALittle({"the palette of sliders-panel"}), testing::IsEmpty());
    EXPECT_THAT(tabsOfTheFloatingPalettesShow(), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

void PushedPalettesStoryTest::expectATabLetGoAtTheTopToLieBelowTheMainWindowsBars()
{
    start(Rect({}, kScreenSize));
    auto& layouts = *Framework::LayoutManager::instance();
    const auto stock = layouts.getStockLayoutList();
    layouts.loadDefaultLayout(static_cast<std::size_t>(std::distance(stock.begin(), stock.find(L"Compact"))));
    settle();
    dragTab("sliders-panel", {kScreenSize.width / 2 + 200, kScreenSize.height - 1});
    ASSERT_TRUE(eventually([] { return floating().contains("the palette of sliders-panel"); }));
    settle();
    const Rect made = floating().at("the palette of sliders-panel");
    Platform::Window& main = gallery->mainWindow();
    ASSERT_TRUE(eventually([&] { return main.titleBarHeight().has_value(); }));
    const Rect title(main.frame().minX(), main.frame().maxY(), main.frame().width(), *main.titleBarHeight());
    EXPECT_FALSE(made.intersects(title.inset(1, 1))) << describe(made) << " over the title bar at " << describe(title);
    EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (window->isVisible() && window->level() == Platform::WindowLevel::Floating) {
            EXPECT_TRUE(eventually([&] { return frameOnServer(*window) == window->frame(); }))
                << describe(window->frame());
        }
    }
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

void PushedPalettesStoryTest::expectATabTornOffADockToLandUnderThePointer()
{
    start(Rect({}, kScreenSize));
    auto& layouts = *Framework::LayoutManager::instance();
    const auto stock = layouts.getStockLayoutList();
    layouts.loadDefaultLayout(static_cast<std::size_t>(std::distance(stock.begin(), stock.find(L"Compact"))));
    settle();
    // Layers stands fifth in its strip: it ended about 150 points left of the pointer.
    const Point to(900, 580);
    dragTab("layers-panel", to);
    ASSERT_TRUE(eventually([] { return floating().contains("the palette of layers-panel"); }));
    settle();
    EXPECT_NEAR(tabOf("layers-panel").x, to.x, 3);
    EXPECT_NEAR(tabOf("layers-panel").y, to.y, 3);
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

void PushedPalettesStoryTest::expectAQuitAndAStartToKeepWhichPaletteIsInFront()
{
    const std::string colour = "the palette of colour-panel";
    const std::string mine = "the palette of custom palette 1";
    start(Rect({}, kScreenSize));
    const Rect tools = floating().at(mine);
    const Rect was = floating().at(colour);
    // Colour by its strip over the lower right of My tools.
    const Point strip(was.minX() + 60, was.maxY() - 4);
    const Point to(tools.minX() + 100 + 60, tools.minY() + 40 - 4);
    xdotool(moveTo(strip) + "mousedown 1");
    xdotool(moveTo(strip - Point(0, 30)));
    xdotool(moveTo(to));
    xdotool("mouseup 1");
    settle();
    const Rect moved = floating().at(colour);
    ASSERT_TRUE(moved.intersects(tools)) << describe(moved);
    const auto windowOf = [](const std::string& name) { return WorkspaceInvariants::places().at(name).window.lock(); };
    // Whether the server stacks Colour in front of My tools, however it lists its windows.
    const auto order = [&] {
        return placeInTheServersStack(*windowOf(colour)) < placeInTheServersStack(*windowOf(mine));
    };
    // Each is raised by a click on its strip where the other does not lie.
    const auto raise = [&](const Point& strip) {
        xdotool(moveTo(strip) + "click 1");
        settle();
        return order();
    };
    const bool toolsInFront = raise(Point(tools.minX() + 20, tools.maxY() - 4));
    const bool colourInFront = raise(Point(moved.maxX() - 20, moved.maxY() - 4));
    ASSERT_NE(toolsInFront, colourInFront);
    gallery.reset();
    settle();
    start(Rect({}, kScreenSize));
    ASSERT_EQ(floating().at(colour), moved);
    EXPECT_TRUE(eventually([&] { return order() == colourInFront; })) << "My tools came back in front";
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

TEST_F(PushedPalettesStoryTest, ADockMadeAtTheLeftEdgeMovesOnlyWhatItComesOverStraightAside)
{
    expectADockAtTheLeftEdgeToMoveOnlyWhatItComesOver();
}

TEST_F(BarePushedPalettesStoryTest, ADockMadeAtTheLeftEdgeMovesOnlyWhatItComesOverStraightAside)
{
    expectADockAtTheLeftEdgeToMoveOnlyWhatItComesOver();
}

TEST_F(PushedPalettesStoryTest, ATabThatAFullDockRefusesLiesNearWhereItWasLetGo)
{
    expectARefusedTabToLieNearWhereItWasLetGo();
}

TEST_F(BarePushedPalettesStoryTest, ATabThatAFullDockRefusesLiesNearWhereItWasLetGo)
{
    expectARefusedTabToLieNearWhereItWasLetGo();
}

TEST_F(PushedPalettesStoryTest, ATabLetGoAtTheTopLiesBelowTheMainWindowsTitleAndMenuBar)
{
    expectATabLetGoAtTheTopToLieBelowTheMainWindowsBars();
}

TEST_F(BarePushedPalettesStoryTest, ATabLetGoAtTheTopLiesBelowTheMainWindowsTitleAndMenuBar)
{
    expectATabLetGoAtTheTopToLieBelowTheMainWindowsBars();
}

TEST_F(PushedPalettesStoryTest, ATabTornOffADockLandsUnderThePointer)
{
    expectATabTornOffADockToLandUnderThePointer();
}

TEST_F(BarePushedPalettesStoryTest, ATabTornOffADockLandsUnderThePointer)
{
    expectATabTornOffADockToLandUnderThePointer();
}

TEST_F(PushedPalettesStoryTest, AQuitAndAStartKeepWhichPaletteIsInFront)
{
    expectAQuitAndAStartToKeepWhichPaletteIsInFront();
}

TEST_F(BarePushedPalettesStoryTest, AQuitAndAStartKeepWhichPaletteIsInFront)
{
    expectAQuitAndAStartToKeepWhichPaletteIsInFront();
}

} // namespace Tavon::Ardenix::Testing
