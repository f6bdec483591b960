// Where the palettes go that the program moves without the painter having taken hold of them: those that a new dock
// comes over go straight out of its way and the others stay, and a tab that a full dock refuses lies near where it
// was let go, over no tool of a bar and over no more than a little of any palette.
#include "Tests/Support/PushedPalettes.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/PushedPalettesStarts.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Point;
using Platform::Rect;
using namespace PushedPalettes;

constexpr Rect kDesktop{0, 0, 1920, 1080};
constexpr Rect kLaptop{0, 0, 1366, 768};
constexpr Rect kLarge{0, 0, 2560, 1440};

} // namespace

using PushedPalettesTest = PushedPalettesStarts;

// A tab, or its group, let go at the left edge of the screen makes a dock there. The palettes that it comes over move
// straight to its right, as far as clears it, and so does any that one of them then comes to lie over more than a
// little; none goes up or down, nor further than the dock is wide, and those clear of all that moved stay.
TEST_F(PushedPalettesTest, ADockMadeAtTheLeftEdgeMovesOnlyWhatItComesOverStraightAside)
{
    struct Case {
        const char* what;
        Rect screen;
        bool wholeGroup;
    };
    for (const Case& each : {Case{"a tab", kDesktop, false}, Case{"a group", kDesktop, true}}) {
        SCOPED_TRACE(each.what);
        start(each.screen);
        const auto places = WorkspaceInvariants::places();
        const auto before = floating();
        const Point tab = tabOf("sliders-panel");
        user.drag(each.wholeGroup ? tab + Point(120, 0) : tab, Point(0, each.screen.midY()));
        user.settle();
        ASSERT_TRUE(Framework::LayoutManager::instance()->hasDock(0, Framework::DockStyle::Left));
        const Rect dock = WorkspaceInvariants::places().at("the dock of sliders-panel").frame;
        const auto after = floating();
        EXPECT_THAT(movedOnlyOutOfTheWayOf(dock, before, after), testing::IsEmpty());
        const std::set<std::string> moved = movedBetween(before, after);
        EXPECT_FALSE(moved.empty());
        EXPECT_THAT(coveredMoreThanALittle(moved), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(places), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks(places), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

// On a laptop's screen, Stroke torn off and then let go at the right edge, where the full dock refuses it, lies near
// the dock where it was let go, over no tool of the Tools bar, no more than a little of any palette and no palette's
// tabs: right beside the dock it covered a tab of Popups.
TEST_F(PushedPalettesTest, ATabThatAFullDockRefusesLiesNearWhereItWasLetGo)
{
    start(kLaptop);
    user.drag(tabOf("sliders-panel"), Point(700, kLaptop.height() - 700));
    user.settle();
    const auto places = WorkspaceInvariants::places();
    const Rect dock = places.at("the dock of lists-panel").frame;
    user.drag(tabOf("sliders-panel"), Point(kLaptop.maxX() - 1, kLaptop.height() - 300));
    user.settle();
    ASSERT_TRUE(floating().contains("the palette of sliders-panel")) << "refused by the dock";
    const Rect stroke = floating().at("the palette of sliders-panel");
    EXPECT_LE(stroke.maxX(), dock.minX());
    EXPECT_LT(dock.minX() - stroke.maxX(), 2 * stroke.width()) << describe(stroke);
    EXPECT_THAT(coveredMoreThanALittle({"the palette of sliders-panel"}), testing::IsEmpty());
    EXPECT_THAT(tabsOfTheFloatingPalettesShow(), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(places), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// Each way in which the program moves palettes that the painter did not take hold of, in both stock layouts, on a
// laptop's screen, a desktop's, a large one and a desktop's at twice the scale: a dock made or widened at either side,
// a palette made larger by a drop and a tab let go where no dock takes it. After each, every palette can be taken hold
// of and seen, none lies over a dock or a menu bar, none that moved hides more than a little of another or any tool of
// a bar, nor lies more than a quarter under others, and a dock moves only what it comes over, straight out of its way.
TEST_F(PushedPalettesTest, WhatTheProgramMovesLeavesEveryPaletteInReachAndSeen)
{
    enum class Moves { ByADock, Otherwise };
    struct Step {
        std::string tag;
        std::function<Point(const Rect& screen)> to;
    };
    struct Row {
        const char* what;
        const wchar_t* layout;
        Rect screen;
        std::vector<Step> steps;
        Moves moves;
        std::string dock;
        double scale = 1;
    };
    const auto leftEdge = [](const Rect& screen) { return Point(0, screen.midY()); };
    const auto rightEdge = [](const Rect& screen) { return Point(screen.maxX() - 1, screen.midY()); };
    const auto topEdge = [](const Rect& screen) { return Point(screen.midX(), screen.maxY() - 1); };
    const auto bottomEdge = [](const Rect& screen) { return Point(screen.midX(), 0); };
    const auto middle = [](const Rect& screen) { return Point(screen.midX() - 100, screen.midY() - 60); };
    const auto canvasBody = [](const Rect&) {
        const Rect canvas = floating().at("the palette of canvas-panel");
        return Point(canvas.midX(), canvas.minY() + 20);
    };
    std::vector<Row> rows;
    for (const auto& [screen, scale] :
        {std::pair(kDesktop, 1.0), std::pair(kLaptop, 1.0), std::pair(kLarge, 1.0), std::pair(kDesktop, 2.0)}) {
        const std::size_t first = rows.size();
        rows.push_back({"Stroke to the left edge", L"Studio", screen, {{"sliders-panel", leftEdge}}, Moves::ByADock,
            "the dock of sliders-panel"});
        rows.push_back({"Editors to the left edge", L"Studio", screen, {{"editors-panel", leftEdge}}, Moves::ByADock,
            "the dock of editors-panel"});
        rows.push_back({"Canvas to the right dock", L"Studio", screen, {{"canvas-panel", rightEdge}}, Moves::ByADock,
            "the dock of lists-panel"});
        rows.push_back({"Editors to the right dock", L"Studio", screen, {{"editors-panel", rightEdge}}, Moves::ByADock,
            "the dock of lists-panel"});
        rows.push_back({"Grid to the right edge", L"Compact", screen, {{"buttons-panel", rightEdge}}, Moves::ByADock,
            "the dock of buttons-panel"});
        rows.push_back({"Grid onto Canvas", L"Studio", screen, {{"buttons-panel", canvasBody}}, Moves::Otherwise, ""});
        rows.push_back({"Stroke torn off and to the right edge", L"Studio", screen,
            {{"sliders-panel", middle}, {"sliders-panel", rightEdge}}, Moves::Otherwise, ""});
        rows.push_back(
            {"Stroke to the top edge", L"Studio", screen, {{"sliders-panel", topEdge}}, Moves::Otherwise, ""});
        rows.push_back(
            {"Stroke to the bottom edge", L"Studio", screen, {{"sliders-panel", bottomEdge}}, Moves::Otherwise, ""});
        rows.push_back({"Layers to the right edge", L"Compact", screen, {{"layers-panel", rightEdge}}, Moves::ByADock,
            "the dock of layers-panel"});
        rows.push_back(
            {"Stroke to the top edge", L"Compact", screen, {{"sliders-panel", topEdge}}, Moves::Otherwise, ""});
        const auto tabBarOf = [](const std::string& tag) { return [tag](const Rect&) { return tabOf(tag); }; };
        rows.push_back({"Lists from the dock onto Layers' tab bar", L"Studio", screen,
            {{"lists-panel", tabBarOf("layers-panel")}}, Moves::Otherwise, ""});
        const auto low = [](const Rect& screen) { return Point(screen.midX(), screen.minY() + 200); };
        rows.push_back({"Layers torn off low and Colour from the dock onto its tab bar", L"Compact", screen,
            {{"layers-panel", low}, {"colour-panel", tabBarOf("layers-panel")}}, Moves::Otherwise, ""});
        for (std::size_t row = first; row < rows.size(); ++row)
            rows[row].scale = scale;
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.what) + (row.layout == std::wstring(L"Studio") ? " in Studio" : " in Compact")
            + " at " + describe(row.screen) + (row.scale == 1 ? "" : " at twice the scale"));
        start(row.screen, row.scale);
        if (row.layout != std::wstring(L"Studio"))
            loadStock(row.layout);
        const auto places = WorkspaceInvariants::places();
        const auto before = floating();
        for (const Step& step : row.steps) {
            user.drag(tabOf(step.tag), step.to(row.screen));
            user.settle();
        }
        const auto after = floating();
        const auto now = WorkspaceInvariants::places();
        // On a laptop's screen, beside a new dock at the left, the palettes together are larger than the room left by
        // more than a quarter of each could give, so that some must lie under others. There only what every workspace
        // holds is asked.
        const std::set<std::string> tooCrowded{"Stroke to the left edge", "Editors to the left edge"};
        const bool roomForAll = row.screen != kLaptop || !tooCrowded.contains(row.what);
        if (roomForAll && row.moves == Moves::ByADock && now.contains(row.dock)) {
            EXPECT_THAT(movedOnlyOutOfTheWayOf(now.at(row.dock).frame, before, after), testing::IsEmpty());
        }
        std::set<std::string> moved = movedBetween(before, after);
        for (const auto& [name, frame] : after) {
            if (!before.contains(name))
                moved.insert(name);
        }
        if (roomForAll) {
            EXPECT_THAT(coveredMoreThanALittle(moved), testing::IsEmpty());
        }
        EXPECT_THAT(runPastTheirScreens(moved), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(places), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks(places), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

// On a screen so small that a dock widened by Editors leaves no room beside it, the palettes that it pushes come to
// lie over one another; each that others then hold whole comes in front of every one of them, and so is seen: it came
// in front of only the last, which lay behind another that held it.
TEST_F(PushedPalettesTest, APalettePushedWhereOthersHoldItWholeComesInFrontOfAllOfThem)
{
    const Rect small{0, 0, 1056.96, 739.406};
    gallery.reset();
    userFiles.emplace();
    std::filesystem::create_directories(userFiles->path() + "/Layouts");
    std::ofstream(userFiles->path() + "/Layouts/Layout.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<ardenix-ui>
	<layout custom-pal-icon-size="-1" platform="mac" screens="0 0 1056.96 739.406; 1056.96 114.213 1280 1024" version="13.0.0.0">
		<dock dock-display="" dock-position="top" visible="true">
			<bar orientation="horizontal" path="Bars/Workspace.xml" tag="workspace-bar" visible="true" />
			<bar orientation="horizontal" path="Bars/Options.xml" tag="options-bar" visible="true" />
		</dock>
		<dock dock-display="" dock-position="right" visible="true">
			<tab-group collapsed="false" height="value:232;minimum:232;" visible="true" width="value:260;minimum:260;">
				<panel active="true" height="value:208;minimum:208;" path="Panels/Sliders.xml" tag="sliders-panel" visible="true" width="value:260;minimum:260;" />
			</tab-group>
			<tab-group collapsed="false" height="value:348;minimum:348;" visible="true" width="value:260;minimum:200;">
				<panel active="true" height="value:324;minimum:324;" path="Panels/Lists.xml" tag="lists-panel" visible="true" width="value:260;minimum:200;" />
				<panel active="false" height="value:250;minimum:250;" path="Panels/Libraries.xml" tag="libraries-panel" visible="true" width="value:260;minimum:200;" />
			</tab-group>
			<tab-group collapsed="false" folded="true" height="value:180;minimum:180;" visible="true" width="value:260;minimum:200;">
				<panel active="true" height="value:156;minimum:156;" path="Panels/Buttons.xml" tag="buttons-panel" visible="true" width="value:260;minimum:200;" />
				<panel active="false" height="value:160;minimum:160;" path="Panels/Groups.xml" tag="groups-panel" visible="true" width="value:260;minimum:200;" />
				<panel active="false" height="value:48;minimum:48;" path="Panels/Selectors.xml" tag="selectors-panel" visible="true" width="value:260;minimum:200;" />
			</tab-group>
			<tab-group collapsed="false" folded="true" height="value:128;minimum:128;" visible="true" width="value:260;minimum:200;">
				<panel active="true" height="value:104;minimum:104;" path="Panels/Workspace.xml" tag="workspace-panel" visible="true" width="value:260;minimum:200;" />
			</tab-group>
		</dock>
		<palette bounds="x: 24; y: 140; width: 40; height:244;" visible="true">
			<bar orientation="vertical" path="Bars/Tools.xml" tag="tools-bar" visible="true" />
		</palette>
		<palette bounds="x: 793; y: 27; width: 260; height:408;" visible="true">
			<tab-group collapsed="false" height="value:404;minimum:324;" visible="true" width="value:260;minimum:200;">
				<panel active="true" height="value:380;minimum:300;" path="Panels/Collection.xml" tag="collection-panel" visible="true" width="value:260;minimum:200;" />
			</tab-group>
		</palette>
		<palette bounds="x: 228; y: 23; width: 280; height:328;" visible="true">
			<tab-group collapsed="false" height="value:324;minimum:184;" visible="true" width="value:280;minimum:200;">
				<panel active="true" height="value:300;minimum:160;" path="Panels/Popups.xml" tag="popups-panel" visible="true" width="value:280;minimum:200;" />
			</tab-group>
		</palette>
		<palette bounds="x: 516; y: 269; width: 260; height:298;" visible="true">
			<tab-group collapsed="false" height="value:294;minimum:184;" visible="true" width="value:260;minimum:200;">
				<panel active="true" height="value:270;minimum:160;" path="Panels/Layers.xml" tag="layers-panel" visible="true" width="value:260;minimum:200;" />
			</tab-group>
		</palette>
		<palette bounds="x: 446; y: 136; width: 150; height:112;" visible="true">
			<tab-group collapsed="false" height="value:108;minimum:108;" visible="true" width="value:150;minimum:116;">
				<custom-panel active="true" height="value:84;minimum:84;" id="1" visible="true" width="value:150;minimum:116;" />
			</tab-group>
		</palette>
		<palette bounds="x: 0; y: 400; width: 280; height:476;" visible="true">
			<tab-group collapsed="false" height="value:472;minimum:472;" visible="true" width="value:280;minimum:280;">
				<panel active="true" height="value:448;minimum:448;" path="Panels/Colour.xml" tag="colour-panel" visible="true" width="value:280;minimum:280;" />
			</tab-group>
		</palette>
		<palette bounds="x: 140; y: 140; width: 260; height:100;" visible="true">
			<tab-group collapsed="false" height="value:96;" visible="true" width="value:260;minimum:200;">
				<panel active="true" height="value:72;" path="Panels/Canvas.xml" tag="canvas-panel" visible="true" width="value:260;minimum:200;">
					<container collapse="true" size="x: 240px; y: 44px;" size-data-source="symmetry-options-size" visibility-data-source="use-symmetry" />
				</panel>
			</tab-group>
		</palette>
		<palette bounds="x: 168; y: 304; width: 700; height:488;" visible="true">
			<tab-group collapsed="false" height="value:484;minimum:484;" visible="true" width="value:700;minimum:700;">
				<panel active="true" height="value:460;minimum:460;" path="Panels/Editors.xml" tag="editors-panel" visible="true" width="value:700;minimum:700;" />
			</tab-group>
		</palette>
		<load path="Palettes/Quick.xml" tag="quick-palette" visible="false" />
	</layout>
</ardenix-ui>)";
    screens.cancel();
    screens = Platform::Screen::replaceScreens({{small, small}});
    gallery.emplace(userFiles->path());
    user.settle();
    user.drag(tabOf("canvas-panel"), Point(2, 29.4844));
    user.settle();
    const auto places = WorkspaceInvariants::places();
    user.click(Point(260.291, 489.949));
    user.settle();
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(places), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// With the palettes, bars and docks all hidden and then the palettes shown again, a palette that the program puts
// somewhere meanwhile leaves free the places where the bars and the docks come back, and where the main window, which
// makes room for them again, then has its menu bar: a tab let go at the top edge, or just below the top bar's place,
// one shown again from the Window menu where the painter had dragged it over those places, and a named layout loaded.
TEST_F(PushedPalettesTest, APaletteThatComesWhileTheBarsAreHiddenLeavesTheirPlacesFree)
{
    struct Way {
        const char* what;
        std::function<void(const Rect& bar)> come;
        /// Whether the palettes are shown again before, while the bars and docks stay away.
        bool palettesBack = true;
        /// The palette that shows while the others are away, which those that come back leave in reach and seen.
        std::string shown = "the palette of canvas-panel";
    };
    const auto dropCanvasAt = [this](Point at) {
        user.drag(tabOf("canvas-panel"), at);
        user.settle();
    };
    const std::vector<Way> ways{
        {"a tab let go at the top edge",
            [&](const Rect&) { dropCanvasAt(Point(kDesktop.midX() + 200, kDesktop.maxY() - 1)); }},
        {"a tab let go just below the top bar's place",
            [&](const Rect& bar) { dropCanvasAt(Point(kDesktop.midX() + 200, bar.minY() - 12)); }},
        {"a palette dragged over those places and shown again from the Window menu",
            [&](const Rect&) {
                const Rect canvas = floating().at("the palette of canvas-panel");
                user.drag(Point(canvas.midX(), canvas.maxY() - 4), Point(kDesktop.midX(), kDesktop.maxY() - 4));
                user.settle();
                chooseFromMenuBar({"Window", "Canvas"});
                user.settle();
                ASSERT_FALSE(floating().contains("the palette of canvas-panel"));
                chooseFromMenuBar({"Window", "Canvas"});
                user.settle();
            }},
        {"Layers dragged by its strip over the right dock's place",
            [&](const Rect&) {
                const Rect layers = floating().at("the palette of layers-panel");
                user.drag(Point(layers.midX(), layers.maxY() - 4), Point(kDesktop.maxX() - 160, 300 + layers.height()));
                user.settle();
            },
            true, "the palette of layers-panel"},
        {"a tab of a dock shown alone from the Window menu, let go at the top",
            [&](const Rect&) {
                chooseFromMenuBar({"Window", "Stroke"});
                user.settle();
                user.drag(tabOf("sliders-panel"), Point(470, kDesktop.maxY() - 37));
                user.settle();
                ASSERT_TRUE(floating().contains("the palette of sliders-panel"));
            },
            false, "the palette of sliders-panel"},
        {"a tab of a dock shown alone from the Window menu, let go in the middle",
            [&](const Rect&) {
                chooseFromMenuBar({"Window", "Stroke"});
                user.settle();
                user.drag(tabOf("sliders-panel"), Point(669, kDesktop.maxY() - 677));
                user.settle();
                ASSERT_TRUE(floating().contains("the palette of sliders-panel"));
            },
            false, "the palette of sliders-panel"},
        {"a named layout loaded",
            [&](const Rect&) {
                auto& layouts = *Framework::LayoutManager::instance();
                layouts.loadLayout(0);
                user.settle();
            }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        start(kDesktop);
        const Rect bar = WorkspaceInvariants::places().at("the dock of workspace-bar").frame;
        Framework::LayoutManager::instance()->saveLayout(L"Mine.xml", L"Mine");
        gallery->host().executeCommand("toggle-all", "");
        if (way.palettesBack)
            gallery->host().executeCommand("toggle-all-panels", "");
        user.settle();
        ASSERT_FALSE(WorkspaceInvariants::places().contains("the dock of workspace-bar"));
        way.come(bar);
        if (::testing::Test::HasFatalFailure())
            return;
        const auto places = WorkspaceInvariants::places();
        if (!Framework::LayoutManager::instance()->areAllObjectsVisible()) {
            if (!Framework::LayoutManager::instance()->areAllPanelsVisible())
                gallery->host().executeCommand("toggle-all-panels", "");
            gallery->host().executeCommand("toggle-all", "");
        }
        user.settle();
        ASSERT_TRUE(WorkspaceInvariants::places().contains("the dock of workspace-bar"));
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks(places), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
        if (floating().contains(way.shown)) {
            EXPECT_THAT(coveredMoreThanALittle({way.shown}), testing::IsEmpty());
        }
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

// With only the palettes hidden, a tab of a dock let go where the palettes that come back lie: they come back where
// they lay, and the one that showed meanwhile makes way for them.
TEST_F(PushedPalettesTest, APaletteMadeWhileThePalettesAreHiddenMakesWayForThemWhenTheyComeBack)
{
    start(kDesktop);
    gallery->host().executeCommand("toggle-all-panels", "");
    user.settle();
    ASSERT_FALSE(floating().contains("the palette of layers-panel"));
    user.drag(tabOf("sliders-panel"), Point(669, kDesktop.maxY() - 677));
    user.settle();
    ASSERT_TRUE(floating().contains("the palette of sliders-panel"));
    gallery->host().executeCommand("toggle-all-panels", "");
    user.settle();
    EXPECT_THAT(coveredMoreThanALittle({"the palette of sliders-panel"}), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// The screen made smaller while the palettes are away, hidden all at once with the bars and docks or alone: what comes
// back lies on the screen that it has now, clear of the docks and bars, in reach and seen, in both stock layouts.
TEST_F(PushedPalettesTest, WhatComesBackAfterTheScreenShrankLiesOnItClearOfTheDocks)
{
    struct Row {
        const char* what;
        const wchar_t* layout;
        const char* command;
        Rect from = kDesktop;
        Rect to = kLaptop;
    };
    for (const Row& row :
        {Row{"all hidden", L"Studio", "toggle-all"}, Row{"the palettes alone hidden", L"Studio", "toggle-all-panels"},
            Row{"all hidden", L"Compact", "toggle-all"},
            Row{"the palettes alone hidden", L"Compact", "toggle-all-panels"},
            Row{"all hidden", L"Studio", "toggle-all", kLarge, kDesktop}}) {
        SCOPED_TRACE(std::string(row.what) + (row.layout == std::wstring(L"Studio") ? " in Studio" : " in Compact")
            + " from " + describe(row.from) + " to " + describe(row.to));
        start(row.from);
        if (row.layout != std::wstring(L"Studio"))
            loadStock(row.layout);
        gallery->host().executeCommand(row.command, "");
        user.settle();
        screens.cancel();
        screens = Platform::Screen::replaceScreens({{row.to, row.to}});
        user.settle();
        const auto places = WorkspaceInvariants::places();
        gallery->host().executeCommand(row.command, "");
        user.settle();
        std::set<std::string> shown;
        for (const auto& [name, frame] : floating())
            shown.insert(name);
        EXPECT_THAT(runPastTheirScreens(shown), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks(places), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty())
            << WorkspaceInvariants::describeWindows();
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(places), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

// At a first start on a screen too small for the stock layouts to lie apart, on a laptop's and at twice the scale on
// one of 2,560 x 1,440, the palettes lie over one another, but none over the strip or the tabs of another, so that
// every panel can be reached by its tab: the Tools bar lay over Colour's tabs and Colour over the Editors'.
TEST_F(PushedPalettesTest, AtAFirstStartOnASmallScreenEveryTabOfAPaletteShows)
{
    for (const auto& [screen, scale] : {std::pair(kLaptop, 1.0), std::pair(Rect{0, 0, 1280, 720}, 2.0)}) {
        for (const wchar_t* layout : {L"Studio", L"Compact"}) {
            SCOPED_TRACE(describe(screen) + (scale == 1 ? "" : " at twice the scale")
                + (layout == std::wstring(L"Studio") ? " in Studio" : " in Compact"));
            start(screen, scale);
            if (layout != std::wstring(L"Studio"))
                loadStock(layout);
            EXPECT_THAT(tabsOfTheFloatingPalettesShow(), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty());
            EXPECT_THAT(takeLog(), testing::IsEmpty());
        }
    }
}

// Each tab of the docks let go on Canvas' strip, on a desktop's screen: Canvas grows down by the taller panel, and
// Editors, whose tabs it then came over, moves to where they show, while what it covers only at an edge stays.
TEST_F(PushedPalettesTest, APaletteThatGrowsOverTheTabsOfAnotherMovesItWhereTheyShow)
{
    start(kDesktop);
    const std::vector<std::string> tags = tagsOfEveryDock();
    for (const std::string& tag : tags) {
        SCOPED_TRACE(tag);
        start(kDesktop);
        // Its name follows its first group, which may be the new one.
        const auto window = WorkspaceInvariants::places().at("the palette of canvas-panel").window.lock();
        ASSERT_TRUE(window);
        const Rect canvas = window->frame();
        user.drag(tabOf(tag), Point(canvas.midX(), canvas.maxY() - 4));
        user.settle();
        if (!window->isVisible() || window->frame().height() <= canvas.height())
            continue;
        EXPECT_THAT(tabsOfTheFloatingPalettesShow(), testing::IsEmpty()) << WorkspaceInvariants::describeWindows();
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
    }
}

} // namespace Tavon::Ardenix::Testing
