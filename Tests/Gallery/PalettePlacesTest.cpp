// Where the palettes stay when the painter has put them somewhere, and where the program moves them: a palette left
// over the main window's menu bar or over a dock comes back there after a quit and a start, and one that a drop makes
// larger leaves every other palette where some of it can be seen and taken hold of, and its own groups within it on a
// short screen.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/String.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Screen.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;
using Platform::Rect;

constexpr Rect kDesktop{0, 0, 1920, 1080};

/// The menu bar along the top of the main window, on the screen.
Rect menuBarOf(Platform::Window& window)
{
    std::optional<Rect> found;
    const std::function<void(const Platform::View&)> visit = [&](const Platform::View& view) {
        if (dynamic_cast<const Platform::MenuBar*>(&view))
            found = window.convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
        for (const auto& child : view.subviews())
            visit(*child);
    };
    visit(*window.contentView());
    EXPECT_TRUE(found.has_value());
    return found.value_or(Rect());
}

} // namespace

class PalettePlacesTest : public ::testing::Test {
protected:
    void start()
    {
        gallery.emplace(userFiles.path());
        user.settle();
    }

    void quit()
    {
        LayoutManager::instance()->save();
        gallery.reset();
    }

    Rect frameOf(const std::string& name)
    {
        const auto shown = WorkspaceInvariants::places();
        EXPECT_TRUE(shown.contains(name)) << name;
        return shown.contains(name) ? shown.at(name).frame : Rect();
    }

    /// The frames of the floating palettes that show, by name.
    static std::map<std::string, Rect> floating()
    {
        std::map<std::string, Rect> frames;
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            const auto window = place.window.lock();
            if (window && window->level() == Platform::WindowLevel::Floating)
                frames.emplace(name, place.frame);
        }
        return frames;
    }

    /// By its strip, clear of the close button at its left end, so that the middle of the strip ends at `to`. Option
    /// keeps it from snapping to edges and from docking.
    void dragByTheStrip(const std::string& name, Point to)
    {
        const Rect frame = frameOf(name);
        const Point grip(frame.midX(), frame.maxY() - 4);
        user.drag(grip, to, Platform::kOptionKeyMask);
    }

    User user;
    const Platform::Handle screens = Platform::Screen::replaceScreens({{kDesktop, kDesktop}});
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

TEST_F(PalettePlacesTest, APaletteLeftOverTheMenuBarOrADockComesBackThereAfterARestartAndALoad)
{
    const std::string layers = "the palette of layers-panel";
    struct Case {
        const char* over;
        std::function<Point()> where;
        /// Whether a start from a layout that does not say on which screens it was left, as an earlier version saved
        /// it, places it anew, as one left on a larger screen.
        bool asOnALargerScreen = false;
    };
    const Case cases[] = {
        {"the menu bar", [this] { return menuBarOf(gallery->mainWindow()).center(); }},
        {"the top dock", [this] { return frameOf("the dock of workspace-bar").center(); }},
        {"the tabs of the right dock",
            [this] {
                const Rect dock = frameOf("the dock of sliders-panel");
                return Point(dock.midX(), dock.maxY() - 30);
            }},
        {"the right dock and past the edge of the screen",
            [this] { return Point(kDesktop.maxX() - 40, frameOf("the dock of sliders-panel").midY()); }, true},
    };
    const auto withoutScreens = [this](const std::string& file) {
        std::string text = userFiles.read(file);
        const auto screens = text.find(" screens=\"");
        ASSERT_NE(screens, std::string::npos) << file;
        text.erase(screens, text.find('"', screens + 10) + 1 - screens);
        userFiles.write(file, text);
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string("Layers over ") + each.over);
        start();
        dragByTheStrip(layers, each.where());
        const Rect left = frameOf(layers);
        ASSERT_TRUE(left.contains(each.where()));
        const auto atTheQuit = WorkspaceInvariants::places();
        quit();
        start();
        EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit), testing::IsEmpty());
        // As an earlier version left it, the layout is read as that version read it.
        quit();
        const std::string kept = userFiles.read("Layouts/Layout.xml");
        withoutScreens("Layouts/Layout.xml");
        start();
        EXPECT_EQ(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit).empty(), !each.asOnALargerScreen)
            << "an earlier version's own layout";
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty()) << "an earlier version's own layout";
        gallery.reset();
        userFiles.write("Layouts/Layout.xml", kept);
        start();
        // Saved under a name and loaded again on the same screens, as a start gives it back.
        auto& layouts = *LayoutManager::instance();
        layouts.saveLayout(L"Day.xml", L"Day");
        layouts.loadLayout(0);
        user.settle();
        EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit), testing::IsEmpty()) << "after a Load";
        // One that an earlier version saved does not say on which screens: its palettes over a bar or a dock are
        // placed anew, as they may lie where there was none when it was saved.
        withoutScreens("Layouts/Day.xml");
        layouts.loadLayout(0);
        user.settle();
        EXPECT_FALSE(frameOf(layers).contains(each.where())) << "an earlier version's layout";
        EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        // Back to the first start's layout for the next case.
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        std::filesystem::remove(userFiles.path("Layouts/Day.xml"));
    }
}

// Studio as the painter left it on a screen of 1920 x 1080, started on one of 1280 x 800: its palettes lay clear of the
// right dock, which now stands further left, and some of them run past the smaller screen. Each palette lies on the
// screen, clear of the docks, whose panels can all be reached again; the larger screen gives back a workspace whole.
TEST_F(PalettePlacesTest, ALayoutLeftOnALargerScreenLiesOnASmallerOneClearOfTheDocks)
{
    start();
    quit();
    for (const Rect screen : {Rect(0, 0, 1280, 800), kDesktop}) {
        SCOPED_TRACE(screen.width() == 1280 ? "1280 x 800" : "1920 x 1080 again");
        const Platform::Handle replaced = Platform::Screen::replaceScreens({{screen, screen}});
        start();
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            const auto window = place.window.lock();
            if (window && window->level() == Platform::WindowLevel::Floating) {
                EXPECT_TRUE(screen.contains(place.frame))
                    << name << " at " << place.frame.x() << ", " << place.frame.y() << ", " << place.frame.width()
                    << " x " << place.frame.height();
            }
        }
        takeLog();
        quit();
    }
}

// The desktop shrinks to 1280 x 800 while Studio shows, and grows back: the palettes that the smaller screen moved out
// of the painter's arrangement lie where the painter had them again, but one that the painter moved meanwhile stays
// where it was put.
TEST_F(PalettePlacesTest, PalettesThatASmallerScreenMovedGoBackOnceTheRoomIsThereAgain)
{
    const std::string canvas = "the palette of canvas-panel";
    start();
    auto arranged = floating();
    Rect putBySmall;
    const Rect smaller(0, 0, 1280, 800);
    {
        const Platform::Handle replaced = Platform::Screen::replaceScreens({{smaller, smaller}});
        user.settle();
        ASSERT_NE(floating(), arranged);
        // Clear of where Editors lay, which it is given back.
        dragByTheStrip(canvas, Point(1000, 300));
        putBySmall = frameOf(canvas);
    }
    user.settle();
    // Where the painter put it, as far from the top of the screen, which stays as its bottom moves down.
    arranged[canvas] = putBySmall.offset(Point(0, kDesktop.height() - smaller.height()));
    EXPECT_EQ(floating(), arranged);
    takeLog();
}

// The desktop shrinks while Studio shows, and the painter puts the smallest palette where the largest one that the
// shrink moved had lain, and brings that one to the front, or takes all away: when the desktop grows back, the two do
// not lie one wholly within the other, as they show or after a quit and a start, and the painter's palette stays where
// it was put.
TEST_F(PalettePlacesTest, APaletteGivenBackItsPlaceLeavesThereTheOneThatThePainterPutThere)
{
    const auto area = [](const Rect& frame) { return frame.width() * frame.height(); };
    for (const bool takenAway : {false, true}) {
        SCOPED_TRACE(takenAway ? "all taken away" : "shown");
        start();
        const auto arranged = floating();
        const Rect smaller(0, 0, 1280, 800);
        std::string small;
        std::string large;
        Rect putThere;
        {
            const Platform::Handle replaced = Platform::Screen::replaceScreens({{smaller, smaller}});
            user.settle();
            for (const auto& [name, frame] : floating()) {
                if (small.empty() || area(frame) < area(frameOf(small)))
                    small = name;
                if (frame != arranged.at(name) && (large.empty() || area(frame) > area(frameOf(large))))
                    large = name;
            }
            ASSERT_FALSE(large.empty());
            // Its place on the large screen, measured from the top, which stays.
            const Rect place = arranged.at(large).offset(Point(0, smaller.height() - kDesktop.height()));
            dragByTheStrip(small, Point(place.midX(), place.midY() + frameOf(small).height() / 2 - 4));
            putThere = frameOf(small);
            ASSERT_TRUE(place.contains(putThere)) << small << " within " << large;
            if (takenAway) {
                gallery->host().executeCommand("toggle-all", "");
            } else {
                const Rect frame = frameOf(large);
                user.click(Point(frame.midX(), frame.maxY() - 4));
            }
            user.settle();
        }
        user.settle();
        // The next start shows again what was taken away at the quit.
        if (takenAway) {
            quit();
            start();
        }
        const auto frames = floating();
        for (const auto& [name, frame] : frames) {
            for (const auto& [other, otherFrame] : frames)
                EXPECT_TRUE(name == other || !otherFrame.contains(frame)) << name << " lies within " << other;
        }
        EXPECT_EQ(frameOf(small), putThere.offset(Point(0, kDesktop.height() - smaller.height())));
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// Studio started while no screen shows anything, as with the only monitor off, lies on the smaller screen that then
// comes as it does when it starts there: clear of the docks and the menu bars, and no palette within another.
TEST_F(PalettePlacesTest, AStockLayoutStartedWithoutAScreenLiesOnTheOneThatComesAsWhenStartedThere)
{
    const auto shown = [] {
        std::map<std::string, Rect> frames;
        for (const auto& [name, place] : WorkspaceInvariants::places())
            frames.emplace(name, place.frame);
        return frames;
    };
    for (const Rect screen : {Rect(0, 0, 1280, 800), Rect(0, 0, 1366, 768)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        std::map<std::string, Rect> startedThere;
        {
            const Platform::Handle there = Platform::Screen::replaceScreens({{screen, screen}});
            start();
            startedThere = shown();
            gallery.reset();
        }
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        const Platform::Handle none = Platform::Screen::replaceScreens({});
        start();
        const Platform::Handle comes = Platform::Screen::replaceScreens({{screen, screen}});
        user.settle();
        EXPECT_EQ(shown(), startedThere);
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// A brush Shift-dragged out of its selector onto the top dock, beside the right one, lands on a palette of its own that
// the gallery makes where it was let go: it lies between the docks, as a tab let go there does, and does not hide the
// docks' bars and tabs.
TEST_F(PalettePlacesTest, APaletteThatTheHostMakesWhereAnItemIsDroppedLiesClearOfTheDocks)
{
    start();
    Framework::ItemFactory::instance()->handleCommand("selectors-panel");
    user.settle();
    auto* brush =
        dynamic_cast<Framework::Selector*>(Framework::ItemFactory::instance()->findObjectById("selectors-brush"));
    ASSERT_NE(brush, nullptr);
    std::optional<Rect> top;
    std::optional<Rect> right;
    for (const auto& [name, place] : WorkspaceInvariants::places()) {
        const auto window = place.window.lock();
        if (!window || window->level() != Platform::WindowLevel::Docked)
            continue;
        (place.frame.width() > place.frame.height() ? top : right) = place.frame;
    }
    ASSERT_TRUE(top && right);
    const auto before = WorkspaceInvariants::places();
    auto& palettes = gallery->framework().LayoutManager()->getCustomPaletteAccess()->getCustomPalettes();
    const std::size_t made = palettes.size();
    user.drag(*brush, Point(right->minX() - 30, top->midY()), Platform::kShiftKeyMask);
    user.settle();
    ASSERT_EQ(palettes.size(), made + 1);
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks(before), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(before), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// Colour takes Lists, or Libraries onto its tab bar, and grows down over Shelf; Layers takes Lists and grows down
// past the bottom of the screen. Whatever a drop makes larger, every other palette can still be seen and taken hold of.
TEST_F(PalettePlacesTest, APaletteThatADropMakesLargerLeavesEveryOtherOneInReach)
{
    struct Case {
        const char* what;
        const char* tab;
        std::function<Point()> where;
    };
    const Case cases[] = {
        {"Lists onto the body of Colour", "lists-panel",
            [this] { return frameOf("the palette of colour-panel").center(); }},
        {"Libraries onto the tabs of Colour", "libraries-panel", [] { return tabOf("colour-panel") + Point(80, 0); }},
        {"Lists onto the body of Layers", "lists-panel",
            [this] { return frameOf("the palette of layers-panel").center(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        start();
        user.drag(tabOf(each.tab), each.where());
        ASSERT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// The narrow palette of the painter's own tools put flush against the right dock takes Layers: it grows towards the
// dock, and moves back beside it rather than hide the dock's panels.
TEST_F(PalettePlacesTest, APaletteThatADropMakesLargerBesideADockStaysClearOfIt)
{
    const std::string tools = "the palette of custom palette 1";
    start();
    const Rect dock = frameOf("the dock of sliders-panel");
    const Rect before = frameOf(tools);
    dragByTheStrip(tools, Point(dock.minX() - 2 - before.width() / 2, before.maxY() - 4));
    ASSERT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());

    const auto window = WorkspaceInvariants::places().at(tools).window.lock();
    user.drag(tabOf("layers-panel"), frameOf(tools).center());
    ASSERT_GT(window->frame().width(), before.width());
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// A dock at the left that Colour, brought back by the Window menu, makes wider moves the palette put flush beside it
// out of its way, as a drop that widens it does.
TEST_F(PalettePlacesTest, ADockThatTheWindowMenuMakesWiderLeavesThePalettesBesideItClear)
{
    const std::string layers = "the palette of layers-panel";
    start();
    user.drag(tabOf("buttons-panel"), Point(2, 500));
    user.drag(tabOf("colour-panel"), Point(2, 900));
    chooseFromMenuBar({"Window", "Colour"});
    user.settle();
    const Rect dock = frameOf("the dock of buttons-panel");
    const Rect before = frameOf(layers);
    dragByTheStrip(layers, Point(dock.maxX() + 2 + before.width() / 2, before.maxY() - 4));
    ASSERT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());

    chooseFromMenuBar({"Window", "Colour"});
    user.settle();
    ASSERT_GT(frameOf("the dock of buttons-panel").width(), dock.width());
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// A palette that a drop gives a second tall group, on a screen too short for both at their heights, or on a screen
// that shrinks under it: its groups share the room there is, each within its palette and with room for its panel.
TEST_F(PalettePlacesTest, APaletteOfTwoTallGroupsKeepsThemWithinItOnAShortScreen)
{
    struct Case {
        const char* what;
        std::function<void()> drops;
    };
    const auto onto = [this](const char* tab, const char* palette) {
        return [=, this] { user.drag(tabOf(tab), frameOf(palette).center()); };
    };
    const Case cases[] = {
        {"Popups onto Editors", onto("popups-panel", "the palette of editors-panel")},
        {"Groups onto Colour", onto("groups-panel", "the palette of colour-panel")},
        {"Workspace onto Popups", onto("workspace-panel", "the palette of popups-panel")},
        {"Workspace onto the tabs of Popups, then into the body of their palette",
            [this] {
                user.drag(tabOf("workspace-panel"), tabOf("popups-panel") + Point(80, 0));
                user.drag(tabOf("workspace-panel"), frameOf("the palette of popups-panel").center());
            }},
    };
    const Rect shortScreens[] = {{0, 0, 960, 540}, {0, 0, 1862, 576}, {0, 0, 2070, 580}};
    for (const Case& each : cases) {
        for (const Rect& screen : shortScreens) {
            for (const bool shrinksAfter : {false, true}) {
                SCOPED_TRACE(std::string(each.what) + (shrinksAfter ? ", then the screen shrinks to " : " on ")
                    + std::to_string(static_cast<int>(screen.width())) + " x "
                    + std::to_string(static_cast<int>(screen.height())));
                std::optional<Platform::Handle> small;
                if (!shrinksAfter)
                    small = Platform::Screen::replaceScreens({{screen, screen}});
                start();
                each.drops();
                if (shrinksAfter)
                    small = Platform::Screen::replaceScreens({{screen, screen}});
                user.settle();
                EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(WorkspaceInvariants::places()), testing::IsEmpty());
                EXPECT_THAT(WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::ByTheUser),
                    testing::IsEmpty());
                // And those that the palette folded for room open again once the screen is large enough.
                small.reset();
                user.settle();
                EXPECT_THAT(WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::Never),
                    testing::IsEmpty());
                takeLog();
                gallery.reset();
                std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
            }
        }
    }
}

// Colour, with Groups dropped on it, is left low on the usual screen, and so lies off a shorter one where the layout
// saved so is loaded or the next start shows it: that screen has room for its groups at their heights, but not for
// its frame as well, and the groups are fitted to what it shows of the palette rather than run past the palette.
TEST_F(PalettePlacesTest, APaletteOfTwoGroupsLeftOffAShorterScreenKeepsThemWithinIt)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a restart" : "the named layout loaded after a start afresh");
        start();
        user.drag(tabOf("groups-panel"), frameOf("the palette of colour-panel").center());
        std::string colour;
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            if (place.groups.contains("colour-panel") && place.groups.size() == 2)
                colour = name;
        }
        ASSERT_FALSE(colour.empty());
        const Rect frame = frameOf(colour);
        const double shorter = frame.height() - 8;
        dragByTheStrip(colour, Point(frame.midX(), kDesktop.maxY() - (shorter + 30) - 4));
        LayoutManager::instance()->saveLayout(L"Mine.xml", L"Mine");
        quit();
        if (!restart)
            std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        {
            const Rect screen{0, 0, kDesktop.width(), shorter};
            const Platform::Handle screens = Platform::Screen::replaceScreens({{screen, screen}});
            start();
            if (!restart) {
                LayoutManager::instance()->loadLayout(0);
                user.settle();
            }
            EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(WorkspaceInvariants::places()), testing::IsEmpty());
            EXPECT_THAT(WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::ByTheUser),
                testing::IsEmpty());
            takeLog();
            gallery.reset();
        }
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        std::filesystem::remove(userFiles.path("Layouts/Mine.xml"));
    }
}

// A palette that the Window menu shows comes where it lay, or, where it would lie there over another that shows, to the
// nearest place clear of the others: in Compact, Editors came over the end of My tools' strip and its gear button,
// with room to the right of My tools; in Studio, Layers came back under Canvas, which the painter had moved there.
TEST_F(PalettePlacesTest, APaletteThatTheWindowMenuShowsComesClearOfTheOthers)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        const char* command;
        const char* shown;
    };
    const Case cases[] = {
        {"Editors in Compact", [this] { gallery->host().executeCommand("Menus|CompactLayout", {}); }, "Editors|Title",
            "the palette of editors-panel"},
        {"Layers in Studio, Canvas moved to where it lay",
            [this] {
                const Rect layers = frameOf("the palette of layers-panel");
                gallery->host().executeCommand("Layers|Title", {});
                user.settle();
                dragByTheStrip("the palette of canvas-panel", Point(layers.midX(), layers.maxY() - 4));
            },
            "Layers|Title", "the palette of layers-panel"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        start();
        each.before();
        user.settle();
        ASSERT_FALSE(WorkspaceInvariants::places().contains(each.shown));
        gallery->host().executeCommand(each.command, {});
        user.settle();
        const Rect shown = frameOf(each.shown);
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            EXPECT_TRUE(name == each.shown || !place.frame.intersects(shown))
                << name << " at " << place.frame.x() << ", " << place.frame.y() << " under " << each.shown << " at "
                << shown.x() << ", " << shown.y();
        }
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// Editors dragged to the left edge makes a dock there as wide as itself, and the screen shrinks until the room between
// that dock and the one at the right is narrower than a palette: the palettes that no longer fit lie over a part of
// each dock, where each can be taken hold of, rather than all over the right one, where they hid one another's strips
// and could hide that dock whole.
TEST_F(PalettePlacesTest, PalettesWiderThanTheRoomBetweenTwoDocksLieOverAPartOfEach)
{
    start();
    const Rect editors = frameOf("the palette of editors-panel");
    user.drag(Point(editors.midX(), editors.maxY() - 4), Point(kDesktop.minX() + 2, kDesktop.midY()));
    ASSERT_TRUE(WorkspaceInvariants::places().contains("the dock of editors-panel"));
    const auto before = WorkspaceInvariants::places();
    const Rect narrow{0, 0, 980, 700};
    const Platform::Handle screens = Platform::Screen::replaceScreens({{narrow, narrow}});
    user.settle();
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(before), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    takeLog();
    gallery.reset();
}

// A palette dragged by its strip past an edge or a corner of the screen, in either stock layout, on a screen of
// fractional size as well, keeps enough of itself on the screen to be dragged back.
TEST_F(PalettePlacesTest, APaletteDraggedPastTheEdgesOfTheScreenStaysWhereItCanBeDraggedBack)
{
    for (const Rect& screen : {Rect(0, 0, 1670.62, 1112.43), Rect(0, 0, 960, 540)}) {
        const Platform::Handle screens = Platform::Screen::replaceScreens({{screen, screen}});
        for (const std::wstring layout : {L"Studio", L"Compact"}) {
            start();
            auto& layouts = *LayoutManager::instance();
            const auto list = layouts.getStockLayoutList();
            layouts.loadDefaultLayout(static_cast<std::size_t>(std::distance(list.begin(), list.find(layout))));
            user.settle();
            for (const auto& [name, place] : WorkspaceInvariants::places()) {
                if (!name.starts_with("the palette of "))
                    continue;
                const Point past[] = {{screen.maxX() + 22, screen.midY() - 400},
                    {screen.maxX() + 22, screen.minY() + 10}, {screen.minX() - 60, screen.midY()},
                    {screen.midX(), screen.minY() - 30}};
                for (const Point to : past) {
                    SCOPED_TRACE(Platform::String(layout).utf8() + ": " + name + " dragged to " + std::to_string(to.x)
                        + ", " + std::to_string(to.y) + " on a screen " + std::to_string(screen.width()) + " x "
                        + std::to_string(screen.height()));
                    const auto now = WorkspaceInvariants::places();
                    if (!now.contains(name))
                        break;
                    const Rect frame = now.at(name).frame;
                    const Point grip(frame.minX() + std::min(40.0, frame.width() / 2), frame.maxY() - 4);
                    user.drag(grip, to);
                    EXPECT_THAT(
                        WorkspaceInvariants::palettesAreSeen(WorkspaceInvariants::places()), testing::IsEmpty());
                }
            }
            takeLog();
            gallery.reset();
            std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        }
    }
}

// A palette left across two screens, with the corner of its strip on the one beside and most of it on the first, comes
// back there after a quit and a start, rather than creeping towards the screen under its strip.
TEST_F(PalettePlacesTest, APaletteLeftAcrossTwoScreensComesBackThereAfterARestart)
{
    const Rect first{0, 0, 2207.02, 767.653};
    const Rect beside{-1280, 197.307, 1280, 1024};
    const Platform::Handle two = Platform::Screen::replaceScreens({{first, first}, {beside, beside}});
    for (const char* name : {"the palette of editors-panel", "the palette of layers-panel"}) {
        SCOPED_TRACE(name);
        start();
        const Rect frame = frameOf(name);
        dragByTheStrip(name, Point(frame.midX(), frame.maxY() - 4) + Point(-45 - frame.minX(), 350 - frame.maxY()));
        ASSERT_NEAR(frameOf(name).minX(), -45, 1);
        const auto atTheQuit = WorkspaceInvariants::places();
        quit();
        start();
        EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit), testing::IsEmpty());
        takeLog();
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// The tool bar is taken away with the rest, the panels come back, and the painter moves Editors over where the bar
// lay: when the bar comes back, by the same command or at the next start, which shows what was taken away, it is placed
// where it can be seen rather than wholly under Editors.
TEST_F(PalettePlacesTest, APaletteTakenAwayComesBackClearOfOneMovedOverItsPlace)
{
    const std::string tools = "the palette of tools-bar";
    const std::string editors = "the palette of editors-panel";
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a restart" : "the command again");
        start();
        const Rect bar = frameOf(tools);
        const auto toggle = [this](const char* command) {
            gallery->host().executeCommand(command, "");
            user.settle();
        };
        toggle("toggle-all");
        toggle("toggle-all-panels");
        ASSERT_FALSE(WorkspaceInvariants::places().contains(tools));
        const Rect frame = frameOf(editors);
        dragByTheStrip(editors, Point(bar.minX() - 10 + frame.width() / 2, bar.maxY() + 30 - 4));
        ASSERT_TRUE(frameOf(editors).contains(bar));
        // Editors lies over other palettes too, which the painter may leave so.
        const auto moved = WorkspaceInvariants::places();
        if (restart) {
            quit();
            start();
        } else {
            toggle("toggle-all");
        }
        ASSERT_TRUE(WorkspaceInvariants::places().contains(tools));
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(moved), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// Popups lies over Colour at the bottom of the screen, a point further right and sticking out above it. A shorter
// screen draws Colour, which it leaves less of, up towards it, over the whole of Popups but that point: as hidden as if
// the two were of one width, shown or taken away, so one of them is placed anew.
TEST_F(PalettePlacesTest, APaletteThatAShorterScreenDrawsOverAnotherAPointNarrowerIsPlacedAnew)
{
    const std::string colour = "the palette of colour-panel";
    const std::string popups = "the palette of popups-panel";
    const auto heldToTheEye = [](const Rect& outer, const Rect& inner) { return outer.inset(-1, -1).contains(inner); };
    for (const bool takenAway : {false, true}) {
        SCOPED_TRACE(takenAway ? "all taken away" : "shown");
        start();
        const auto putAt = [&](const std::string& name, Point origin) {
            const Rect frame = frameOf(name);
            dragByTheStrip(name, Point(origin.x + frame.width() / 2, origin.y + frame.height() - 4));
            ASSERT_EQ(frameOf(name).origin, origin) << name;
        };
        putAt(colour, Point(700, 0));
        putAt(popups, Point(701, 200));
        if (takenAway) {
            gallery->host().executeCommand("toggle-all", "");
            user.settle();
        }
        {
            const Rect shorter(0, 0, 1920, 600);
            const Platform::Handle replaced = Platform::Screen::replaceScreens({{shorter, shorter}});
            user.settle();
            if (takenAway) {
                gallery->host().executeCommand("toggle-all", "");
                user.settle();
            }
            const auto frames = floating();
            ASSERT_TRUE(frames.contains(colour) && frames.contains(popups));
            EXPECT_FALSE(heldToTheEye(frames.at(colour), frames.at(popups))) << testing::PrintToString(frames);
            EXPECT_FALSE(heldToTheEye(frames.at(popups), frames.at(colour)));
        }
        user.settle();
        // Shelf, at the bottom of the desktop, lies below what the shorter screen shows, and is put back on it.
        takeLog();
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// Colour made taller by its grip, down to the bottom of the screen, would hide Shelf below it whole, and so would a
// quit and a start: Shelf moves to where it is seen, and stays there. Popups, which Colour comes over in part only,
// stays.
TEST_F(PalettePlacesTest, APaletteMadeLargerByItsGripLeavesNoneWhollyUnderIt)
{
    const std::string colour = "the palette of colour-panel";
    const std::string shelf = "the palette of collection-panel";
    start();
    const auto before = floating();
    const Rect frame = frameOf(colour);
    user.drag(Point(frame.midX(), frame.minY() + 2), Point(kDesktop.maxX() - 20, kDesktop.minY() + 1));
    user.settle();
    const auto grown = floating();
    ASSERT_GT(grown.at(colour).height(), frame.height() + 200);
    EXPECT_FALSE(grown.at(colour).inset(-1, -1).contains(grown.at(shelf))) << testing::PrintToString(grown);
    for (const auto& [name, place] : grown) {
        if (name != colour && name != shelf) {
            EXPECT_EQ(place, before.at(name)) << name;
        }
    }
    quit();
    start();
    EXPECT_EQ(floating(), grown);
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// On a laptop's screen, Grid's tab let go on the body of Canvas' palette makes it grow down over a corner of Shelf and
// the top of Editors, whose strips still show: both stay where the painter had them, rather than move over Colour.
TEST_F(PalettePlacesTest, APaletteThatADropMakesLargerOverALittleOfOthersLeavesThemWhereTheyAre)
{
    constexpr Rect kLaptop{0, 0, 1366, 768};
    const Platform::Handle laptop = Platform::Screen::replaceScreens({{kLaptop, kLaptop}});
    const std::string canvas = "the palette of canvas-panel";
    start();
    const auto before = floating();
    ASSERT_TRUE(frameOf(canvas).contains(Point(700, kLaptop.height() - 200)));
    user.drag(tabOf("buttons-panel"), Point(700, kLaptop.height() - 200));
    user.settle();
    const auto after = floating();
    ASSERT_GT(after.at(canvas).height(), before.at(canvas).height());
    for (const auto& [name, frame] : before) {
        if (name != canvas) {
            EXPECT_EQ(after.at(name), frame) << name;
        }
    }
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// Layers moved over the middle of Colour, and Colour then brought in front of it by a click on its strip: nothing of
// Layers shows, and after a quit and a start it comes in front of Colour where the painter left it.
TEST_F(PalettePlacesTest, APaletteLeftWhollyUnderAnotherComesBackInFrontOfItAfterARestart)
{
    const std::string colour = "the palette of colour-panel";
    const std::string layers = "the palette of layers-panel";
    for (const bool withoutAScreen : {false, true}) {
        // Without a screen, each is put back on the one that comes, clear of the others.
        SCOPED_TRACE(withoutAScreen ? "a Load made while no screen shows anything, once one comes" : "a restart");
        start();
        const Rect over = frameOf(colour);
        const Rect under = frameOf(layers);
        ASSERT_LT(under.width(), over.width());
        ASSERT_LT(under.height(), over.height());
        dragByTheStrip(layers, Point(over.minX() + 10 + under.width() / 2, over.minY() + 10 + under.height() - 4));
        user.click(Point(over.midX(), over.maxY() - 4));
        user.settle();
        const auto left = floating();
        ASSERT_TRUE(left.at(colour).contains(left.at(layers))) << testing::PrintToString(left);
        ASSERT_THAT(WorkspaceInvariants::places().at(layers).under, testing::Contains(colour));

        if (withoutAScreen) {
            auto& layouts = *LayoutManager::instance();
            layouts.saveLayout(L"Day.xml", L"Day");
            const Platform::Handle none = Platform::Screen::replaceScreens({});
            layouts.loadLayout(0);
            user.settle();
        } else {
            quit();
            start();
        }
        user.settle();
        if (!withoutAScreen) {
            EXPECT_EQ(floating(), left);
        }
        EXPECT_THAT(WorkspaceInvariants::places().at(layers).under, testing::IsEmpty())
            << WorkspaceInvariants::describeWindows();
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        std::filesystem::remove(userFiles.path("Layouts/Day.xml"));
    }
}

// Editors dragged over a quarter of Layers, below its strip: Layers hidden and shown again from the Window menu comes
// back where it was, in front of Editors, as one that nothing lay over does, rather than placed anew far from there.
TEST_F(PalettePlacesTest, APaletteThatTheWindowMenuShowsAgainComesBackWhereItWasOverPartOfAnother)
{
    const std::string editors = "the palette of editors-panel";
    const std::string layers = "the palette of layers-panel";
    start();
    const Rect under = frameOf(layers);
    const Rect over = frameOf(editors);
    dragByTheStrip(editors, Point(under.minX() + under.width() / 4 - over.width() / 2, under.maxY() - 60));
    const Rect moved = frameOf(editors);
    ASSERT_TRUE(moved.intersects(under) && !moved.contains(under)) << testing::PrintToString(floating());
    for (int times = 0; times < 2; ++times) {
        gallery->host().executeCommand("Layers|Title", {});
        user.settle();
    }
    EXPECT_EQ(frameOf(layers), under);
    EXPECT_EQ(frameOf(editors), moved);
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// The Tools bar's buttons stand in one column of their own size: an edge dragged outwards leaves the bar as it is, and
// a quit and a start give it back so, where it came back as narrow as its buttons after it had been widened.
TEST_F(PalettePlacesTest, TheToolsBarKeepsTheSizeOfItsButtonsWhenAnEdgeIsDraggedOutwards)
{
    const std::string tools = "the palette of tools-bar";
    start();
    const Rect frame = frameOf(tools);
    user.drag(Point(frame.maxX() - 1, frame.midY()), Point(frame.maxX() + 80, frame.midY()));
    user.drag(Point(frame.midX(), frame.minY() + 1), Point(frame.midX(), frame.minY() - 80));
    user.settle();
    EXPECT_EQ(frameOf(tools), frame);
    quit();
    start();
    EXPECT_EQ(frameOf(tools), frame);
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// A day's steps on each kind of screen, each of which must give back the palettes where the start put them: Studio
// started afresh on a laptop's screen, a desktop's, a large one and a large one at twice the scale lies on it with
// every palette seen and clear of the docks and the menu bar; a smaller screen and this one again, a switch to Compact
// and back, a Save and a Load, and a quit and a start each leave every palette where it was.
TEST_F(PalettePlacesTest, EveryStepOfADayGivesBackThePalettesWhereTheStartPutThem)
{
    struct Row {
        const char* what;
        Rect screen;
        double scale;
    };
    const Row rows[] = {
        {"laptop", {0, 0, 1366, 768}, 1},
        {"desktop", kDesktop, 1},
        {"large", {0, 0, 3840, 2160}, 1},
        {"large at twice the scale", kDesktop, 2},
    };
    auto& layouts = *LayoutManager::instance();
    const auto stock = [&](const std::wstring& name) {
        const auto list = layouts.getStockLayoutList();
        layouts.loadDefaultLayout(static_cast<std::size_t>(std::distance(list.begin(), list.find(name))));
        user.settle();
    };
    const auto expectAllSeen = [] {
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), testing::IsEmpty());
        for (const auto& [name, place] : WorkspaceInvariants::places())
            EXPECT_THAT(place.under, testing::IsEmpty()) << name;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Platform::Handle screen = Platform::Screen::replaceScreens({{row.screen, row.screen, row.scale}});
        TemporaryFolder folder;
        gallery.emplace(folder.path());
        user.settle();
        const auto started = floating();
        ASSERT_GE(started.size(), 5u);
        expectAllSeen();
        {
            const Rect smaller(0, 0, row.screen.width() * 3 / 4, row.screen.height() * 3 / 4);
            const Platform::Handle less = Platform::Screen::replaceScreens({{smaller, smaller, row.scale}});
            user.settle();
            EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty()) << "on a smaller screen";
        }
        user.settle();
        EXPECT_EQ(floating(), started) << "after a smaller screen and this one again";
        stock(L"Compact");
        stock(L"Studio");
        EXPECT_EQ(floating(), started) << "after a switch to Compact and back";
        layouts.saveLayout(L"Day.xml", L"Day");
        layouts.loadLayout(0);
        user.settle();
        EXPECT_EQ(floating(), started) << "after a Save and a Load";
        quit();
        gallery.emplace(folder.path());
        user.settle();
        EXPECT_EQ(floating(), started) << "after a quit and a start";
        expectAllSeen();
        gallery.reset();
        takeLog();
    }
}

} // namespace Tavon::Ardenix::Testing
