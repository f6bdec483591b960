// Where the palettes go that the program moves without the painter having taken hold of them: those that a new dock
// comes over go straight out of its way and the others stay, and a tab that a full dock refuses lies near where it
// was let go, over no tool of a bar and over no more than a little of any palette.
#include "Tests/Support/PushedPalettes.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Point;
using Platform::Rect;
using namespace PushedPalettes;

constexpr Rect kDesktop{0, 0, 1920, 1080};
constexpr Rect kLaptop{0, 0, 1366, 768};

} // namespace

class PushedPalettesTest : public ::testing::Test {
protected:
    ~PushedPalettesTest() override { gallery.reset(); }

    /// As at a first start.
    void start(const Rect& desktop)
    {
        gallery.reset();
        userFiles.emplace();
        screens = Platform::Screen::replaceScreens({{desktop, desktop}});
        gallery.emplace(userFiles->path());
        user.settle();
    }

    User user;
    Platform::Handle screens;
    std::optional<TemporaryFolder> userFiles;
    std::optional<Example::Gallery> gallery;
};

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
    for (const Case& each : {Case{"a tab", kDesktop, false}, Case{"a group", kDesktop, true},
             Case{"a tab on a laptop", kLaptop, false}, Case{"a group on a laptop", kLaptop, true}}) {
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

// On a laptop's screen, Stroke torn off and then let go at the right edge, where the full dock refuses it, lies beside
// the dock near where it was let go, over no tool of the Tools bar and over no more than a little of any palette.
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
    EXPECT_LT(dock.minX() - stroke.maxX(), stroke.width()) << describe(stroke);
    EXPECT_THAT(coveredMoreThanALittle({"the palette of sliders-panel"}), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(places), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

} // namespace Tavon::Ardenix::Testing
