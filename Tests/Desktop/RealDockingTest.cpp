#include "Examples/Gallery/Gallery.h"
#include "Examples/Host/Host.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Script.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <cmath>
#include <filesystem>
#include <optional>

namespace Tavon::Ardenix::Testing {

using Platform::Point;

namespace {

constexpr char kTwoTabs[] = R"(<palette bounds="x: 300; y: 200; width: 200; height: 150;">
        <tab-group><panel tag="A" path="A.xml"/><panel tag="B" path="B.xml"/></tab-group></palette>)";

constexpr char kTwoTabsAndDocks[] = R"(<palette bounds="x: 300; y: 200; width: 200; height: 150;">
        <tab-group><panel tag="A" path="A.xml"/><panel tag="B" path="B.xml"/></tab-group></palette>
        <dock dock-position="right"><tab-group><panel tag="Tall" path="Tall.xml"/></tab-group></dock>
        <dock dock-position="left"><tab-group><panel tag="C" path="C.xml"/></tab-group></dock>)";

class RealDockingTest : public DesktopTest {
protected:
    explicit RealDockingTest(const std::string& layout = kTwoTabs)
    {
        host.addStrings("Str#", {{"1003_6", "Layouts"}});
        host.addStrings("LayoutsData",
            {{"DefaultLayoutFolder", "Layouts"}, {"DefaultLayoutFileName", "Default.xml"},
                {"CustomPalettesIconSizeDatasource", "custom-palette-icon-size"}});
        for (const std::string id : {"A", "B", "C"}) {
            uiFiles.write("Framework/" + id + ".xml",
                R"(<ardenix-ui><panel caption="Panel" width="200" height="120" id=")" + id + R"("/></ardenix-ui>)");
        }
        uiFiles.write("Framework/Tall.xml",
            R"(<ardenix-ui><panel caption="Tall" width="200" height="1000" id="Tall"/></ardenix-ui>)");
        uiFiles.write(
            "Layouts/Default.xml", R"(<ardenix-ui><layout version="13.0.0.0">)" + layout + "</layout></ardenix-ui>");
        CreateUserExperience(&host)->ItemFactory()->initialize();
    }

    ~RealDockingTest() override { EndUserExperience(); }

    static Framework::Panel& panel(const std::string& id)
    {
        return dynamic_cast<Framework::Panel&>(*Framework::ItemFactory::instance()->findObjectById(id));
    }

    static Platform::Window& windowOf(const std::string& id)
    {
        return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(panel(id)).containerView()->window();
    }

    /// Presses that far below the top of the panel's window, and that far from its left side. Tests that follow each
    /// other press at different places, since two presses at one place soon after each other make a double click.
    static void drag(const std::string& id, double belowTop, Point to, double fromLeft = 20)
    {
        show(windowOf(id));
        const Platform::Rect frame = windowOf(id).frame();
        const Point from(frame.minX() + fromLeft, frame.maxY() - belowTop);
        xdotool(moveTo(from) + "mousedown 1");
        xdotool(moveTo(from - Point(0, 30)));
        xdotool(moveTo(to));
        xdotool("mouseup 1");
    }

    /// Presses the panel's own tab, and answers where.
    static Point dragTab(const std::string& id, Point to)
    {
        show(windowOf(id));
        auto& group = groupOf(id);
        const auto& view =
            dynamic_cast<TATabGroupView&>(*dynamic_cast<Framework::Cocoa::ICocoaObject&>(group).containerView());
        const auto& tabs = group.getTabs();
        const auto index = static_cast<std::size_t>(std::ranges::find(tabs, &panel(id)) - tabs.begin());
        const Point from = view.window()->convertPointToScreen(
            view.convertPointToView(view.strip().tabs().at(index).titleRect.center(), nullptr));
        xdotool(moveTo(from) + "mousedown 1");
        xdotool(moveTo(from - Point(0, 30)));
        xdotool(moveTo(to));
        xdotool("mouseup 1");
        return from;
    }

    /// The window, frame and all, lies on the screen.
    static bool liesOnScreen(const std::string& id)
    {
        const Platform::Rect screen({}, kScreenSize);
        return screen.contains(frameOnServer(windowOf(id)));
    }

    static Framework::TabGroupControl& groupOf(const std::string& id) { return *panel(id).parentTabGroup(); }

    TemporaryFolder uiFiles;
    TemporaryFolder userFiles;
    Example::Host host{uiFiles.path(), userFiles.path()};
};

class RealDockingThreeTabsTest : public RealDockingTest {
protected:
    RealDockingThreeTabsTest()
        : RealDockingTest(R"(<palette bounds="x: 300; y: 200; width: 200; height: 150;"><tab-group>
            <panel tag="A" path="A.xml"/><panel tag="B" path="B.xml"/><panel tag="C" path="C.xml"/></tab-group></palette>)")
    {
    }
};

class RealDockingWithDocksTest : public RealDockingTest {
protected:
    RealDockingWithDocksTest()
        : RealDockingTest(kTwoTabsAndDocks)
    {
    }
};

/// The gallery's own docks, in its stock layouts.
class RealDockingGalleryTest : public DesktopTest {
protected:
    explicit RealDockingGalleryTest(WindowManager manager = WindowManager::Openbox)
        : DesktopTest(manager)
    {
    }

    /// Starts the gallery, or quits it and starts it again, and lets its windows come up on the server.
    void start()
    {
        gallery.reset();
        gallery.emplace(userFiles.path());
        show(gallery->mainWindow());
        Script::settle(25);
    }

    /// Presses there, carries it a little and then to `to`, and lets go.
    static void carry(Point from, Point to)
    {
        xdotool(moveTo(from) + "mousedown 1");
        xdotool(moveTo(from + Point(12, -20)));
        xdotool(moveTo(to) + "sleep 0.1 mouseup 1");
        Script::settle(25);
    }

    void expectATabDroppedIntoADockedGroupToShowAsAClickOnItShowsIt();

    /// Where the colour changes, going down the dock that holds the panel a few points inside its left edge, counted
    /// from the dock's top: the edges of its groups, tabs and panels.
    static std::vector<int> edgesDownTheDockOf(const std::string& tag)
    {
        auto& panel = *panelNode(tag).getPanel();
        const Platform::Rect frame =
            frameOnServer(*dynamic_cast<Framework::Cocoa::ICocoaObject&>(panel).containerView()->window());
        std::vector<int> edges;
        std::optional<Platform::Color> above;
        for (int below = 0; below < static_cast<int>(frame.height()); ++below) {
            const Platform::Color colour = pixelOnServer({frame.minX() + 4, frame.maxY() - below - 0.5});
            if (above && !(colour == *above))
                edges.push_back(below);
            above = colour;
        }
        return edges;
    }

    void TearDown() override
    {
        gallery.reset();
        takeLog();
    }

    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

} // namespace

// Another tab shown in a group of Studio's right dock, and a quit and a start: every group of the dock shows where it
// was, with the window manager's frames and moves in play.
TEST_F(RealDockingGalleryTest, AQuitAndAStartShowEveryDockedGroupWhereItWas)
{
    start();
    auto& group = *panelNode("groups-panel").getTabGroup()->getTabGroupControl();
    group.selectTab(panelNode("groups-panel").getPanel(), true);
    Script::settle(25);
    const std::vector<int> before = edgesDownTheDockOf("sliders-panel");
    ASSERT_GT(before.size(), 8u) << "the strips and panels of four groups";
    start();
    EXPECT_EQ(edgesDownTheDockOf("sliders-panel"), before);
}

class BareRealDockingGalleryTest : public RealDockingGalleryTest {
protected:
    BareRealDockingGalleryTest()
        : RealDockingGalleryTest(WindowManager::None)
    {
    }
};

// A tab that joins a group of a dock is shown there as a click on its tab shows it, at its own height, whatever the
// group showed before: Stroke back into Compact's upper group after Colour went there, which is taller, and Brushes
// back into the lower group, which showed the shorter Workspace. The groups of the dock have the same edges on the
// server as in a fresh start with that tab clicked.
void RealDockingGalleryTest::expectATabDroppedIntoADockedGroupToShowAsAClickOnItShowsIt()
{
    const Point open(900, 500);
    struct Row {
        const char* tag;
        /// What joins the group before it, and then leaves it again, or null.
        const char* before;
        /// A panel of the group that it goes back to.
        const char* group;
    };
    for (const Row& row :
        {Row{"sliders-panel", "colour-panel", "buttons-panel"}, Row{"popups-panel", nullptr, "workspace-panel"}}) {
        SCOPED_TRACE(row.tag);
        // From the stock layouts, not from what the last row left.
        gallery.reset();
        std::filesystem::remove_all(userFiles.path("Layouts"));
        start();
        loadStockLayout(L"Compact", [] { Script::settle(25); });
        auto& group = *panelNode(row.tag).getTabGroup()->getTabGroupControl();
        group.selectTab(panelNode(row.tag).getPanel(), true);
        Script::settle(25);
        const std::vector<int> clicked = edgesDownTheDockOf(row.group);
        group.selectTab(group.getTabs().front(), true);
        Script::settle(25);

        carry(tabOf(row.tag), open);
        ASSERT_FALSE(panelNode(row.tag).getPanel()->isDocked());
        if (row.before) {
            carry(tabOf(row.before), endOfTabBarOf(row.tag));
            ASSERT_EQ(panelNode(row.before).getTabGroup(), panelNode(row.tag).getTabGroup());
            carry(tabOf(row.before), endOfTabBarOf(row.group));
            ASSERT_EQ(panelNode(row.before).getTabGroup(), panelNode(row.group).getTabGroup());
        }
        carry(tabOf(row.tag), endOfTabBarOf(row.group));
        ASSERT_EQ(panelNode(row.tag).getTabGroup(), panelNode(row.group).getTabGroup());
        EXPECT_EQ(edgesDownTheDockOf(row.group), clicked);
        // And so it stays after a quit and a start.
        start();
        EXPECT_EQ(edgesDownTheDockOf(row.group), clicked);
    }
}

TEST_F(RealDockingGalleryTest, ATabDroppedIntoADockedGroupShowsAsAClickOnItShowsIt)
{
    expectATabDroppedIntoADockedGroupToShowAsAClickOnItShowsIt();
}

TEST_F(BareRealDockingGalleryTest, ATabDroppedIntoADockedGroupShowsAsAClickOnItShowsIt)
{
    expectATabDroppedIntoADockedGroupToShowAsAClickOnItShowsIt();
}

TEST_F(RealDockingTest, ATabIsTornOffAndItsPaletteDocked)
{
    drag("A", 26, {800, 500});
    ASSERT_TRUE(eventually([] { return &windowOf("A") != &windowOf("B"); }));

    drag("A", 6, {2, 400});
    ASSERT_TRUE(eventually([] { return panel("A").isDocked(); }));
    EXPECT_TRUE(eventually([] { return frameOnServer(windowOf("A")).x() == 0; }));
    EXPECT_FALSE(panel("B").isDocked());
    EXPECT_EQ(Framework::LayoutManager::instance()->tree().selfCheck(), std::vector<std::string>());
}

// Near the bottom of the screen, where the palette would hang below it, and with the tab that was selected before
// the press selected again in the group that it leaves.
TEST_F(RealDockingThreeTabsTest, ATabTornOffNearTheBottomMakesAPaletteThatLiesOnTheScreen)
{
    // The press selects the second tab.
    dragTab("B", {700, 12});
    ASSERT_TRUE(eventually([] { return &windowOf("A") != &windowOf("B"); }));
    EXPECT_TRUE(eventually([] { return liesOnScreen("B"); })) << frameOnServer(windowOf("B")).y();
    EXPECT_EQ(groupOf("A").activeTab(), &panel("A"));
    EXPECT_EQ(Framework::LayoutManager::instance()->tree().selfCheck(), std::vector<std::string>());
}

// On the very top row of the screen, the new palette hangs from the top where the tab was let go.
TEST_F(RealDockingThreeTabsTest, ATabTornOffOnTheTopRowHangsFromTheTopOfTheScreen)
{
    show(windowOf("C"));
    const Point to(700, kScreenSize.height - 1);
    dragTab("C", to);
    ASSERT_TRUE(eventually([] { return &windowOf("A") != &windowOf("C"); }));
    // C is the first tab of its new palette, and it stays under the pointer across.
    const auto tabOfC = [] {
        const auto& view =
            dynamic_cast<TATabGroupView&>(*dynamic_cast<Framework::Cocoa::ICocoaObject&>(groupOf("C")).containerView());
        return view.window()->convertPointToScreen(
            view.convertPointToView(view.strip().tabs().at(0).titleRect.center(), nullptr));
    };
    const auto hangsWhereLetGo = [&] {
        const Platform::Rect frame = frameOnServer(windowOf("C"));
        return frame.maxY() == kScreenSize.height && std::abs(tabOfC().x - to.x) < 4;
    };
    EXPECT_TRUE(eventually(hangsWhereLetGo)) << tabOfC().x << ", " << frameOnServer(windowOf("C")).maxY();
}

// The strip along a side shows what a drop there does: a full dock refuses the tab, which then makes a palette of its
// own that lies on the screen beside the dock, as a palette moved there by its strip does, and a dock with room takes
// it.
TEST_F(RealDockingWithDocksTest, ATabDroppedOnTheSideOfAFullDockStaysOnTheScreenBesideIt)
{
    drag("A", 26, {kScreenSize.width - 2, 400}, 24);
    EXPECT_TRUE(eventually([] {
        return std::abs(frameOnServer(windowOf("A")).maxX() - frameOnServer(windowOf("Tall")).minX()) < 2
            && liesOnScreen("A");
    })) << frameOnServer(windowOf("A")).maxX();
    EXPECT_NE(&windowOf("A"), &windowOf("B"));
    EXPECT_FALSE(panel("A").isDocked());
}

// Over the dock, which it would cover, it moves beside it.
TEST_F(RealDockingWithDocksTest, APaletteLetGoAtTheSideOfAFullDockComesBackBesideIt)
{
    drag("A", 6, {kScreenSize.width - 2, 400}, 40);
    EXPECT_TRUE(eventually([] {
        return std::abs(frameOnServer(windowOf("A")).maxX() - frameOnServer(windowOf("Tall")).minX()) < 2
            && liesOnScreen("A");
    }));
    EXPECT_FALSE(panel("A").isDocked());
    EXPECT_EQ(&windowOf("A"), &windowOf("B"));
}

TEST_F(RealDockingWithDocksTest, ATabDroppedOnTheSideOfADockWithRoomJoinsIt)
{
    drag("A", 26, {2, 400}, 30);
    ASSERT_TRUE(eventually([] { return panel("A").isDocked(); }));
    EXPECT_EQ(&windowOf("A"), &windowOf("C"));
    EXPECT_EQ(Framework::LayoutManager::instance()->tree().selfCheck(), std::vector<std::string>());
}

// Dropped on the body of a palette, a tab joins it below its group; one that would make the palette run off the
// bottom of the screen makes a palette of its own instead.
TEST_F(RealDockingWithDocksTest, APaletteTakesInATabOnlyWhileItStaysOnTheScreen)
{
    show(windowOf("A"));
    const Platform::Rect frame = frameOnServer(windowOf("A"));
    // A dock has no title bar above its tabs.
    drag("C", 10, {frame.midX(), frame.minY() + 10});
    ASSERT_TRUE(eventually([] { return &windowOf("C") == &windowOf("A"); }));
    EXPECT_TRUE(eventually([] { return liesOnScreen("A"); }));

    // Now too low for another one.
    windowOf("A").setFrameTopLeftPoint({300, 420});
    ASSERT_TRUE(eventually([] { return std::abs(frameOnServer(windowOf("A")).maxY() - 420) < 2; }));
    drag("Tall", 10, {frameOnServer(windowOf("A")).midX(), frameOnServer(windowOf("A")).minY() + 10});
    ASSERT_TRUE(eventually([] { return !panel("Tall").isDocked(); }));
    EXPECT_NE(&windowOf("Tall"), &windowOf("A"));
    EXPECT_TRUE(eventually([] { return liesOnScreen("Tall") && liesOnScreen("A"); }));
}

} // namespace Tavon::Ardenix::Testing
