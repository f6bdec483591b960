// A painter's day with the gallery's docks on a real X server, under a window manager and under none, with a real
// pointer: in each stock layout every tab of every dock is flicked out into empty space, onto another palette, onto a
// dock and back onto a tab bar, palettes are moved onto a dock by their strips, and the gallery is quit and started
// again, with what a painter counts on (Tests/Support/WorkspaceInvariants.h) checked after each step.

#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Script.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Containers/TAGroupBoxView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/StringUtility.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;
using Platform::Rect;

/// A tab dropped in the open lands with its group where the dragged picture of the group was, give or take the
/// palette's title strip.
constexpr double kNearThePointer = 40;
/// Where a tab is let go in the open: between the palettes and the dock of Studio, and beside the editors of Compact,
/// with room for the tallest and the widest panel.
constexpr Point kEmptySpaceOfStudio{1500, 780};
constexpr Point kEmptySpaceOfCompact{1300, 780};

const Platform::View& viewOf(Framework::IFrameworkObject* object)
{
    return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*object).containerView();
}

Platform::Window& windowOf(const std::string& tag)
{
    return *groupViewOf(tag).window();
}

/// The top left corner of the panel's group on the screen.
Point topLeftOf(const std::string& tag)
{
    const TATabGroupView& view = groupViewOf(tag);
    const Rect frame = view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
    return {frame.minX(), frame.maxY()};
}

/// The middle of the panel itself.
Point bodyOf(const std::string& tag)
{
    const Platform::View& view = viewOf(panelNode(tag).getPanel());
    return onScreen(view, view.bounds().center());
}

bool isDocked(const std::string& tag)
{
    return panelNode(tag).getPanel()->isDocked();
}

/// A point of the palette's strip or grip, by which it is moved.
std::optional<Point> stripOf(Platform::Window& window)
{
    const auto* frame = dynamic_cast<const TAPaletteView*>(window.contentView().get());
    const Rect bounds({}, window.frame().size);
    for (double y = bounds.maxY() - 1; frame && y > bounds.minY(); y -= 2) {
        for (double x = bounds.minX() + 2; x < bounds.maxX(); x += 3) {
            const Platform::View* hit = window.contentView()->hitTest({x, y});
            if (frame->isInMoveArea({x, y}) && (!hit || !hit->isDescendantOf(frame->clientView())))
                return window.convertPointToScreen({x, y});
        }
    }
    return std::nullopt;
}

std::string describe(const Rect& frame)
{
    std::ostringstream text;
    text << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height();
    return text.str();
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The window of the palette or dock that the node shows, when it shows.
Platform::Window* shownWindowOf(const Framework::PaletteLayout& node)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node.getPalette());
    Platform::Window* window = shown ? shown->window() : nullptr;
    return node.isVisible() && window && window->isVisible() ? window : nullptr;
}

/// The window of the palette or dock that holds the bar.
Platform::Window& barWindowOf(const std::string& tag)
{
    const auto& bar = dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid(tag));
    return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*bar.getPaletteLayout()->getPalette()).window();
}

/// The middle of the bar's grip, by which it is dragged out of a dock.
Point gripOf(const std::string& tag)
{
    const auto& bar = dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid(tag));
    const auto& view = dynamic_cast<const TAGroupBoxView&>(viewOf(bar.getFrameworkObject()));
    return onScreen(view, view.gripRect().center());
}

} // namespace

class WorkspaceStoryTest : public DesktopTest {
protected:
    /// On a screen of that size, which the layer takes the top left of the server's screen for, or on the whole of it.
    explicit WorkspaceStoryTest(
        WindowManager windowManager = WindowManager::Openbox, std::optional<Platform::Size> screen = std::nullopt)
        : DesktopTest(windowManager)
    {
        if (screen)
            screens = Platform::Screen::replaceScreens({{Rect({}, *screen), Rect({}, *screen)}});
    }

    ~WorkspaceStoryTest() override
    {
        gallery.reset();
        takeLog();
    }

    void start()
    {
        gallery.emplace(userFiles.path());
        show(gallery->mainWindow());
        settle();
    }

    static void settle() { Script::settle(10); }

    /// Does it, and answers what no longer holds once it has settled.
    static std::vector<std::string> afterSettling(
        const std::function<void()>& step, const std::function<WorkspaceInvariants::Places()>& placedBefore = {})
    {
        auto before = WorkspaceInvariants::places();
        step();
        settle();
        if (placedBefore)
            before = placedBefore();
        auto problems =
            WorkspaceInvariants::all([] { Script::settle(1); }, before, WorkspaceInvariants::Collapsing::Never);
        const auto broken = LayoutManager::instance()->tree().selfCheck();
        problems.insert(problems.end(), broken.begin(), broken.end());
        return problems;
    }

    /// Where the server has the window once the window manager has carried out what the program asked of it, which
    /// on a busy machine may be well after the loop has settled: where the program has it.
    static Rect settledFrameOnServer(Platform::Window& window)
    {
        Rect server;
        EXPECT_TRUE(eventually([&] { return (server = frameOnServer(window)) == window.frame(); }))
            << "the server has the window at " << describe(server) << ", the program at " << describe(window.frame());
        return server;
    }

    /// Presses there, and lets go at `to` after a single move, as a quick hand does.
    static void flick(Point from, Point to)
    {
        xdotool(moveTo(from) + "mousedown 1");
        xdotool(moveTo(to));
        xdotool("mouseup 1");
    }

    /// Presses there, moves a little and then to `to` in a few steps, as a hand that carries something does, and lets
    /// go.
    static void carry(Point from, Point to)
    {
        constexpr int kSteps = 6;
        xdotool(moveTo(from) + "mousedown 1");
        xdotool(moveTo(from + Point(12, -12)));
        for (int step = 1; step <= kSteps; ++step)
            xdotool(moveTo(Point(from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps)));
        xdotool("mouseup 1");
    }

    /// Quits and starts again: what the first quit saved is what the second one saves.
    void expectAQuitAndAStartToKeepTheWorkspace()
    {
        // Palettes that the painter stacked come back stacked as they were.
        const WorkspaceInvariants::Places placed = WorkspaceInvariants::places();
        gallery.reset();
        const std::string file = userFiles.path() + "/Layouts/Layout.xml";
        const std::string saved = readFile(file);
        EXPECT_THAT(afterSettling([&] { start(); }, [&] { return placed; }), ::testing::IsEmpty()) << saved;
        gallery.reset();
        EXPECT_EQ(readFile(file), saved);
        start();
    }

    /// Where the group of the panel, let go there by its tab over no palette, lies in the open clear of the docks, of
    /// the main window's menu bar, and of the strip and the middle of the palette that holds `other`, where the tab is
    /// let go next, with room around it for its palette's frame: the first such place from the top right of the
    /// screen. Nothing where there is none.
    static std::optional<Point> emptySpaceFor(const std::string& tag, const std::string& other)
    {
        constexpr double kFrame = 12;
        const Point fromTab = topLeftOf(tag) - tabOf(tag);
        const Platform::Size size = groupViewOf(tag).bounds().size;
        const Rect otherFrame = windowOf(other).frame();
        std::vector<Rect> taken{Rect(otherFrame.minX(), otherFrame.maxY() - 30, otherFrame.width(), 30),
            Rect(bodyOf(other) - Point(20, 20), Platform::Size(40, 40))};
        // Nor may the pointer be over a palette, which would take the tab.
        std::vector<Rect> palettes;
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            if (window->isVisible() && window->level() == Platform::WindowLevel::Docked)
                taken.push_back(window->frame());
            if (window->isVisible() && window->level() == Platform::WindowLevel::Floating)
                palettes.push_back(window->frame());
        }
        const Rect screen = Platform::Screen::firstScreen().value_or(Platform::Screen()).visibleFrame;
        // Below the main window's menu bar and the top dock.
        const Rect area = screen.inset(kFrame, kFrame).offset(0, -60);
        for (double y = area.maxY(); y > area.minY(); y -= 20) {
            for (double x = area.maxX(); x > area.minX(); x -= 20) {
                const Point corner = Point(x, y) + fromTab;
                const Rect group(corner.x - kFrame, corner.y - size.height - kFrame, size.width + 2 * kFrame,
                    size.height + 2 * kFrame);
                if (area.contains(group)
                    && std::ranges::none_of(taken, [&](const Rect& each) { return each.intersects(group); })
                    && std::ranges::none_of(palettes, [&](const Rect& each) {
                           return each.contains({x, y});
                       }))
                    return Point(x, y);
            }
        }
        return std::nullopt;
    }

    /// Every tab of every dock goes out into the open, onto the palette that holds `other`, onto the dock and back
    /// onto a tab bar of a dock. Without a place for `emptySpace`, each goes where it finds room.
    void expectEveryTabOfEveryDockToGoOutAndBackIn(const std::string& other, std::optional<Point> emptySpaceOfAll = {})
    {
        for (const std::string& tag : tagsOfEveryDock()) {
            SCOPED_TRACE(tag);
            // A panel docked beside it, whose group takes it back at the end.
            std::string neighbour;
            for (const std::string& each : tagsOfEveryDock()) {
                if (each != tag && (neighbour.empty() || panelNode(each).getTabGroup() == panelNode(tag).getTabGroup()))
                    neighbour = each;
            }

            // The group lands where its picture was let go, on the server too: its top as far above the pointer as
            // it was above the press, and its left side no further left than the group was wide.
            const double above = topLeftOf(tag).y - tabOf(tag).y;
            const double wide = groupViewOf(tag).bounds().width();
            const auto found = emptySpaceOfAll ? emptySpaceOfAll : emptySpaceFor(tag, other);
            ASSERT_TRUE(found) << "the screen has no room for the group in the open";
            const Point emptySpace = *found;
            SCOPED_TRACE("let go at " + std::to_string(emptySpace.x) + ", " + std::to_string(emptySpace.y));
            EXPECT_THAT(afterSettling([&] { flick(tabOf(tag), emptySpace); }), ::testing::IsEmpty());
            EXPECT_FALSE(isDocked(tag));
            const Rect server = settledFrameOnServer(windowOf(tag));
            for (const double top : {topLeftOf(tag).y, server.maxY()})
                EXPECT_NEAR(top, emptySpace.y + above, kNearThePointer) << describe(server);
            EXPECT_GT(server.minX(), emptySpace.x - wide - kNearThePointer) << describe(server);
            EXPECT_LT(server.minX(), emptySpace.x);

            EXPECT_THAT(afterSettling([&] { flick(tabOf(tag), bodyOf(other)); }), ::testing::IsEmpty());
            EXPECT_THAT(afterSettling([&] { flick(tabOf(tag), bodyOf(neighbour)); }), ::testing::IsEmpty());
            const bool dockHasRoom = dockHasRoomFor(tag, neighbour);
            EXPECT_THAT(afterSettling([&] { flick(tabOf(tag), endOfTabBarOf(neighbour)); }), ::testing::IsEmpty());
            if (!dockHasRoom && !isDocked(tag)) {
                // A dock takes no tab whose panel needs more than the room that its groups leave: the painter closes
                // the palette that the tab made, which would take the room of the tabs that follow.
                panelNode(tag).hide(Framework::ObjectVisibility::Invisible);
                settle();
                continue;
            }
            EXPECT_EQ(panelNode(tag).getTabGroup(), panelNode(neighbour).getTabGroup());
            EXPECT_TRUE(isDocked(tag));
        }
    }

    /// Whether the dock of the neighbour's group has the room for the group that holds the tag's panel to join it.
    static bool dockHasRoomFor(const std::string& tag, const std::string& neighbour)
    {
        const auto& from =
            dynamic_cast<const Framework::TabGroupControl&>(*panelNode(tag).getTabGroup()->getFrameworkObject());
        const auto& to =
            dynamic_cast<const Framework::TabGroupControl&>(*panelNode(neighbour).getTabGroup()->getFrameworkObject());
        const int growth = std::max(Framework::orZero(from.Height().minimum()) - Framework::orZero(to.Height()), 0);
        const bool empties = from.getNumTabs() == 1;
        return LayoutManager::instance()->canDock(
            to.getDockLayout(), growth, empties ? from.getTabGroupLayout() : nullptr);
    }

    void expectTheDragsOfADayToBeDrawnOnce();
    void expectEveryTabOfStudioToGoOutAndBackIn(std::optional<Point> emptySpace);
    void expectEveryTabOfCompactToGoOutAndBackIn(std::optional<Point> emptySpace);
    void expectEveryDockMadeByADropToLieClearOfThePalettes();
    void expectAPaletteGrownByADropToPushTheOthersAside();
    void expectATabLetGoOverADockToLieBesideIt();
    void expectPanelsHiddenAllAtOnceToComeBackAsDeepAsTheyLay();
    void expectAPaletteLetGoPastAnEdgeToLieClearOfTheDocks();
    void expectAPaletteLeftWhollyUnderAnotherToComeBackInFront();

    Platform::Handle screens;
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

class BareWorkspaceStoryTest : public WorkspaceStoryTest {
protected:
    BareWorkspaceStoryTest()
        : WorkspaceStoryTest(WindowManager::None)
    {
    }
};

/// On a laptop's screen.
constexpr Platform::Size kLaptopScreen{1280, 800};

class LaptopWorkspaceStoryTest : public WorkspaceStoryTest {
protected:
    LaptopWorkspaceStoryTest()
        : WorkspaceStoryTest(WindowManager::Openbox, kLaptopScreen)
    {
    }
};

class BareLaptopWorkspaceStoryTest : public WorkspaceStoryTest {
protected:
    BareLaptopWorkspaceStoryTest()
        : WorkspaceStoryTest(WindowManager::None, kLaptopScreen)
    {
    }
};

// The drags of a painter's day that once left the gallery painting for ever: Libraries out of the dock, Lists onto
// the Colour palette and Libraries onto its tab bar; then the Stroke tab, let go in the open after a quick flick, lands
// there and not where it was in the dock.
void WorkspaceStoryTest::expectTheDragsOfADayToBeDrawnOnce()
{
    start();
    const Point stroke(1480, kScreenSize.height - 520);
    using Place = std::function<Point()>;
    const std::pair<Place, Place> drags[] = {
        {[] { return tabOf("libraries-panel"); }, [] { return Point(700, 200); }},
        {[] { return tabOf("lists-panel"); }, [] { return bodyOf("colour-panel"); }},
        {[] { return tabOf("libraries-panel"); }, [] { return endOfTabBarOf("colour-panel"); }},
        {[] { return tabOf("sliders-panel"); }, [&] { return stroke; }},
    };
    for (const auto& [from, to] : drags)
        EXPECT_THAT(afterSettling([&] { flick(from(), to()); }), ::testing::IsEmpty());
    EXPECT_EQ(panelNode("libraries-panel").getTabGroup(), panelNode("colour-panel").getTabGroup());
    EXPECT_EQ(&windowOf("lists-panel"), &windowOf("colour-panel"));
    EXPECT_FALSE(isDocked("sliders-panel"));
    const Rect stroked = settledFrameOnServer(windowOf("sliders-panel"));
    EXPECT_TRUE(stroked.inset(-kNearThePointer, -kNearThePointer).contains(stroke)) << describe(stroked);
    expectAQuitAndAStartToKeepTheWorkspace();
}

TEST_F(WorkspaceStoryTest, TheDragsOfADayAreEachDrawnOnceAndLandWhereLetGo)
{
    expectTheDragsOfADayToBeDrawnOnce();
}

TEST_F(BareWorkspaceStoryTest, TheDragsOfADayAreEachDrawnOnceAndLandWhereLetGo)
{
    expectTheDragsOfADayToBeDrawnOnce();
}

void WorkspaceStoryTest::expectEveryTabOfStudioToGoOutAndBackIn(std::optional<Point> emptySpace)
{
    start();
    expectEveryTabOfEveryDockToGoOutAndBackIn("colour-panel", emptySpace);
    expectAQuitAndAStartToKeepTheWorkspace();
}

TEST_F(WorkspaceStoryTest, EveryTabOfEveryDockOfStudioGoesOutAndBackIn)
{
    expectEveryTabOfStudioToGoOutAndBackIn(kEmptySpaceOfStudio);
}

TEST_F(BareWorkspaceStoryTest, EveryTabOfEveryDockOfStudioGoesOutAndBackIn)
{
    expectEveryTabOfStudioToGoOutAndBackIn(kEmptySpaceOfStudio);
}

TEST_F(LaptopWorkspaceStoryTest, EveryTabOfEveryDockOfStudioGoesOutAndBackIn)
{
    expectEveryTabOfStudioToGoOutAndBackIn(std::nullopt);
}

TEST_F(BareLaptopWorkspaceStoryTest, EveryTabOfEveryDockOfStudioGoesOutAndBackIn)
{
    expectEveryTabOfStudioToGoOutAndBackIn(std::nullopt);
}

// Compact after Studio shows both of its dock groups with room, and the Window menu opens its Editors, which then
// takes the tabs dropped on it; a quit and a start keep it all so.
void WorkspaceStoryTest::expectEveryTabOfCompactToGoOutAndBackIn(std::optional<Point> emptySpace)
{
    start();
    loadStockLayout(L"Studio", settle);
    EXPECT_THAT(afterSettling([&] { loadStockLayout(L"Compact", settle); }), ::testing::IsEmpty());
    EXPECT_THAT(afterSettling([&] { gallery->host().executeCommand("Editors|Title", {}); }), ::testing::IsEmpty());
    EXPECT_TRUE(gallery->host().isCommandChecked("Editors|Title", {}));
    expectAQuitAndAStartToKeepTheWorkspace();
    EXPECT_TRUE(gallery->host().isCommandChecked("Editors|Title", {}));
    expectEveryTabOfEveryDockToGoOutAndBackIn("editors-panel", emptySpace);
    expectAQuitAndAStartToKeepTheWorkspace();
}

TEST_F(WorkspaceStoryTest, EveryTabOfEveryDockOfCompactGoesOutAndBackIn)
{
    expectEveryTabOfCompactToGoOutAndBackIn(kEmptySpaceOfCompact);
}

TEST_F(BareWorkspaceStoryTest, EveryTabOfEveryDockOfCompactGoesOutAndBackIn)
{
    expectEveryTabOfCompactToGoOutAndBackIn(kEmptySpaceOfCompact);
}

TEST_F(LaptopWorkspaceStoryTest, EveryTabOfEveryDockOfCompactGoesOutAndBackIn)
{
    expectEveryTabOfCompactToGoOutAndBackIn(std::nullopt);
}

TEST_F(BareLaptopWorkspaceStoryTest, EveryTabOfEveryDockOfCompactGoesOutAndBackIn)
{
    expectEveryTabOfCompactToGoOutAndBackIn(std::nullopt);
}

// Palettes that a painter kept on the right half of a desktop twice as wide come back each where it is seen: near where
// it was, and none wholly under another.
TEST_F(WorkspaceStoryTest, PalettesSavedOffTheScreenComeBackEachWhereItIsSeen)
{
    start();
    gallery.reset();
    const std::string file = userFiles.path() + "/Layouts/Layout.xml";
    const std::string text = readFile(file);
    // As the wider desktop left them: every floating palette moved by its width.
    const std::regex floating(R"((<palette [^>]*bounds="x: )(-?\d+))");
    std::string wide;
    auto last = text.cbegin();
    for (std::sregex_iterator match(text.cbegin(), text.cend(), floating), end; match != end; ++match) {
        wide.append(last, (*match)[2].first).append(std::to_string(std::stoi((*match)[2].str()) + 1920));
        last = (*match)[2].second;
    }
    wide.append(last, text.cend());
    ASSERT_NE(wide, text);
    userFiles.write("Layouts/Layout.xml", wide);

    EXPECT_THAT(afterSettling([&] { start(); }), ::testing::IsEmpty());
    EXPECT_TRUE(logged("totally off screen"));
    takeLog();
    // Each wholly on the screen and clear of the docks, which lie under every palette; none wholly under another, as
    // the invariants hold.
    const Rect screen({}, kScreenSize);
    const auto windowsOf = [](const auto& nodes) {
        std::vector<Platform::Window*> windows;
        for (const Framework::PaletteLayout* node : nodes) {
            const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette());
            if (node->isVisible() && shown && shown->window() && shown->window()->isVisible())
                windows.push_back(shown->window());
        }
        return windows;
    };
    const auto& tree = LayoutManager::instance()->tree();
    const auto docks = windowsOf(tree.mDocks);
    ASSERT_FALSE(docks.empty());
    for (Platform::Window* palette : windowsOf(tree.mPalettes)) {
        const Rect frame = settledFrameOnServer(*palette);
        EXPECT_TRUE(screen.contains(frame)) << describe(frame);
        for (Platform::Window* dock : docks)
            EXPECT_FALSE(frame.intersects(settledFrameOnServer(*dock).inset(1, 1)))
                << "the palette at " << describe(frame) << " covers the dock at " << describe(dock->frame());
    }
}

// The tool bar let go over the palette of Collection lies in front of it, on the server too; the panels hidden all at
// once and a quit and a start leave it in front, as it lay.
void WorkspaceStoryTest::expectPanelsHiddenAllAtOnceToComeBackAsDeepAsTheyLay()
{
    start();
    const auto toolsWindow = [] {
        const auto& bar =
            dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid("tools-bar"));
        return dynamic_cast<Framework::Cocoa::ICocoaObject&>(*bar.getPaletteLayout()->getPalette()).window();
    };
    const auto strip = stripOf(*toolsWindow());
    ASSERT_TRUE(strip);
    const Rect collection = settledFrameOnServer(windowOf("collection-panel"));
    EXPECT_THAT(
        afterSettling([&] { flick(*strip, collection.center() + Point(0, toolsWindow()->frame().height() / 2)); }),
        ::testing::IsEmpty());
    const Rect tools = settledFrameOnServer(*toolsWindow());
    ASSERT_TRUE(collection.contains(tools)) << describe(tools);
    // A point of the bar's own that Collection would hide.
    const Point seen = tools.center();
    xdotool(moveTo(Point(collection.minX() - 40, collection.minY() - 40)));
    settle();
    const Platform::Color inFront = pixelOnServer(seen);

    const WorkspaceInvariants::Places placed = WorkspaceInvariants::places();
    gallery->host().executeCommand("toggle-all-panels", "");
    settle();
    gallery.reset();
    EXPECT_THAT(afterSettling([&] { start(); }, [&] { return placed; }), ::testing::IsEmpty());
    ASSERT_EQ(settledFrameOnServer(*toolsWindow()), tools);
    EXPECT_TRUE(eventually([&] { return pixelOnServer(seen) == inFront; }))
        << "Collection covers the tool bar that lay in front of it";
}

TEST_F(WorkspaceStoryTest, PanelsHiddenAllAtOnceComeBackAfterAStartAsDeepAsTheyLay)
{
    expectPanelsHiddenAllAtOnceToComeBackAsDeepAsTheyLay();
}

TEST_F(BareWorkspaceStoryTest, PanelsHiddenAllAtOnceComeBackAfterAStartAsDeepAsTheyLay)
{
    expectPanelsHiddenAllAtOnceToComeBackAsDeepAsTheyLay();
}

// A bar dragged by its grip out of the top dock makes a palette of its own, which, moved by its grip onto the dock,
// shows a line there and puts the bar back where the line showed, beside the bars and not over them. Dragged along the
// dock by its own grip, a bar stays in the dock rather than cover it in a palette of its own.
TEST_F(WorkspaceStoryTest, ABarGoesOutOfTheTopDockAndBackInWithoutCoveringIt)
{
    start();
    Framework::DockLayout* top = LayoutManager::instance()->findDock(0, Framework::DockStyle::Top);
    ASSERT_TRUE(top && top->getBars().size() == 2);
    Platform::Window& dock = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*top->getPalette()).window();
    const auto& content = *dynamic_cast<TAPaletteView&>(*dock.contentView()).clientView();
    Framework::BarLayout& options = *top->getBars().back();
    const auto grip = [&] {
        const auto& view = dynamic_cast<const TAGroupBoxView&>(viewOf(options.getFrameworkObject()));
        return onScreen(view, view.gripRect().center());
    };
    const Point onTheDock(1200, dock.frame().midY());

    EXPECT_THAT(afterSettling([&] { flick(grip(), Point(900, 780)); }), ::testing::IsEmpty());
    ASSERT_NE(options.getPaletteLayout(), top);
    Platform::Window& palette = *viewOf(options.getFrameworkObject()).window();
    EXPECT_FALSE(settledFrameOnServer(palette).intersects(settledFrameOnServer(dock)));

    const auto strip = stripOf(palette);
    ASSERT_TRUE(strip);
    bool lineShown = false;
    EXPECT_THAT(afterSettling([&] {
        xdotool(moveTo(*strip) + "mousedown 1");
        xdotool(moveTo(*strip + Point(30, 30)));
        xdotool(moveTo(onTheDock));
        // The server has moved the pointer; the program may not have read that yet.
        EXPECT_TRUE(eventually([&] { return content.drawDropIndicator(); }));
        lineShown = content.drawDropIndicator() && content.isDropIndicatorVertical();
        xdotool("mouseup 1");
    }),
        ::testing::IsEmpty());
    EXPECT_TRUE(lineShown);
    EXPECT_FALSE(content.drawDropIndicator());
    EXPECT_EQ(options.getPaletteLayout(), top);
    EXPECT_EQ(top->getBars().back(), &options);

    EXPECT_THAT(afterSettling([&] { flick(grip(), onTheDock + Point(300, 0)); }), ::testing::IsEmpty());
    EXPECT_EQ(options.getPaletteLayout(), top);
    expectAQuitAndAStartToKeepTheWorkspace();
}

// Moved by its strip over a dock, each palette shows a line in the dock where it would join it, and joins it there
// when let go; one that the dock cannot take moves out of the dock's way.
TEST_F(WorkspaceStoryTest, EveryPaletteMovedOntoADockJoinsItOrMovesBesideIt)
{
    start();
    Framework::DockLayout* right = LayoutManager::instance()->findDock(0, Framework::DockStyle::Right);
    ASSERT_TRUE(right);
    Platform::Window& dock = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*right->getPalette()).window();
    const auto& content = *dynamic_cast<TAPaletteView&>(*dock.contentView()).clientView();

    std::vector<std::string> floating;
    for (const auto* palette : LayoutManager::instance()->tree().mPalettes) {
        for (const auto* group :
            palette->isVisible() ? palette->getTabGroups() : std::vector<Framework::TabGroupLayout*>{})
            floating.push_back(group->getPanels().front()->getTag());
    }
    ASSERT_FALSE(floating.empty());
    for (const std::string& tag : floating) {
        SCOPED_TRACE(tag);
        if (isDocked(tag))
            continue;
        Platform::Window& window = windowOf(tag);
        const auto strip = stripOf(window);
        ASSERT_TRUE(strip);
        const Point over(dock.frame().midX(), dock.frame().midY() - 100);
        bool lineShown = false;
        EXPECT_THAT(afterSettling([&] {
            xdotool(moveTo(*strip) + "mousedown 1");
            xdotool(moveTo(*strip - Point(30, 30)));
            xdotool(moveTo(over));
            // The server has moved the pointer; give the program a moment to read that, where a dock takes it.
            for (const QDeadlineTimer deadline(1000); !content.drawDropIndicator() && !deadline.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            lineShown = content.drawDropIndicator();
            xdotool("mouseup 1");
        }),
            ::testing::IsEmpty());
        EXPECT_FALSE(content.drawDropIndicator());
        if (isDocked(tag)) {
            EXPECT_TRUE(lineShown);
            EXPECT_EQ(&windowOf(tag), &dock);
        } else {
            EXPECT_FALSE(lineShown);
            EXPECT_FALSE(settledFrameOnServer(windowOf(tag)).intersects(settledFrameOnServer(dock).inset(1, 1)));
        }
    }
    expectAQuitAndAStartToKeepTheWorkspace();
}

// A dock that a drop makes, on any side and in either stock layout, by a palette moved by its strip, a tab or a bar:
// the palettes and bars that it would lie under move out of its way, and a quit and a start keep them so.
void WorkspaceStoryTest::expectEveryDockMadeByADropToLieClearOfThePalettes()
{
    using Framework::DockStyle;
    using Place = std::function<Point()>;
    const Point left(2, kScreenSize.height / 2);
    const Point right(kScreenSize.width - 2, kScreenSize.height / 2);
    const Point bottom(kScreenSize.width / 2, 2);
    const struct {
        const char* what;
        const wchar_t* layout;
        Place from;
        Point to;
        DockStyle side;
        /// What comes first: a bar leaves its dock by its grip for a palette of its own, which docks by its strip.
        std::function<void()> before = [] {};
    } drops[] = {
        {"Canvas by its strip", L"Studio", [] { return *stripOf(windowOf("canvas-panel")); }, left, DockStyle::Left},
        {"the tab of Layers", L"Studio", [] { return tabOf("layers-panel"); }, left, DockStyle::Left},
        {"the Tools bar by its strip", L"Studio", [] { return *stripOf(barWindowOf("tools-bar")); }, left,
            DockStyle::Left},
        {"the options bar by its strip", L"Studio", [] { return *stripOf(barWindowOf("options-bar")); }, bottom,
            DockStyle::Bottom, [] { flick(gripOf("options-bar"), Point(900, 780)); }},
        {"the Tools bar of Compact by its strip", L"Compact", [] { return *stripOf(barWindowOf("tools-bar")); }, right,
            DockStyle::Right},
    };
    start();
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        loadStockLayout(drop.layout, settle);
        ASSERT_FALSE(LayoutManager::instance()->findDock(0, drop.side));
        drop.before();
        settle();
        EXPECT_THAT(afterSettling([&] { carry(drop.from(), drop.to); }), ::testing::IsEmpty());
        const Framework::DockLayout* dock = LayoutManager::instance()->findDock(0, drop.side);
        ASSERT_TRUE(dock && shownWindowOf(*dock));
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
        expectAQuitAndAStartToKeepTheWorkspace();
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
    }
}

TEST_F(WorkspaceStoryTest, EveryDockMadeByADropLiesClearOfThePalettesAlsoAfterAStart)
{
    expectEveryDockMadeByADropToLieClearOfThePalettes();
}

TEST_F(BareWorkspaceStoryTest, EveryDockMadeByADropLiesClearOfThePalettesAlsoAfterAStart)
{
    expectEveryDockMadeByADropToLieClearOfThePalettes();
}

// A palette that a drop makes larger, by a group dropped on its body or a tab on its tab bar, lies whole in front of
// the palettes beside it, which move clear of it, on the server too.
void WorkspaceStoryTest::expectAPaletteGrownByADropToPushTheOthersAside()
{
    using Place = std::function<Point()>;
    const struct {
        const char* what;
        Place from;
        Place to;
        const char* grown;
    } drops[] = {
        {"Lists onto Colour", [] { return tabOf("lists-panel"); }, [] { return bodyOf("colour-panel"); },
            "colour-panel"},
        {"Workspace onto Brushes", [] { return tabOf("workspace-panel"); }, [] { return bodyOf("popups-panel"); },
            "popups-panel"},
        {"Lists onto the tab bar of Layers", [] { return tabOf("lists-panel"); },
            [] { return endOfTabBarOf("layers-panel"); }, "layers-panel"},
        {"Stroke onto Layers", [] { return tabOf("sliders-panel"); }, [] { return bodyOf("layers-panel"); },
            "layers-panel"},
    };
    start();
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        loadStockLayout(L"Studio", settle);
        const Rect before = windowOf(drop.grown).frame();
        std::map<const Platform::Window*, bool> clearBefore;
        for (const auto& window : Platform::Application::shared().orderedWindows())
            clearBefore[window.get()] = !window->frame().intersects(before);
        EXPECT_THAT(afterSettling([&] { flick(drop.from(), drop.to()); }), ::testing::IsEmpty());
        Platform::Window& grown = windowOf(drop.grown);
        ASSERT_GT(grown.frame().height(), before.height());
        const Rect frame = settledFrameOnServer(grown);
        bool inFront = false;
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            inFront = inFront || window.get() == &grown;
            if (window.get() == &grown || !window->isVisible() || window->level() != Platform::WindowLevel::Floating
                || !window->frame().intersects(frame.inset(1, 1)))
                continue;
            EXPECT_TRUE(inFront) << "the palette at " << describe(window->frame()) << " lies over the grown one at "
                                 << describe(frame);
            EXPECT_FALSE(clearBefore[window.get()]) << "the palette at " << describe(window->frame())
                                                    << " was not moved clear of the grown one at " << describe(frame);
        }
    }
}

TEST_F(WorkspaceStoryTest, APaletteGrownByADropLiesInFrontAndClearOfThoseBesideIt)
{
    expectAPaletteGrownByADropToPushTheOthersAside();
}

TEST_F(BareWorkspaceStoryTest, APaletteGrownByADropLiesInFrontAndClearOfThoseBesideIt)
{
    expectAPaletteGrownByADropToPushTheOthersAside();
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// A tab let go over a dock that does not take it, or over the top bar, makes a palette that lies beside the dock or
// below the bar, clear of their panels and bars, as a palette moved there by its strip does.
void WorkspaceStoryTest::expectATabLetGoOverADockToLieBesideIt()
{
    const Point overTheGroups(kScreenSize.width - 160, kScreenSize.height - 700);
    const Point overTheTopBar(600, kScreenSize.height - 10);
    start();
    for (const Point to : {overTheGroups, overTheTopBar}) {
        SCOPED_TRACE(describe(Rect(to, {})));
        loadStockLayout(L"Studio", settle);
        EXPECT_THAT(afterSettling([&] { flick(tabOf("layers-panel"), to); }), ::testing::IsEmpty());
        ASSERT_FALSE(isDocked("layers-panel"));
        settledFrameOnServer(windowOf("layers-panel"));
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
    }
}

TEST_F(WorkspaceStoryTest, ATabLetGoOverADockLiesBesideIt)
{
    expectATabLetGoOverADockToLieBesideIt();
}

TEST_F(BareWorkspaceStoryTest, ATabLetGoOverADockLiesBesideIt)
{
    expectATabLetGoOverADockToLieBesideIt();
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// A palette moved by its strip to the last row or column of each side of the screen, over the top bar, the right dock
// and the Tools bar, lies on the screen afterwards, clear of the docks, on the server too.
void WorkspaceStoryTest::expectAPaletteLetGoPastAnEdgeToLieClearOfTheDocks()
{
    const Point lastRows[] = {Point(300, kScreenSize.height), Point(600, kScreenSize.height - 1), Point(960, 0),
        Point(0, 540), Point(kScreenSize.width - 1, 540), Point(kScreenSize.width - 1, kScreenSize.height)};
    start();
    for (const Point to : lastRows) {
        SCOPED_TRACE(describe(Rect(to, {})));
        loadStockLayout(L"Studio", settle);
        EXPECT_THAT(afterSettling([&] { carry(*stripOf(windowOf("layers-panel")), to); }), ::testing::IsEmpty());
        if (isDocked("layers-panel"))
            continue;
        const Rect frame = settledFrameOnServer(windowOf("layers-panel"));
        EXPECT_TRUE(Rect({}, kScreenSize).contains(frame)) << describe(frame);
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
    }
    loadStockLayout(L"Studio", settle);
    const Point tools = barWindowOf("tools-bar").frame().center();
    EXPECT_THAT(afterSettling([&] { carry(*stripOf(windowOf("layers-panel")), tools); }), ::testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
}

TEST_F(WorkspaceStoryTest, APaletteLetGoPastAnEdgeLiesOnTheScreenClearOfTheDocks)
{
    expectAPaletteLetGoPastAnEdgeToLieClearOfTheDocks();
}

TEST_F(BareWorkspaceStoryTest, APaletteLetGoPastAnEdgeLiesOnTheScreenClearOfTheDocks)
{
    expectAPaletteLetGoPastAnEdgeToLieClearOfTheDocks();
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// Layers moved by its strip into Colour, and Colour brought in front of it by a click on its strip: nothing of Layers
// shows. After a quit and a start it lies where it was, in front of Colour, on the server too.
void WorkspaceStoryTest::expectAPaletteLeftWhollyUnderAnotherToComeBackInFront()
{
    start();
    const Rect colour = settledFrameOnServer(windowOf("colour-panel"));
    const Rect layers = settledFrameOnServer(windowOf("layers-panel"));
    const auto strip = stripOf(windowOf("layers-panel"));
    ASSERT_TRUE(strip);
    carry(*strip, *strip + (colour.origin - layers.origin) + Point(10, 10));
    settle();
    const Rect under = settledFrameOnServer(windowOf("layers-panel"));
    ASSERT_TRUE(colour.inset(-1, -1).contains(under)) << describe(under);
    xdotool(moveTo(Point(colour.minX() - 40, colour.minY() - 40)));
    settle();
    // What shows of Layers, at points over the whole of it.
    const auto pixels = [&] {
        std::vector<Platform::Color> shown;
        for (int row = 1; row < 6; ++row) {
            for (int column = 1; column < 6; ++column)
                shown.push_back(pixelOnServer(
                    Point(under.minX() + under.width() * column / 6, under.minY() + under.height() * row / 6)));
        }
        return shown;
    };
    const auto layersShown = pixels();
    const auto colourStrip = stripOf(windowOf("colour-panel"));
    ASSERT_TRUE(colourStrip);
    ASSERT_FALSE(under.contains(*colourStrip));
    xdotool(moveTo(*colourStrip) + "click 1");
    xdotool(moveTo(Point(colour.minX() - 40, colour.minY() - 40)));
    settle();
    ASSERT_TRUE(eventually([&] { return pixels() != layersShown; })) << "Colour came in front of Layers";

    gallery.reset();
    start();
    EXPECT_EQ(settledFrameOnServer(windowOf("layers-panel")), under);
    xdotool(moveTo(Point(colour.minX() - 40, colour.minY() - 40)));
    EXPECT_TRUE(eventually([&] { return pixels() == layersShown; })) << "Colour hides the whole of Layers";
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), ::testing::IsEmpty());
}

TEST_F(WorkspaceStoryTest, APaletteLeftWhollyUnderAnotherComesBackInFrontAfterAStart)
{
    expectAPaletteLeftWhollyUnderAnotherToComeBackInFront();
}

TEST_F(BareWorkspaceStoryTest, APaletteLeftWhollyUnderAnotherComesBackInFrontAfterAStart)
{
    expectAPaletteLeftWhollyUnderAnotherToComeBackInFront();
}

} // namespace Tavon::Ardenix::Testing
