// Where the palettes stay when the painter has put them somewhere: a palette left over the main window's menu bar, over
// a dock, across two screens or under another comes back there after a quit and a start, and a smaller screen moves
// them only for as long as it lasts.
#include "Tests/Gallery/PalettePlacesTest.h"

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;
using Platform::Rect;

} // namespace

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
