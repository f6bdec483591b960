/*
 * Checks the conversions between coordinates with Y up and coordinates with Y down, relative to a
 * given frame, a view, a window or the screens, and which rectangle the host answers for a screen
 * query. Flipping a rectangle subtracts both its y and its height from a reference height, and the
 * cases differ mainly in that height. Screens are replaced for the duration of a case, so results
 * do not depend on the real displays.
 */
#include "Platform/Views/View.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/HostTest.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Platform::Screen;
using FlipsTest = HostTest;

/// A task bar of 40 at the bottom and a panel of 20 at the top; and a second screen to its right.
const Screen kPrimary{{0, 0, 1000, 900}, {0, 40, 1000, 840}};
// Its visible frame equals its full frame, and its height differs from the first screen's, so a
// result tells which screen was used.
const Screen kSecond{{1000, 0, 800, 600}, {1000, 0, 800, 600}};

TEST_F(FlipsTest, OnlyTheFramesHeightCountsAndResultsAreTruncated)
{
    const Platform::Rect frame(7, 9, 50, 600);
    // 600 - 20 - 40 = 540; the frame's origin (7, 9) plays no part.
    EXPECT_EQ(TavonMakeNSRect(10, 20, 30, 40, frame), Platform::Rect(10, 540, 30, 40));
    EXPECT_EQ(TavonRectFromNSRect({0.9, 0.5, 10.9, 10.5}, frame), Utility::Rect(0, 589, 10, 10));
    // 600 - 600.5 = -0.5 becomes 0: values are cut towards zero, not rounded down to -1.
    EXPECT_EQ(TavonPointFromNSPoint({-0.5, 600.5}, frame), Utility::Point(0, 0));

    const auto view = std::make_shared<Platform::View>(frame);
    EXPECT_EQ(translatedRect(*view, TavonMakeNSRect(1, 2, 3, 4, view.get())), Utility::Rect(1, 2, 3, 4));
}

TEST_F(FlipsTest, AScreenFlipsAgainstItsVisibleFrameOneWayAndItsFullFrameTheOther)
{
    const auto screens = Screen::replaceScreens({kPrimary, kSecond});
    // The visible height counts, 840 - 2 - 4 = 834. The way back uses the full height, 900 - 834 -
    // 4 = 62, so the two do not cancel out.
    EXPECT_EQ(TavonMakeNSRect(1, 2, 3, 4, nullptr), Platform::Rect(1, 834, 3, 4));
    EXPECT_EQ(translatedRect(kPrimary, {1, 834, 3, 4}), Utility::Rect(1, 62, 3, 4));
    // Halves are rounded away from zero here: -2.5 to -3 and 899.5 to 900.
    EXPECT_EQ(translatedPointRelativeToPrimaryScreenWithX(-2.5, 0.5), Platform::Point(-3, 900));

    // Points are flipped against the top of the visible frame holding them, 40 + 840 - 800 = 80.
    // The last point lies in the task bar, in neither visible frame, and is flipped against 0.
    EXPECT_EQ(TavonPointFromNSPoint({5, 800}), Utility::Point(5, 80));
    EXPECT_EQ(TavonPointFromNSPoint({1005, 500}), Utility::Point(1005, 100));
    EXPECT_EQ(TavonPointFromNSPoint({5, 10}), Utility::Point(5, -10));
}

TEST_F(FlipsTest, AWindowUsesItsScreenThenTheFirstThenGivesZero)
{
    // The window lies on the second screen: 600 - 2 = 598. Without that screen the first one's
    // visible height gives 840 - 2 = 838.
    const auto window = std::make_shared<Platform::Window>(Platform::Rect(1100, 100, 50, 50));
    const std::pair<std::vector<Screen>, Platform::Point> cases[] = {
        {{kPrimary, kSecond}, {1, 598}}, {{kPrimary}, {1, 838}}, {{}, {0, 0}}};
    for (const auto& [list, expected] : cases) {
        const auto screens = Screen::replaceScreens(list);
        EXPECT_EQ(TavonMakeNSPoint(1, 2, window.get()), expected);
    }
}

TEST_F(FlipsTest, TheScreenRectIsTheMainWindowsAndOnlyTheActiveScreenIsNot)
{
    host.setMainWindowRect({-1, 10, 200, 100});
    host.setScreenRect({0, 0, 640, 480});
    EXPECT_EQ(Utility::Rect::getMainWindowRect(), Utility::Rect(-1, 10, 200, 100));
    EXPECT_EQ(Utility::Rect::getScreenRect(), Utility::Rect(-1, 10, 200, 100));
    EXPECT_EQ(Utility::Rect::getActiveScreenRect(), Utility::Rect(0, 0, 640, 480));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
