// A floating palette that grows, as when its folded group opens again or a panel of it shows more, keeps its top left
// corner, and so would run past the bottom of its screen when it lies low: it stays on its screen instead, where its
// panels can be reached.
#include "DataBinding/Client/TypedDataSource.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/PushedPalettes.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATemporalPaletteView.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Point;
using Platform::Rect;
using namespace PushedPalettes;

constexpr Rect kDesktop{0, 0, 1920, 1080};

/// The floating palettes that hold tab groups of the layout's panels, by name, with the tag of the first panel of their
/// first group.
std::vector<std::pair<std::string, std::string>> palettesWithGroups()
{
    std::vector<std::pair<std::string, std::string>> found;
    const auto shown = floating();
    for (const auto& [name, place] : WorkspaceInvariants::places()) {
        if (shown.contains(name) && !place.groups.empty()
            && dynamic_cast<Framework::PanelLayout*>(
                Framework::LayoutManager::instance()->getLayoutObjectByGuid(place.groups.begin()->first)))
            found.emplace_back(name, place.groups.begin()->first);
    }
    return found;
}

} // namespace

class PalettesGrowingTest : public ::testing::Test {
protected:
    ~PalettesGrowingTest() override { gallery.reset(); }

    void start(const std::wstring& layout)
    {
        gallery.reset();
        userFiles.emplace();
        gallery.emplace(userFiles->path());
        user.settle();
        if (layout == L"Studio")
            return;
        auto& layouts = *Framework::LayoutManager::instance();
        const auto stock = layouts.getStockLayoutList();
        layouts.loadDefaultLayout(static_cast<std::size_t>(std::distance(stock.begin(), stock.find(layout))));
        user.settle();
    }

    /// Starts with the layout, and with Editors, which Compact does not show, shown by the Window menu there.
    void startWithEditors(const std::wstring& layout)
    {
        start(layout);
        if (!floating().contains("the palette of editors-panel")) {
            chooseFromMenuBar({"Window", "Editors"});
            user.settle();
        }
    }

    void quitAndStart()
    {
        gallery.reset();
        gallery.emplace(userFiles->path());
        user.settle();
    }

    /// Moves the palette by its strip so that its bottom lies a few points above the bottom of the screen.
    void moveLow(const std::string& name)
    {
        const Rect frame = floating().at(name);
        const Point strip(frame.midX(), frame.maxY() - 4);
        user.drag(strip, strip - Point(0, frame.minY() - kDesktop.minY() - 4));
        user.settle();
    }

    const Platform::Handle screens = Platform::Screen::replaceScreens({{kDesktop, kDesktop, 1}});
    User user;
    std::optional<TemporaryFolder> userFiles;
    std::optional<Example::Gallery> gallery;

    /// Starts each stock layout afresh for every floating palette of it and every grip, and gives `check` the palette's
    /// name, the grip, the palette's frame, its window and the point that the grip presses; a grip whose point lies on
    /// another window is passed over.
    template <class Grips, class Check>
    void eachFloatingPaletteByEachGrip(const Grips& grips, Check check)
    {
        for (const wchar_t* layout : {L"Studio", L"Compact"}) {
            startWithEditors(layout);
            std::vector<std::string> names;
            for (const auto& [name, frame] : floating())
                names.push_back(name);
            for (const std::string& name : names) {
                for (const auto& grip : grips) {
                    SCOPED_TRACE(
                        name + " by its " + grip.what + (layout == std::wstring(L"Studio") ? ", Studio" : ", Compact"));
                    startWithEditors(layout);
                    const Rect frame = floating().at(name);
                    const Point from = grip.at(frame);
                    const Platform::Window* pressed = Platform::Application::shared().windowAtPoint(from);
                    if (!pressed || pressed->frame() != frame)
                        continue;
                    check(name, grip, frame, *pressed, from);
                }
            }
        }
    }
};

// Every floating palette of both stock layouts, its group folded to its tab by a double-click, moved low on the screen
// and opened again by another: it lies on the screen, and so it comes back after a quit and a start (Editors ran 369
// points past the bottom, and a start left it there). In Compact, Layers is torn off its dock first.
TEST_F(PalettesGrowingTest, AFoldedPaletteOpenedLowOnTheScreenStaysOnIt)
{
    for (const wchar_t* layout : {L"Studio", L"Compact"}) {
        start(layout);
        if (layout != std::wstring(L"Studio")) {
            user.drag(tabOf("layers-panel"), Point(kDesktop.midX(), kDesktop.midY()));
            user.settle();
        }
        const auto palettes = palettesWithGroups();
        ASSERT_FALSE(palettes.empty());
        for (const auto& [name, tag] : palettes) {
            SCOPED_TRACE(name + (layout == std::wstring(L"Studio") ? " in Studio" : " in Compact"));
            const Rect open = floating().at(name);
            user.doubleClick(tabOf(tag));
            user.settle();
            ASSERT_LT(floating().at(name).height(), open.height()) << "not folded";
            moveLow(name);
            user.doubleClick(tabOf(tag));
            user.settle();
            EXPECT_EQ(floating().at(name).height(), open.height()) << "not opened again";
            EXPECT_THAT(runPastTheirScreens({name}), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
            const Rect opened = floating().at(name);
            quitAndStart();
            EXPECT_EQ(describe(floating().at(name)), describe(opened)) << "after a quit and a start";
            EXPECT_THAT(takeLog(), testing::IsEmpty());
        }
    }
}

// Canvas, Mirror painting turned off, moved low on the screen and Mirror painting turned on again, which shows the
// axes once more: Canvas grew 44 points past the bottom of the screen.
TEST_F(PalettesGrowingTest, APaletteWhosePanelShowsMoreLowOnTheScreenStaysOnIt)
{
    start(L"Studio");
    auto& mirror = *DataBinding::typedSource<bool>(gallery->host().getDataSource(std::string("use-symmetry"), false));
    mirror = false;
    user.settle();
    const Rect small = floating().at("the palette of canvas-panel");
    moveLow("the palette of canvas-panel");
    mirror = true;
    user.settle();
    EXPECT_GT(floating().at("the palette of canvas-panel").height(), small.height()) << "did not grow";
    EXPECT_THAT(runPastTheirScreens({"the palette of canvas-panel"}), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// A palette of two tabs, Stroke from the dock let go on Editors' tab bar, moved low on the screen while Stroke shows,
// and Editors' tab clicked, in both stock layouts: the palette grows to Editors' height and stays on the screen; it
// grew 504 pixels past the bottom.
TEST_F(PalettesGrowingTest, APaletteWhoseTallerTabIsChosenLowOnTheScreenStaysOnIt)
{
    for (const wchar_t* layout : {L"Studio", L"Compact"}) {
        SCOPED_TRACE(layout == std::wstring(L"Studio") ? "Studio" : "Compact");
        startWithEditors(layout);
        ASSERT_TRUE(floating().contains("the palette of editors-panel")) << WorkspaceInvariants::describeWindows();
        user.drag(tabOf("sliders-panel"), endOfTabBarOf("editors-panel"));
        user.settle();
        const Rect withStroke = floating().at("the palette of editors-panel");
        moveLow("the palette of editors-panel");
        user.click(tabOf("editors-panel"));
        user.settle();
        EXPECT_GT(floating().at("the palette of editors-panel").height(), withStroke.height()) << "did not grow";
        EXPECT_THAT(runPastTheirScreens({"the palette of editors-panel"}), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

// Every floating palette of both stock layouts made larger by each edge and by its corner, as far as the screen's edge:
// it stops at the docks, the menu bars and the bars that it did not lie over, and at the edge of the screen, and so it
// comes back after a quit and a start. Taken 6 points in from its edge it ran 5 points past the screen.
// Layers ran 95 points over the right dock's tabs and the Workspace panel's buttons, Editors in Compact over the left
// dock, and over the whole Tools bar but for 4 points.
TEST_F(PalettesGrowingTest, APaletteMadeLargerByItsEdgesStopsAtTheDocks)
{
    struct Grip {
        const char* what;
        std::function<Point(const Rect&)> at;
        std::function<Point(const Point&)> to;
    };
    const Grip grips[] = {
        {"right edge", [](const Rect& frame) { return Point(frame.maxX() - 5, frame.midY()); },
            [](const Point& from) { return Point(kDesktop.maxX() - 1, from.y); }},
        {"left edge", [](const Rect& frame) { return Point(frame.minX() + 5, frame.midY()); },
            [](const Point& from) { return Point(kDesktop.minX() + 1, from.y); }},
        {"bottom edge", [](const Rect& frame) { return Point(frame.midX(), frame.minY() + 5); },
            [](const Point& from) { return Point(from.x, kDesktop.minY() + 1); }},
        {"corner", [](const Rect& frame) { return Point(frame.maxX() - 5, frame.minY() + 5); },
            [](const Point&) { return Point(kDesktop.maxX() - 1, kDesktop.minY() + 1); }},
    };
    // What the palette lies over itself: one made as large as the room between the docks leaves no room for those
    // that it pushes aside.
    const auto overTheBars = [](const std::string& name) {
        auto problems = WorkspaceInvariants::menuBarsAndDockedTabsAreFree();
        std::erase_if(problems, [&](const std::string& problem) { return !problem.starts_with(name + " at "); });
        return problems;
    };
    // Nor over a palette that holds bars alone, such as the Tools bar, whose every point is a tool.
    const auto barsUnder = [](const Platform::Window& resized, const Rect& was) {
        std::vector<std::string> problems;
        for (const auto& other : Platform::Application::shared().windows()) {
            const Rect bar = other->frame();
            if (other.get() != &resized && other->isVisible() && Framework::Cocoa::holdsBarsAlone(*other)
                && !was.intersects(bar.inset(1, 1)) && resized.frame().intersects(bar.inset(1, 1)))
                problems.push_back("a bar at " + describe(bar) + " under " + describe(resized.frame()));
        }
        return problems;
    };
    eachFloatingPaletteByEachGrip(grips,
        [&](const std::string& name, const Grip& grip, const Rect& frame, const Platform::Window& pressed,
            const Point& from) {
            const auto before = WorkspaceInvariants::places();
            const auto was = floating();
            user.drag(from, grip.to(from));
            user.settle();
            EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks(before), testing::IsEmpty());
            EXPECT_THAT(overTheBars(name), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(before), testing::IsEmpty());
            EXPECT_THAT(barsUnder(pressed, frame), testing::IsEmpty());
            const auto resized = floating();
            EXPECT_THAT(runPastTheirScreens({name}), testing::IsEmpty());
            quitAndStart();
            EXPECT_EQ(floating(), resized) << "after a quit and a start";
            EXPECT_THAT(takeLog(), testing::IsEmpty());
        });
}

// Every floating palette of both stock layouts made larger by each edge and by its corner by a little, where there is
// room for what it comes over: each palette that it then hides more than a little of, or whose tabs it comes over, is
// pushed aside to where it shows, and stays there after a quit and a start. Editors widened by its left edge in Compact
// left 110 of My tools' 154 points under it and its tab cut.
TEST_F(PalettesGrowingTest, APaletteMadeLargerByItsEdgesPushesAsideWhatItComesOver)
{
    constexpr double kBy = 160;
    struct Grip {
        const char* what;
        std::function<Point(const Rect&)> at;
        Point by;
    };
    const Grip grips[] = {
        {"right edge", [](const Rect& frame) { return Point(frame.maxX() - 3, frame.midY()); }, Point(kBy, 0)},
        {"left edge", [](const Rect& frame) { return Point(frame.minX() + 3, frame.midY()); }, Point(-kBy, 0)},
        {"bottom edge", [](const Rect& frame) { return Point(frame.midX(), frame.minY() + 3); }, Point(0, -kBy)},
        {"corner", [](const Rect& frame) { return Point(frame.maxX() - 3, frame.minY() + 3); }, Point(kBy, -kBy)},
    };
    // What the grown palette, in front, hides of each other one that it did not hide before.
    const auto leftUnder = [](const Platform::Window& resized, const std::map<std::string, Rect>& was) {
        std::vector<std::string> problems;
        const Rect now = resized.frame();
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            const auto window = place.window.lock();
            const Rect frame = place.frame;
            const auto before = was.find(name);
            if (!window || window.get() == &resized || before == was.end() || before->second != frame)
                continue;
            const bool isABar = Framework::Cocoa::holdsBarsAlone(*window);
            const bool hidden = Framework::Cocoa::Placement::hidesMoreThanALittle(now, frame, isABar);
            if (hidden && !Framework::Cocoa::Placement::hidesMoreThanALittle(was.at(""), frame, isABar))
                problems.push_back(name + " at " + describe(frame) + " left under " + describe(now));
        }
        return problems;
    };
    eachFloatingPaletteByEachGrip(grips,
        [&](const std::string& name, const Grip& grip, const Rect& frame, const Platform::Window& pressed,
            const Point& from) {
            auto was = floating();
            was.emplace("", frame);
            const auto tabsBefore = WorkspaceInvariants::hiddenTabs();
            user.drag(from, from + grip.by);
            user.settle();
            EXPECT_THAT(leftUnder(pressed, was), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::tabsCanBeClicked(tabsBefore), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
            EXPECT_THAT(runPastTheirScreens({name}), testing::IsEmpty());
            const auto resized = floating();
            quitAndStart();
            EXPECT_EQ(floating(), resized) << "after a quit and a start";
            EXPECT_THAT(takeLog(), testing::IsEmpty());
        });
}

// The quick palette comes up around the pointer, over the dock where the pointer is there: kept open, it lies among the
// palettes for good, beside the dock rather than over its tabs and buttons, in both stock layouts. It stayed over it.
TEST_F(PalettesGrowingTest, AQuickPaletteKeptOpenOverADockMovesBesideIt)
{
    for (const wchar_t* layout : {L"Studio", L"Compact"}) {
        SCOPED_TRACE(layout == std::wstring(L"Studio") ? "Studio" : "Compact");
        start(layout);
        std::vector<Rect> docks;
        for (const auto& window : Platform::Application::shared().windows()) {
            if (window->isVisible() && window->level() == Platform::WindowLevel::Docked
                && window->frame().height() > window->frame().width())
                docks.push_back(window->frame());
        }
        ASSERT_FALSE(docks.empty());
        user.hover(Spot(Point(docks.front().midX(), docks.front().midY())));
        gallery->host().executeCommand("Palettes|Quick", {});
        user.settle();
        const auto quick = [] {
            for (const auto& window : Platform::Application::shared().windows()) {
                if (window->isVisible() && dynamic_cast<const TATemporalPaletteView*>(window->contentView().get()))
                    return window->frame();
            }
            return Rect();
        };
        ASSERT_TRUE(quick().intersects(docks.front())) << describe(quick()) << " came up clear of the dock";
        *DataBinding::typedSource<bool>(gallery->host().getDataSource(std::string("pinned-temporal-palette"), false)) =
            true;
        user.settle();
        for (const Rect& dock : docks) {
            EXPECT_FALSE(quick().intersects(dock.inset(1, 1))) << describe(quick()) << " over " << describe(dock);
        }
        EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
        *DataBinding::typedSource<bool>(gallery->host().getDataSource(std::string("pinned-temporal-palette"), false)) =
            false;
        user.settle();
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

} // namespace Tavon::Ardenix::Testing
