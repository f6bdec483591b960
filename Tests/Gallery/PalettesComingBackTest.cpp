// What comes back after the palettes were hidden for a while lies clear of the docks made meanwhile: a bar let go at
// an edge of the screen while the palettes were away makes a dock there, which those coming back make way for.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Screen.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/PushedPalettes.h"
#include "Tests/Support/PushedPalettesStarts.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Point;
using Platform::Rect;
using namespace PushedPalettes;

constexpr Rect kDesktop{0, 0, 1920, 1080};

} // namespace

using PalettesComingBackTest = PushedPalettesStarts;

// A palette is left near an edge where no dock is, the palettes are hidden, and while they are away a dock is made at
// that edge: the Tools bar let go there by its strip, or a dock's tab shown alone and let go there. When they come
// back, the one at the edge lies beside the new dock, not over it, in both stock layouts; it came back over the dock,
// which it hid the panels and bars of.
TEST_F(PalettesComingBackTest, WhatComesBackMakesWayForADockMadeWhileItWasAway)
{
    enum class Edge { Left, Right };
    struct Row {
        const char* what;
        const wchar_t* layout;
        const char* hide;
        /// The palette left at the edge, and the tab that makes it one where the layout docks it.
        std::string palette;
        std::string tornOff;
        Edge edge;
        std::function<void(Point edge)> makeDock;
    };
    const auto toolsBarTo = [this](Point edge) {
        const Rect tools = floating().at("the palette of tools-bar");
        user.drag(Point(tools.midX(), tools.maxY() - 4), edge);
        user.settle();
    };
    const auto strokeAloneTo = [this](Point edge) {
        chooseFromMenuBar({"Window", "Stroke"});
        user.settle();
        user.drag(tabOf("sliders-panel"), edge);
        user.settle();
    };
    const std::vector<Row> rows{
        {"the Tools bar, the palettes hidden", L"Studio", "toggle-all-panels", "the palette of canvas-panel", "",
            Edge::Left, toolsBarTo},
        {"the Tools bar, the palettes hidden", L"Compact", "toggle-all-panels", "the palette of layers-panel",
            "layers-panel", Edge::Right, toolsBarTo},
        {"Stroke shown alone, all hidden", L"Studio", "toggle-all", "the palette of canvas-panel", "", Edge::Left,
            strokeAloneTo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.what) + (row.layout == std::wstring(L"Studio") ? " in Studio" : " in Compact"));
        start(kDesktop);
        if (row.layout != std::wstring(L"Studio"))
            loadStock(row.layout);
        if (!row.tornOff.empty()) {
            user.drag(tabOf(row.tornOff), Point(kDesktop.midX(), kDesktop.midY()));
            user.settle();
        }
        ASSERT_TRUE(floating().contains(row.palette)) << WorkspaceInvariants::describeWindows();
        // By its strip, to 8 points from the edge.
        const Rect frame = floating().at(row.palette);
        const Point strip(frame.midX(), frame.maxY() - 4);
        const double dx = row.edge == Edge::Left ? 8 - frame.minX() : kDesktop.maxX() - 8 - frame.maxX();
        user.drag(strip, strip + Point(dx, 0));
        user.settle();
        const Rect atTheEdge = floating().at(row.palette);
        gallery->host().executeCommand(row.hide, "");
        user.settle();
        ASSERT_FALSE(floating().contains(row.palette));
        row.makeDock(Point(row.edge == Edge::Left ? 0 : kDesktop.maxX() - 1, kDesktop.midY()));
        const auto places = WorkspaceInvariants::places();
        gallery->host().executeCommand(row.hide, "");
        user.settle();
        ASSERT_TRUE(floating().contains(row.palette)) << WorkspaceInvariants::describeWindows();
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks(places), testing::IsEmpty())
            << "it lay at " << describe(atTheEdge) << "\n"
            << WorkspaceInvariants::describeWindows();
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(places), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

// With the palettes hidden, a palette shown meanwhile where those hidden lie, or moved elsewhere, and the screen made
// smaller while they are away and larger again once they are back. Then what came back and what showed meanwhile hide
// no more than a little of one another and every tab shows, and once the screen is as large as before, every palette
// that the painter did not move lies where it lay before: Layers, shown and moved while the others were away, stayed
// where the smaller screen had put it, over Editors' strip, and the Tools bar 76 points higher than it was.
TEST_F(PalettesComingBackTest, WhatShowedWhileThePalettesWereAwayAndWhatComesBackLieApart)
{
    struct Row {
        const char* what;
        std::function<void()> meanwhile;
        bool screenChanges = false;
        /// What the painter let go where those that come back lie, which makes way for them, and which need not lie
        /// where it was let go once the screen is larger again.
        std::set<std::string> moved = {};
    };
    const auto libraries = [this] {
        user.drag(tabOf("libraries-panel"), Point(1300, kDesktop.maxY() - 300));
        user.settle();
    };
    const auto stroke = [this] {
        user.drag(tabOf("sliders-panel"), Point(1300, kDesktop.maxY() - 300));
        user.settle();
    };
    const auto layersTo = [this](Point to) {
        return [this, to] {
            chooseFromMenuBar({"Window", "Layers"});
            user.settle();
            const Rect layers = floating().at("the palette of layers-panel");
            user.drag(Point(layers.midX(), layers.maxY() - 4), to);
            user.settle();
        };
    };
    const auto layersOverColour = layersTo(Point(1250, kDesktop.maxY() - 160));
    const auto layersBelowColour = layersTo(Point(1250, kDesktop.maxY() - 720));
    const std::vector<Row> rows{
        {"Libraries out of the dock", libraries},
        {"Layers shown and moved over Colour", layersOverColour},
        {"Layers shown and moved below Colour, the screen smaller", layersBelowColour, true,
            {"the palette of layers-panel"}},
        {"Layers shown and moved below Colour, Stroke out of the dock, the screen smaller",
            [&] {
                layersBelowColour();
                stroke();
            },
            true, {"the palette of layers-panel", "the palette of sliders-panel"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        start(kDesktop);
        const auto atTheStart = floating();
        gallery->host().executeCommand("toggle-all-panels", "");
        user.settle();
        row.meanwhile();
        auto before = atTheStart;
        for (const auto& [name, frame] : floating())
            before.insert_or_assign(name, frame);
        if (row.screenChanges) {
            screens.cancel();
            screens = Platform::Screen::replaceScreens({{{0, 0, 1366, 768}, {0, 0, 1366, 768}, 1}});
            user.settle();
        }
        gallery->host().executeCommand("toggle-all-panels", "");
        user.settle();
        if (row.screenChanges) {
            screens.cancel();
            screens = Platform::Screen::replaceScreens({{kDesktop, kDesktop, 1}});
            user.settle();
            for (const auto& [name, frame] : floating()) {
                if (before.contains(name) && !row.moved.contains(name)) {
                    EXPECT_EQ(describe(frame), describe(before.at(name))) << name << " is not back";
                }
            }
        }
        std::set<std::string> all;
        for (const auto& [name, frame] : floating())
            all.insert(name);
        EXPECT_THAT(coveredMoreThanALittle(all), testing::IsEmpty()) << WorkspaceInvariants::describeWindows();
        EXPECT_THAT(tabsOfTheFloatingPalettesShow(), testing::IsEmpty()) << WorkspaceInvariants::describeWindows();
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

// Editors moved by its strip to the bottom of the screen, or to its bottom right, and the screen made smaller: shown
// all along, shown while the others are hidden and all of them brought back after the change, or hidden by the Window
// menu and shown by it after the change, it lies wholly on the smaller screen, in both stock layouts, and back where
// the painter put it once the screen is as large as before. In Compact it was left 312 of its 504 points past the
// bottom, or 71 % off the screen.
TEST_F(PalettesComingBackTest, APaletteLeftAtTheEdgeOfAScreenThatShrinksComesWhollyOntoIt)
{
    enum class Way { ShownAllAlong, ShownWhileTheOthersAreAway, HiddenAndShownAgain };
    const char* const editors = "the palette of editors-panel";
    for (const wchar_t* layout : {L"Studio", L"Compact"}) {
        for (const Point to : {Point(800, 0), Point(1300, 0)}) {
            for (const Way way : {Way::ShownAllAlong, Way::ShownWhileTheOthersAreAway, Way::HiddenAndShownAgain}) {
                SCOPED_TRACE(std::string(layout == std::wstring(L"Studio") ? "Studio" : "Compact") + ", Editors to "
                    + std::to_string(to.x) + ", way " + std::to_string(static_cast<int>(way)));
                start(kDesktop);
                loadStock(layout);
                if (way == Way::ShownWhileTheOthersAreAway) {
                    gallery->host().executeCommand("toggle-all-panels", "");
                    user.settle();
                }
                if (!floating().contains(editors)) {
                    chooseFromMenuBar({"Window", "Editors"});
                    user.settle();
                }
                ASSERT_TRUE(floating().contains(editors)) << WorkspaceInvariants::describeWindows();
                // By its strip, until its bottom edge meets the bottom of the screen, its middle over `to`.
                const Rect frame = floating().at(editors);
                const Point strip(frame.midX(), frame.maxY() - 4);
                user.drag(strip, strip + Point(to.x - frame.midX(), to.y - frame.minY()));
                user.settle();
                const Rect placed = floating().at(editors);
                if (way == Way::HiddenAndShownAgain) {
                    chooseFromMenuBar({"Window", "Editors"});
                    user.settle();
                }
                screens.cancel();
                screens = Platform::Screen::replaceScreens({{{0, 0, 1366, 768}, {0, 0, 1366, 768}, 1}});
                user.settle();
                if (way == Way::ShownWhileTheOthersAreAway) {
                    gallery->host().executeCommand("toggle-all-panels", "");
                    user.settle();
                }
                if (way == Way::HiddenAndShownAgain) {
                    chooseFromMenuBar({"Window", "Editors"});
                    user.settle();
                }
                ASSERT_TRUE(floating().contains(editors));
                EXPECT_THAT(runPastTheirScreens({editors}), testing::IsEmpty());
                EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
                screens.cancel();
                screens = Platform::Screen::replaceScreens({{kDesktop, kDesktop, 1}});
                user.settle();
                EXPECT_EQ(describe(floating().at(editors)), describe(placed));
                EXPECT_THAT(takeLog(), testing::IsEmpty());
            }
        }
    }
}

// The painter's own layout, left on a screen of 1366 x 768 in each stock layout, started on one of 1280 x 720: the
// right dock now stands further left, where Editors and Brushes had been put against the wider screen's dock. Each
// palette comes back clear of the docks as they now stand, and every docked tab shows; they lay over the dock's
// left 86 points, over its tabs and the Workspace panel's buttons.
TEST_F(PalettesComingBackTest, ALayoutLeftOnAWiderScreenComesBackClearOfTheDocksWhereTheyNowStand)
{
    for (const wchar_t* layout : {L"Studio", L"Compact"}) {
        SCOPED_TRACE(layout == std::wstring(L"Studio") ? "Studio" : "Compact");
        start({0, 0, 1366, 768});
        loadStock(layout);
        gallery.reset();
        screens.cancel();
        screens = Platform::Screen::replaceScreens({{{0, 0, 1280, 720}, {0, 0, 1280, 720}, 1}});
        gallery.emplace(userFiles->path());
        user.settle();
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty())
            << WorkspaceInvariants::describeWindows();
        EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
        takeLog();
    }
}

// Colour made taller than a small screen by two tabs let go on it, and left at the bottom of the screen: the screen
// made smaller folds its groups, and then it fits. It comes wholly onto the screen, with the tabs of every group, and
// back where the painter put it once the screen is as large as before; it was left 107 points past the bottom, with
// its lower groups' tabs there, also with a second screen beside the first.
TEST_F(PalettesComingBackTest, APaletteThatFitsOnceItsGroupsFoldComesWhollyOntoTheSmallerScreen)
{
    const char* const colour = "the palette of colour-panel";
    const Rect small{0, 0, 1300, 649};
    const std::vector<std::vector<Platform::Screen>> smaller{
        {{small, small, 1}}, {{small, small, 1}, {{1300, 167, 1280, 1024}, {1300, 167, 1280, 1024}, 1}}};
    for (const auto& screensNow : smaller) {
        SCOPED_TRACE(std::to_string(screensNow.size()) + " screens");
        start(kDesktop);
        loadStock(L"Studio");
        for (const char* tag : {"lists-panel", "selectors-panel"}) {
            const Rect now = floating().at(colour);
            user.drag(tabOf(tag), Point(now.midX(), now.minY() + 20));
            user.settle();
        }
        const Rect tall = floating().at(colour);
        ASSERT_GT(tall.height(), small.height());
        const Point strip(tall.midX(), tall.maxY() - 4);
        user.drag(strip, strip + Point(300 - tall.minX(), -tall.minY()));
        user.settle();
        const Rect placed = floating().at(colour);
        ASSERT_EQ(placed.minY(), 0) << WorkspaceInvariants::describeWindows();
        screens.cancel();
        screens = Platform::Screen::replaceScreens(screensNow);
        user.settle();
        EXPECT_THAT(runPastTheirScreens({colour}), testing::IsEmpty()) << WorkspaceInvariants::describeWindows();
        for (const auto& tab : WorkspaceInvariants::hiddenTabs(WorkspaceInvariants::Crowding::Checked)) {
            EXPECT_FALSE(tab.palette == colour && tab.inFront.empty())
                << "a tab off the screens at " << describe(tab.title);
        }
        screens.cancel();
        screens = Platform::Screen::replaceScreens({{kDesktop, kDesktop, 1}});
        user.settle();
        EXPECT_EQ(describe(floating().at(colour)), describe(placed));
        // The screen change puts back those that it leaves wholly off the smaller screen, and says so.
        takeLog();
    }
}

// Shelf moved within Editors, Canvas within Shelf, and Editors clicked in front of both: a start brings the two in
// front of Editors where they were, Canvas in front of Shelf, rather than place Shelf anew because it holds Canvas,
// which comes in front of it. Shelf came back at 168,36.
TEST_F(PalettesComingBackTest, PalettesLeftUnderALargerOneComeInFrontOfItAtAStartWhereTheyWere)
{
    const char* const editors = "the palette of editors-panel";
    const char* const shelf = "the palette of collection-panel";
    const char* const canvas = "the palette of canvas-panel";
    start(kDesktop);
    loadStock(L"Studio");
    const auto moveTo = [this](const char* name, Point topLeft) {
        const Rect frame = floating().at(name);
        const Point strip(frame.minX() + 20, frame.maxY() - 4);
        user.drag(strip, strip + topLeft - Point(frame.minX(), frame.maxY()));
        user.settle();
    };
    const Rect within = floating().at(editors);
    moveTo(shelf, Point(within.minX() + 160, within.maxY() - 40));
    moveTo(canvas, Point(within.minX() + 160, within.maxY() - 140));
    const auto left = floating();
    ASSERT_TRUE(left.at(editors).contains(left.at(shelf))) << WorkspaceInvariants::describeWindows();
    ASSERT_TRUE(left.at(shelf).contains(left.at(canvas))) << WorkspaceInvariants::describeWindows();
    user.click(Point(left.at(editors).maxX() - 20, left.at(editors).maxY() - 4));
    user.settle();
    gallery.reset();
    gallery.emplace(userFiles->path());
    user.settle();
    EXPECT_EQ(describe(floating().at(shelf)), describe(left.at(shelf)));
    EXPECT_EQ(describe(floating().at(canvas)), describe(left.at(canvas)));
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty()) << WorkspaceInvariants::describeWindows();
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// A palette dragged by its strip a point or two past the left edge of the screen, and then up past its top, stays
// below the top, as it does when its left edge is on the screen, and a quit and a start give it back there, in both
// stock layouts. Its left edge off the screen, it went 2 points above the top, and a start put it elsewhere.
TEST_F(PalettesComingBackTest, APaletteDraggedUpWithItsLeftEdgePastTheScreenStaysBelowTheTop)
{
    for (const wchar_t* layout : {L"Studio", L"Compact"}) {
        SCOPED_TRACE(layout == std::wstring(L"Studio") ? "Studio" : "Compact");
        start(kDesktop);
        loadStock(layout);
        std::vector<std::string> names;
        for (const auto& [name, frame] : floating())
            names.push_back(name);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            start(kDesktop);
            loadStock(layout);
            const Rect frame = floating().at(name);
            const Point strip(frame.minX() + 30, frame.maxY() - 4);
            const Point past(30 - 2, strip.y);
            user.drag(strip, past, Platform::kOptionKeyMask);
            user.settle();
            if (floating().at(name).minX() >= 0)
                continue;
            user.drag(past, Point(past.x, kDesktop.maxY() - 2), Platform::kOptionKeyMask);
            user.settle();
            const auto left = floating();
            EXPECT_LE(left.at(name).maxY(), kDesktop.maxY()) << describe(left.at(name));
            gallery.reset();
            gallery.emplace(userFiles->path());
            user.settle();
            EXPECT_EQ(describe(floating().at(name)), describe(left.at(name)));
            EXPECT_THAT(takeLog(), testing::IsEmpty());
        }
    }
}

} // namespace Tavon::Ardenix::Testing
