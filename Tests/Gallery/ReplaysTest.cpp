// What the gallery's random run found, each in the fewest actions that show it, with what a painter counts on
// (Tests/Support/WorkspaceInvariants.h) checked after the last.

#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;
using Platform::Rect;

constexpr Rect kDesktop{0, 0, 1920, 1080};

/// The window of the palette or dock that holds the panel or bar with the tag.
Platform::Window& windowOf(const std::string& tag)
{
    auto* object = LayoutManager::instance()->getLayoutObjectByGuid(tag);
    Framework::PaletteLayout* node = nullptr;
    if (auto* panel = dynamic_cast<Framework::PanelLayout*>(object))
        node = panel->getPaletteLayout();
    else if (auto* bar = dynamic_cast<Framework::BarLayout*>(object))
        node = bar->getPaletteLayout();
    auto* shown = node ? dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette()) : nullptr;
    if (!shown || !shown->window())
        throw std::runtime_error("No window shows " + tag);
    return *shown->window();
}

/// The middle of the strip along the top of a floating palette, by which it is dragged.
Point stripOf(const std::string& tag)
{
    const Rect frame = windowOf(tag).frame();
    return {frame.midX(), frame.maxY() - 4};
}

} // namespace

class ReplaysTest : public ::testing::Test {
protected:
    ReplaysTest() { startAfresh(); }

    /// A busy machine may take a while before the window system's reports of the start are handled.
    void start(std::chrono::milliseconds busy = {})
    {
        gallery.emplace(userFiles->path());
        std::this_thread::sleep_for(busy);
        user.settle();
    }

    /// As a user who has never run the gallery.
    void startAfresh()
    {
        gallery.reset();
        userFiles.emplace();
        start();
    }

    void restart(std::chrono::milliseconds busy = {})
    {
        gallery.reset();
        start(busy);
    }

    /// What no longer holds once the action is done.
    std::vector<std::string> problemsAfter(const std::function<void()>& action)
    {
        const auto before = WorkspaceInvariants::places();
        action();
        user.settle();
        return WorkspaceInvariants::all([] { Platform::Application::shared().runLoopOneStep(); }, before,
            WorkspaceInvariants::Collapsing::ByTheUser);
    }

    const Platform::Handle desktop = Platform::Screen::replaceScreens({{kDesktop, kDesktop}});
    std::optional<TemporaryFolder> userFiles;
    std::optional<Example::Gallery> gallery;
    User user;
};

TEST_F(ReplaysTest, APaletteLaidOverAnotherComesBackInFrontOfIt)
{
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"a quit and a start", [&] { restart(); }},
        {"the layout saved, another loaded and the saved one again",
            [&] {
                auto& layouts = *LayoutManager::instance();
                layouts.saveLayout(L"Mine.xml", L"Mine");
                layouts.loadDefaultLayout(0);
                user.settle();
                layouts.loadLayout(0);
            }},
    };
    for (const auto& [way, action] : ways) {
        SCOPED_TRACE(way);
        startAfresh();
        // The tool bar let go over the palette of Collection, which it then lies within.
        const Rect collection = windowOf("collection-panel").frame();
        user.drag(stripOf("tools-bar"), collection.center() + Point(0, windowOf("tools-bar").frame().height() / 2));
        ASSERT_EQ(collection.intersected(windowOf("tools-bar").frame()), windowOf("tools-bar").frame());

        EXPECT_THAT(problemsAfter(action), ::testing::IsEmpty());
    }
}

TEST_F(ReplaysTest, PalettesHiddenAllAtOnceComeBackAsDeepAsTheyLay)
{
    const auto isInFrontOf = [](const Platform::Window& upper, const Platform::Window& lower) {
        const auto order = Platform::Application::shared().orderedWindows();
        const auto at = [&](const Platform::Window& window) {
            return std::ranges::find_if(order, [&](const auto& each) { return each.get() == &window; });
        };
        return at(upper) < at(lower);
    };
    // The panels come back by the command that took them away, in front of what stayed, as they lay among themselves;
    // a start shows them all as deep in the stack as they lay when they were hidden.
    for (const std::string hide : {"toggle-all-panels", "toggle-all"}) {
        SCOPED_TRACE(hide);
        startAfresh();
        // The tool bar let go over the palette of Collection, and Colour brought over Canvas by a click.
        const Rect collection = windowOf("collection-panel").frame();
        user.drag(stripOf("tools-bar"), collection.center() + Point(0, windowOf("tools-bar").frame().height() / 2));
        user.click(stripOf("canvas-panel"));
        ASSERT_TRUE(isInFrontOf(windowOf("tools-bar"), windowOf("collection-panel")));
        ASSERT_TRUE(isInFrontOf(windowOf("canvas-panel"), windowOf("colour-panel")));

        gallery->host().executeCommand(hide, "");
        user.settle();
        EXPECT_THAT(problemsAfter([&] { restart(); }), ::testing::IsEmpty());
        EXPECT_TRUE(isInFrontOf(windowOf("tools-bar"), windowOf("collection-panel")));
        EXPECT_TRUE(isInFrontOf(windowOf("canvas-panel"), windowOf("colour-panel")));

        // Hidden and shown again while the gallery runs, they come to the front, still as they lay among themselves.
        gallery->host().executeCommand(hide, "");
        user.settle();
        gallery->host().executeCommand(hide, "");
        user.settle();
        EXPECT_TRUE(isInFrontOf(windowOf("canvas-panel"), windowOf("colour-panel")));
    }
}

// A bar closed at the quit is built only when it is opened again: its palette is built hidden and then shown, and its
// parts have their sizes all the same, in each stock layout.
TEST_F(ReplaysTest, ABarClosedAtTheQuitIsShownWholeWhenItIsOpenedAfterTheStart)
{
    for (const std::size_t layout : {0, 1}) {
        SCOPED_TRACE(layout);
        startAfresh();
        LayoutManager::instance()->loadDefaultLayout(layout);
        user.settle();
        ASSERT_TRUE(windowOf("tools-bar").isVisible());
        chooseFromMenuBar({"Window", "Tools"});
        user.settle();
        ASSERT_FALSE(windowOf("tools-bar").isVisible());
        restart();

        EXPECT_THAT(problemsAfter([&] { chooseFromMenuBar({"Window", "Tools"}); }), ::testing::IsEmpty());
        EXPECT_TRUE(windowOf("tools-bar").isVisible());
    }
}

// The quick palette lies above the others and hides itself once the painter works elsewhere: a press on another
// palette, which takes no keyboard, puts it away too, so that a palette dragged where it lay is not hidden under it;
// also when it was open at the quit and comes back at the start, however late the reports of the start's windows
// taking the focus come.
TEST_F(ReplaysTest, TheQuickPaletteGoesWhenThePainterPressesOnAnotherPalette)
{
    const auto quick = [] {
        auto* external = LayoutManager::instance()->getExternalObjectByGuid("quick-palette");
        auto* shown =
            external ? dynamic_cast<Framework::Cocoa::ICocoaObject*>(external->getFrameworkObject()) : nullptr;
        if (!shown || !shown->window())
            throw std::runtime_error("No window shows the quick palette");
        return shown->window();
    };
    const std::vector<std::pair<std::string, std::function<void()>>> presses = {
        {"the tool bar dragged by its strip onto it",
            [&] { user.drag(stripOf("tools-bar"), quick()->frame().center()); }},
        {"a right-click on a docked panel", [&] { user.rightClick(windowOf("lists-panel").frame().center()); }},
    };
    for (const bool restarted : {false, true}) {
        for (const auto& [press, action] : presses) {
            SCOPED_TRACE(press + (restarted ? ", after a quit and a start" : ""));
            startAfresh();
            // It comes up round the pointer, here clear of the tool bar.
            user.hover(Point(700, 600));
            gallery->host().executeCommand("Palettes|Quick", {});
            user.settle();
            if (restarted)
                restart(std::chrono::milliseconds(500));
            ASSERT_TRUE(quick()->isVisible());
            EXPECT_THAT(problemsAfter(action), ::testing::IsEmpty());
            EXPECT_FALSE(quick()->isVisible());
            dismissMenu();
        }
    }
}

TEST_F(ReplaysTest, APaletteComesBackWhereItWasAfterTheScreensChanged)
{
    // Taller first screens, alone or beside another: a start shows each palette where it was.
    const std::vector<std::vector<Rect>> desktops = {{{0, 0, 2518, 1378}, {2518, 199, 1280, 1024}},
        {{0, 0, 1920, 1200}, {-1280, 0, 1280, 1024}}, {{0, 0, 2560, 1440}}};
    for (const auto& screens : desktops) {
        SCOPED_TRACE(screens.front().height());
        startAfresh();
        std::vector<Platform::Screen> described;
        for (const Rect& screen : screens)
            described.push_back({screen, screen});
        const Platform::Handle changed = Platform::Screen::replaceScreens(described);
        user.settle();
        const auto atTheQuit = WorkspaceInvariants::places();
        restart();
        EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit), ::testing::IsEmpty());
        // Before the screens come back.
        gallery.reset();
    }
}

} // namespace Tavon::Ardenix::Testing
