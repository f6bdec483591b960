// The desktop story of a painter's day with the gallery's docks (WorkspaceStoryTest.cpp, WorkspaceStoryDocksTest.cpp):
// the fixture that starts the gallery on a real X server and checks what a painter counts on after each step, and
// where its steps take hold of the workspace.
#pragma once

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

namespace DesktopStory {

using Framework::LayoutManager;
using Platform::Point;
using Platform::Rect;

/// A tab dropped in the open lands with its group where the dragged picture of the group was, give or take the
/// palette's title strip.
inline constexpr double kNearThePointer = 40;
/// Where a tab is let go in the open: between the palettes and the dock of Studio, and beside the editors of Compact,
/// with room for the tallest and the widest panel.
inline constexpr Point kEmptySpaceOfStudio{1500, 780};
inline constexpr Point kEmptySpaceOfCompact{1300, 780};

const Platform::View& viewOf(Framework::IFrameworkObject* object);
Platform::Window& windowOf(const std::string& tag);
/// The top left corner of the panel's group on the screen.
Point topLeftOf(const std::string& tag);
/// The middle of the panel itself.
Point bodyOf(const std::string& tag);
bool isDocked(const std::string& tag);
/// A point of the palette's strip or grip, by which it is moved.
std::optional<Point> stripOf(Platform::Window& window);
std::string describe(const Rect& frame);
std::string readFile(const std::string& path);
/// The window of the palette or dock that the node shows, when it shows.
Platform::Window* shownWindowOf(const Framework::PaletteLayout& node);
/// The window of the palette or dock that holds the bar.
Platform::Window& barWindowOf(const std::string& tag);
/// The middle of the bar's grip, by which it is dragged out of a dock.
Point gripOf(const std::string& tag);

} // namespace DesktopStory

using namespace DesktopStory;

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

    /// Tab, pressed on the server, goes round every view of the key window that takes typing.
    static std::vector<std::string> theKeyViewLoopHolds()
    {
        return WorkspaceInvariants::tabGoesRoundTheKeyViews([] {
            xdotool("key Tab");
            Script::settle(1);
        });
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
        EXPECT_THAT(theKeyViewLoopHolds(), ::testing::IsEmpty());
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
            EXPECT_THAT(theKeyViewLoopHolds(), ::testing::IsEmpty());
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
    void expectAStockLayoutPressedToGiveWhatAStartGives();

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

} // namespace Tavon::Ardenix::Testing
