// Every layout, the stock ones and one the painter named, on a laptop's screen, at twice the scale, on the usual
// screen and on two: at the first start, after a restart and after the screens change, every palette lies on a
// screen with its title bar in reach, none lies wholly under another, none lies over the main window's menu bar where
// it would fit on the screen below it, and every tab of every dock can be clicked.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Rect;

struct Desktop {
    const char* name;
    std::vector<Rect> screens;
};

const Desktop kDesktops[] = {
    {"960 x 540", {{0, 0, 960, 540}}},
    {"1280 x 720", {{0, 0, 1280, 720}}},
    {"1366 x 768", {{0, 0, 1366, 768}}},
    {"1920 x 1080", {{0, 0, 1920, 1080}}},
    // The first screen, with the docks and the main window, the smaller one, and their tops in line.
    {"1280 x 720 and 1920 x 1080 beside it", {{0, 0, 1280, 720}, {1280, -360, 1920, 1080}}},
};

/// Where the screens come from before they change to those of the row.
const Desktop kLarge{"2560 x 1440", {{0, 0, 2560, 1440}}};

/// The painter's own layout, saved on the screen that the stock layouts are made for.
const std::wstring kNamed = L"Mine";

enum class Layout { Studio, Compact, Named };

std::string nameOf(Layout layout)
{
    return layout == Layout::Studio ? "Studio" : layout == Layout::Compact ? "Compact" : "a named layout";
}

std::vector<std::string> promisesBroken()
{
    // Nothing lay anywhere before: every palette is newly placed, and none may lie wholly under another.
    auto problems = WorkspaceInvariants::all(
        [] { Platform::Application::shared().runLoopOneStep(); }, {}, WorkspaceInvariants::Collapsing::ByTheUser);
    for (auto more :
        {WorkspaceInvariants::menuBarsAndDockedTabsAreFree(), WorkspaceInvariants::palettesCanBeTakenHoldOf()})
        problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

} // namespace

class SmallScreenPalettesTest : public ::testing::Test {
protected:
    void useScreens(const Desktop& desktop)
    {
        // The screens that a handle gave are put back when it goes, so the old one goes first.
        screens.reset();
        std::vector<Platform::Screen> list;
        for (const Rect& screen : desktop.screens)
            list.push_back({screen, screen});
        screens = Platform::Screen::replaceScreens(list);
        user.settle();
    }

    void start()
    {
        gallery.emplace(userFiles->path());
        user.settle();
    }

    void quit()
    {
        LayoutManager::instance()->save();
        gallery.reset();
    }

    void show(Layout layout)
    {
        auto& layouts = *LayoutManager::instance();
        if (layout == Layout::Named) {
            const auto list = layouts.getLayoutList();
            ASSERT_TRUE(list.contains(kNamed));
            layouts.loadLayout(static_cast<std::size_t>(std::distance(list.begin(), list.find(kNamed))));
        } else {
            const auto list = layouts.getStockLayoutList();
            const auto found = list.find(layout == Layout::Studio ? L"Studio" : L"Compact");
            ASSERT_NE(found, list.end());
            layouts.loadDefaultLayout(static_cast<std::size_t>(std::distance(list.begin(), found)));
        }
        user.settle();
    }

    /// A user folder of its own, with the painter's named layout saved from Studio on the usual screen.
    void freshUserFolder()
    {
        gallery.reset();
        userFiles.emplace();
        useScreens({"1920 x 1080", {{0, 0, 1920, 1080}}});
        start();
        LayoutManager::instance()->saveLayout(kNamed + L".xml", kNamed);
        quit();
        // The first start is on the row's screens, with no layout of the user's.
        std::filesystem::remove(userFiles->path("Layouts/Layout.xml"));
    }

    // Whose own screen the tests replace.
    User user;
    std::optional<Platform::Handle> screens;
    std::optional<TemporaryFolder> userFiles;
    std::optional<Example::Gallery> gallery;
};

TEST_F(SmallScreenPalettesTest, EveryLayoutShowsEachPaletteOnEveryScreenAtTheStartAfterARestartAndAfterAChange)
{
    for (const Desktop& desktop : kDesktops) {
        for (const Layout layout : {Layout::Studio, Layout::Compact, Layout::Named}) {
            SCOPED_TRACE(nameOf(layout) + " on " + desktop.name);
            freshUserFolder();
            {
                SCOPED_TRACE("the first start");
                useScreens(desktop);
                start();
                show(layout);
                EXPECT_THAT(promisesBroken(), testing::IsEmpty());
                // A stock layout is placed for the screen it is shown on, which is no failure to tell of; the painter's
                // own, saved on a larger screen, has palettes to put back from off this one.
                const auto lines = takeLog();
                if (layout != Layout::Named) {
                    EXPECT_THAT(lines, testing::IsEmpty());
                }
            }
            {
                SCOPED_TRACE("a restart");
                const auto atTheQuit = WorkspaceInvariants::places();
                quit();
                start();
                EXPECT_THAT(promisesBroken(), testing::IsEmpty());
                EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit), testing::IsEmpty());
                EXPECT_THAT(takeLog(), testing::IsEmpty());
            }
            {
                SCOPED_TRACE("a change of the screens");
                quit();
                useScreens(kLarge);
                start();
                show(layout);
                useScreens(desktop);
                EXPECT_THAT(promisesBroken(), testing::IsEmpty());
            }
            gallery.reset();
            takeLog();
        }
    }
}

// A palette that the painter leaves hanging mostly off the bottom of the screen, held by the strip that shows, comes
// back there after a restart, also on a screen whose height is no whole number of points, as one at twice the scale may
// be.
TEST_F(SmallScreenPalettesTest, APaletteLeftHangingOffTheBottomComesBackThereAfterARestart)
{
    for (const double height : {1080.0, 1091.83, 540.5}) {
        for (const char* name :
            {"the palette of custom palette 1", "the palette of tools-bar", "the palette of layers-panel"}) {
            SCOPED_TRACE(std::string(name) + " on a screen " + std::to_string(height) + " high");
            freshUserFolder();
            useScreens({"", {{0, 0, 1920, height}}});
            start();
            const auto shown = WorkspaceInvariants::places();
            ASSERT_TRUE(shown.contains(name));
            const Rect frame = shown.at(name).frame;
            // Clear of the close button at its left end.
            const Platform::Point grip(frame.minX() + frame.width() * 0.4, frame.maxY() - 4);
            // Option keeps it from snapping to the edge and from docking at the bottom.
            user.drag(grip, grip + Platform::Point(0, -98 - frame.y()), Platform::kOptionKeyMask);
            const auto atTheQuit = WorkspaceInvariants::places();
            ASSERT_TRUE(atTheQuit.contains(name));
            ASSERT_NEAR(atTheQuit.at(name).frame.y(), -98, 1);
            quit();
            start();
            EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit), testing::IsEmpty());
            gallery.reset();
            takeLog();
        }
    }
}

// The painter hides every palette at once, the screens change while they are away, and they come back, by the same
// command or at the next start: each was placed among the others that came back with it, and none lies wholly under
// another.
TEST_F(SmallScreenPalettesTest, PalettesHiddenAllAtOnceComeBackClearOfOneAnotherAfterTheScreensChanged)
{
    struct Change {
        const char* name;
        Desktop from;
        Desktop to;
    };
    const Change changes[] = {
        {"a tall screen to the usual one", {"", {{0, 0, 1730, 1380}}}, {"", {{0, 0, 1920, 1080}}}},
        {"the usual screen to a laptop's", {"", {{0, 0, 1920, 1080}}}, kDesktops[0]},
        {"a large screen to a short, wide one", kLarge, {"", {{0, 0, 1862, 576}}}},
        {"the usual screen to two", {"", {{0, 0, 1920, 1080}}}, kDesktops[4]},
    };
    for (const Change& change : changes) {
        for (const Layout layout : {Layout::Studio, Layout::Compact}) {
            for (const bool restart : {false, true}) {
                SCOPED_TRACE(nameOf(layout) + ", " + change.name + (restart ? ", then a restart" : ", then shown"));
                freshUserFolder();
                useScreens(change.from);
                start();
                show(layout);
                const auto toggleAll = [this] {
                    gallery->host().executeCommand("toggle-all", "");
                    user.settle();
                };
                toggleAll();
                useScreens(change.to);
                if (restart) {
                    quit();
                    start();
                } else {
                    toggleAll();
                }
                EXPECT_THAT(WorkspaceInvariants::palettesAreSeen({}), testing::IsEmpty());
                gallery.reset();
                takeLog();
            }
        }
    }
}

// Two palettes that the painter leaves low on the usual screen show only the tops of their strips on a shorter one, and
// are drawn back towards it, each by a quarter of its own overhang: the smaller one, behind, came to lie wholly under
// the larger one when a layout saved so was loaded there, or at a restart. Each is placed clear of the other instead.
TEST_F(SmallScreenPalettesTest, PalettesDrawnBackTowardsAShorterScreenAreNotLeftOneUnderAnother)
{
    const Desktop usual{"1920 x 1080", {{0, 0, 1920, 1080}}};
    const Desktop shorter{"1920 x 646", {{0, 0, 1920, 646}}};
    const std::string tools = "the palette of custom palette 1";
    const std::string editors = "the palette of editors-panel";
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a restart" : "the named layout loaded");
        gallery.reset();
        userFiles.emplace();
        useScreens(usual);
        start();
        // Each with the top of its strip `shown` points above the shorter screen's bottom edge, My tools behind.
        for (const auto& [name, shown] : {std::pair(tools, 15.0), std::pair(editors, 10.0)}) {
            const auto places = WorkspaceInvariants::places();
            ASSERT_TRUE(places.contains(name));
            const Rect frame = places.at(name).frame;
            const Platform::Point grip(frame.midX(), frame.maxY() - 4);
            const double top = usual.screens[0].maxY() - (shorter.screens[0].height() - shown);
            user.drag(grip, Platform::Point(960, top - 4), Platform::kOptionKeyMask);
        }
        LayoutManager::instance()->saveLayout(kNamed + L".xml", kNamed);
        const auto atTheSave = WorkspaceInvariants::places();
        ASSERT_TRUE(atTheSave.at(tools).under.empty());
        quit();
        useScreens(shorter);
        start();
        if (!restart)
            show(Layout::Named);
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(atTheSave), testing::IsEmpty());
        EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
        gallery.reset();
        takeLog();
    }
}

} // namespace Tavon::Ardenix::Testing
