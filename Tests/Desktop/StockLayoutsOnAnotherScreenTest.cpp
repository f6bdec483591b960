// Each stock layout, left on a screen of 1920 x 1080 and started on a laptop's (or left there and started on the usual
// one), with openbox and without a window manager: it comes up with every tab showing, no palette over another's tabs,
// over a dock or over the main window's menu bar, and each with its strip in reach.
#include "Tests/Desktop/WorkspaceStory.h"

#include <filesystem>

namespace Tavon::Ardenix::Testing {

namespace {

struct Move {
    const char* name;
    Platform::Size left;
    Platform::Size started;
};

const Move kMoves[] = {
    {"1920 x 1080 to 1366 x 768", {1920, 1080}, {1366, 768}},
    {"1920 x 1080 to 1280 x 720", {1920, 1080}, {1280, 720}},
    {"1366 x 768 to 1920 x 1080", {1366, 768}, {1920, 1080}},
};

std::vector<std::string> whatIsCovered()
{
    std::vector<std::string> problems = WorkspaceInvariants::tabsCanBeClicked();
    for (auto more : {WorkspaceInvariants::menuBarsAndDockedTabsAreFree(),
             WorkspaceInvariants::nothingLiesOverTheDocks({}), WorkspaceInvariants::palettesCanBeTakenHoldOf(),
             WorkspaceInvariants::panelsHaveRoomAndTabs(WorkspaceInvariants::Collapsing::ByTheUser)})
        problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

} // namespace

template <DesktopTest::WindowManager manager>
class AnotherScreenStory : public WorkspaceStoryTest {
protected:
    AnotherScreenStory()
        : WorkspaceStoryTest(manager)
    {
    }

    /// The top left of the server's screen, which the layer takes for the whole of it.
    void useScreen(Platform::Size size)
    {
        // The screens that a handle gave are put back when it goes, so the old one goes first.
        screens.cancel();
        screens = Platform::Screen::replaceScreens({{Rect({}, size), Rect({}, size)}});
    }

    void expectEachStockLayoutToComeUpWhole()
    {
        for (const Move& move : kMoves) {
            for (const std::wstring name : {L"Studio", L"Compact"}) {
                SCOPED_TRACE(w_to_utf8(name) + " from " + move.name);
                useScreen(move.left);
                start();
                loadStockLayout(name, settle);
                gallery.reset();
                useScreen(move.started);
                start();
                EXPECT_THAT(whatIsCovered(), ::testing::IsEmpty()) << WorkspaceInvariants::describeWindows();
                gallery.reset();
                takeLog();
                std::filesystem::remove(userFiles.path() + "/Layouts/Layout.xml");
            }
        }
    }
};

using StockLayoutsOnAnotherScreenTest = AnotherScreenStory<DesktopTest::WindowManager::Openbox>;
using BareStockLayoutsOnAnotherScreenTest = AnotherScreenStory<DesktopTest::WindowManager::None>;

TEST_F(StockLayoutsOnAnotherScreenTest, EachComesUpWithEveryTabShowingAndNothingOverATabOrADock)
{
    expectEachStockLayoutToComeUpWhole();
}

TEST_F(BareStockLayoutsOnAnotherScreenTest, EachComesUpWithEveryTabShowingAndNothingOverATabOrADock)
{
    expectEachStockLayoutToComeUpWhole();
}

} // namespace Tavon::Ardenix::Testing
