/*
 * Drives panels with a scripted user and checks their size limits, resize grip, auto height,
 * events, docking and link to the layout. A test usually writes panel files, builds a palette or
 * dock from layout nodes with start(), then presses, drags and releases at a Spot and reads the
 * heights back. restartAndReadLayout() shows what outlives the session. Panel files have to be
 * written before start(), which builds the panels from them. Vertical offsets count upwards, so
 * movedBy(0, -30) goes down the screen and makes a panel 30 taller.
 */
#include "Platform/Views/Window.h"
#include "Tests/Panels/PanelsTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPanelResize.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Utility::kNotSet;

// Starts at 120 with room to move both ways: 40 down to the minimum and 80 up to the maximum. The
// tests below derive their expected heights from these three numbers.
constexpr char kBounded[] = R"(width="200" height="value:120;minimum:80;maximum:200;")";

class PanelTest : public PanelsTest {
protected:
    // Finds the grip among the direct subviews of the panel's view by its type. Null means that
    // the panel has no grip at the moment, which one test expects; callers that dereference the
    // result rely on limits that leave room to resize.
    static TAPanelResize* gripOf(const std::string& tag)
    {
        for (const auto& view : viewOf(panelOf(tag)).subviews()) {
            if (auto* grip = dynamic_cast<TAPanelResize*>(view.get()))
                return grip;
        }
        return nullptr;
    }

    // Reads the current height through the panel's Height(), so a check after a drag or a restart
    // sees the live value.
    static int heightOf(const std::string& tag) { return panelOf(tag).Height(); }
};

// Runs the same drag in a floating palette and in a dock, with a second panel under the first to
// show that the neighbour neither gives nor takes height.
TEST_F(PanelTest, GripResizesItsOwnPanelWithinItsLimitsFloatingOrDocked)
{
    writePanel("Floating", {}, kBounded);
    writePanel("Docked", {}, kBounded);
    // The "Below" panels get no file of their own here and stand at 120, the height that is
    // checked after every drag step.
    const auto groups = [this](const std::string& tag) { return group(panel(tag)) + group(panel("Below" + tag)); };
    start(palette(100, 100, groups("Floating")) + dock("right", groups("Docked")));

    for (const std::string tag : {"Floating", "Docked"}) {
        SCOPED_TRACE(tag);
        // Taken before the press and kept, so the offsets below stay relative to where the grip
        // was at first, although the grip itself travels with the panel's lower edge.
        const Spot grip = *gripOf(tag);
        user.hover(grip);
        EXPECT_EQ(host.cursorId(), ICursorServices::kVerticalResizeCursor);

        user.press(grip);
        EXPECT_TRUE(tabsOf(tag).isResizing());
        // Pairs of the distance down from the press and the height expected there. From 120, 30
        // gives 150 and 20 gives 140; 300 would give 420 and stops at the maximum of 200; -100
        // would give 20 and stops at the minimum of 80.
        for (const auto& [down, height] : {std::pair{30, 150}, {20, 140}, {300, 200}, {-100, 80}}) {
            user.dragTo(grip.movedBy(0, -down));
            EXPECT_EQ(heightOf(tag), height);
            EXPECT_EQ(heightOf("Below" + tag), 120);
        }
        user.release();
        EXPECT_FALSE(tabsOf(tag).isResizing());

        // The last drag step left the panel at 80, so finding 80 rather than the file's 120 shows
        // that the dragged height was saved.
        restartAndReadLayout();
        EXPECT_EQ(heightOf(tag), 80);
        EXPECT_EQ(heightOf("Below" + tag), 120);
    }
}

// Both panels get the same four moves. The docked one applies each move to the height it has
// reached, the floating one adds the whole distance from the press to its starting height, so they
// differ once a limit has been passed.
TEST_F(PanelTest, ADockedGripGoesOnFromWhereALimitStoppedItAndAFloatingOneCountsFromThePress)
{
    writePanel("Floating", {}, kBounded);
    writePanel("Docked", {}, kBounded);
    start(palette(100, 100, group(panel("Floating"))) + dock("right", group(panel("Docked"))));

    // Past the maximum and 10 back, then past the minimum and 10 back.
    const struct {
        // Docked: 120 + 100 stops at 200, 10 back gives 190; 150 further up stops at 80, 10 back
        // gives 90. Floating: 120 + 90 is still 210, hence 200, and 120 - 50 is 70, hence 80.
        const char* tag;
        int backFromMaximum, backFromMinimum;
    } cases[] = {{"Docked", 190, 90}, {"Floating", 200, 80}};
    for (const auto& [tag, backFromMaximum, backFromMinimum] : cases) {
        SCOPED_TRACE(tag);
        const Spot grip = *gripOf(tag);
        user.press(grip);
        user.dragTo(grip.movedBy(0, -100));
        EXPECT_EQ(heightOf(tag), 200);
        user.dragTo(grip.movedBy(0, -90));
        EXPECT_EQ(heightOf(tag), backFromMaximum);
        user.dragTo(grip.movedBy(0, 60));
        EXPECT_EQ(heightOf(tag), 80);
        user.dragTo(grip.movedBy(0, 50));
        EXPECT_EQ(heightOf(tag), backFromMinimum);
        user.release();
    }
}

// The grip is 8 high, so its upper half lies 4 to 8 above the panel's lower edge and 6 is the
// middle of that half.
TEST_F(PanelTest, TheGripShowsThreeDotsAcrossTheMiddleOfItsUpperHalf)
{
    writePanel("A", {}, kBounded);
    start(palette(100, 100, group(panel("A"))));
    const double bottom = heightOf("A");
    // Panel coordinates count from the top, so a distance from the lower edge is taken off the
    // height: 6 from the bottom of a panel of 120 is y = 114.
    const auto above = [&](double x, double fromBottom) { return colorAt({panelOf("A"), {x, bottom - fromBottom}}); };

    // Sampled in the lower half of the grip, where no dots are drawn.
    const unsigned int background = above(100, 2);
    // The dots are centred on the width of 200, at 100 and 8 to either side. The points halfway
    // between them and just outside must show the background, which rules out a solid line.
    for (const double x : {92, 100, 108})
        EXPECT_EQ(above(x, 6), 0x8A92A1U) << x;
    for (const double x : {88, 96, 104, 112})
        EXPECT_EQ(above(x, 6), background) << x;
}

// Native views count from the bottom, so a control that kept its native position would slip down
// from the top as the panel grows. The divider has to stay 20 below the top edge.
TEST_F(PanelTest, ControlsKeepTheirDistanceFromTheTopWhenThePanelGrows)
{
    writePanel("A", R"(<divider id="line" stroke-width="1" x="10" y="20"/>)", kBounded);
    start(palette(100, 100, group(panel("A"))));
    object("line").updateBounds();
    EXPECT_EQ(Spot(object("line"), {0, 0}).point, Spot(panelOf("A"), {10, 20}).point);

    const Spot grip = *gripOf("A");
    // 50 down takes the panel from 120 to 170, within its maximum of 200.
    user.drag(grip, grip.movedBy(0, -50));
    EXPECT_EQ(heightOf("A"), 170);
    EXPECT_EQ(Spot(object("line"), {0, 0}).point, Spot(panelOf("A"), {10, 20}).point);
}

// Equal limits leave nothing to drag, so there is no grip, even though isResizable() still answers
// true. The grip therefore depends on the limits and not on that flag.
TEST_F(PanelTest, GripComesAndGoesWithTheLimits)
{
    writePanel("A", {}, R"(width="200" height="minimum:90;maximum:90;")");
    start(palette(100, 100, group(panel("A"))));
    EXPECT_EQ(gripOf("A"), nullptr);
    EXPECT_TRUE(panelOf("A").isResizable());

    // Taking away the maximum opens a range from 90 upwards. The grip is looked for after
    // updateBounds() has run.
    panelOf("A").setHeightLimits(90, kNotSet);
    panelOf("A").updateBounds();
    ASSERT_NE(gripOf("A"), nullptr);
    // As wide as the panel and 8 high, at the origin of the view, which is the lower left corner.
    EXPECT_EQ(gripOf("A")->frame(), Platform::Rect(0, 0, 200, 8));
}

// The restart replaces the layout between press and release. The rest of the drag must neither
// fail nor resize the new panel, which stays at 120.
TEST_F(PanelTest, TheLayoutMayBeSwitchedInTheMiddleOfAGripDrag)
{
    start(dock("left", group(panel("A"))));
    const Spot grip = *gripOf("A");
    user.press(grip);
    restartAndReadLayout();
    user.dragTo(grip.movedBy(0, -30));
    user.release();
    EXPECT_EQ(heightOf("A"), 120);
}

// The panel's height is the sum over its visible children plus a spacing of 4 between them, worked
// out separately for value, minimum and maximum.
TEST_F(PanelTest, AutoHeightAddsUpTheVisibleChildren)
{
    const struct {
        const char* first;
        const char* second;
        int value, minimum, maximum;
    } cases[] = {
        {R"(height="100")", R"(height="50")", 154, 4, kNotSet},
        {R"(height="minimum:20;")", R"(height="minimum:30;")", 54, 54, kNotSet},
        {R"(height="value:20;maximum:40;")", R"(height="value:30;maximum:50;")", 54, 4, 94},
        {R"(height="30")", R"(height="value:20;maximum:40;")", 54, 4, kNotSet},
        {R"(height="30" visible="false")", R"(height="value:20;maximum:40;")", 20, 0, 40},
    };

    for (const auto& [first, second, value, minimum, maximum] : cases) {
        const std::string children = std::string("<container ") + first + "/><container " + second + "/>";
        SCOPED_TRACE(children);
        auto& ui = load(R"(<panel id="p" auto-height="true" spacing="x:0;y:4;">)" + children + "</panel>");
        const auto& height = ui.get<Framework::Panel>("p").Height();
        EXPECT_EQ(height.value(), value);
        EXPECT_EQ(height.minimum(), minimum);
        EXPECT_EQ(height.maximum(), maximum);
    }
}

// A key event without a key code fires nothing. Space going down, Space coming up and a change of
// the modifier flags fire once each, which makes 3.
TEST_F(PanelTest, ModifiersAndTheSpaceBarFireTheEvent)
{
    int changes = 0;
    int loads = 0;
    host.addResponder("changed", [&] { ++changes; });
    host.addResponder("loaded", [&] { ++loads; });
    auto& ui = load(R"(<panel id="p" onModifierChanged="changed" onPanelLoaded="loaded"/>)");
    Platform::View& view = viewOf(ui["p"]);

    Platform::Event key;
    view.keyDown(key);
    EXPECT_EQ(changes, 0);

    key.keyCode = Platform::KeyCode::Space;
    view.keyDown(key);
    view.keyUp(key);
    view.flagsChanged({});
    EXPECT_EQ(changes, 3);

    ui.get<Framework::Panel>("p").notifyPanelLoaded();
    EXPECT_EQ(loads, 1);
}

TEST_F(PanelTest, APanelDocksOnlyAtTheSidesAndResizesItsGroupByWholePoints)
{
    using Framework::DockStyle;
    start(palette(100, 100, group(panel("A"))));
    Framework::Panel& panel = panelOf("A");
    // A side is valid as soon as it includes left or right: top with left passes, top with bottom
    // does not.
    for (const auto& [side, valid] : {std::pair{DockStyle::None, false}, {DockStyle::Top, false},
             {DockStyle::Bottom, false}, {DockStyle::Top | DockStyle::Bottom, false}, {DockStyle::Left, true},
             {DockStyle::Right, true}, {DockStyle::Top | DockStyle::Left, true}, {DockStyle::Fill, true}})
        EXPECT_EQ(panel.isValidDockPosition(side), valid) << int(side);

    Framework::TabGroupControl& tabs = tabsOf("A");
    const Utility::Rect before = tabs.getObjectRect();
    // Gives the group a round width of 200 to count from; the panel's resize calls below act on
    // this group's rectangle.
    tabs.moveAndSize({before.x, before.y, 200, before.height});
    // 200 - 2.7 is 197.3, which ends at 197. Cutting the change to -2 first would give 198.
    panel.resizeWidth(-2.7);
    EXPECT_EQ(tabs.getObjectRect(), Utility::Rect(before.x, before.y, 197, before.height));

    // kNotSet leaves that dimension alone, so the width stays at 197 while the height becomes 300.
    panel.resize({kNotSet, 300});
    EXPECT_EQ(tabs.getObjectRect(), Utility::Rect(before.x, before.y, 197, 300));
}

// A docked panel reaches its palette through its layout node. Once that link is gone, its answers
// fall back to false, null and 0.
TEST_F(PanelTest, APanelAnswersForItsPaletteOnlyWhileItIsLinked)
{
    start(dock("left", group(panel("A")), R"(panels-have-close-button="true")"));
    Framework::Panel& docked = panelOf("A");
    EXPECT_TRUE(docked.isDocked() && docked.isCloseable());
    EXPECT_EQ(docked.getDockLayout(), &paletteNodeOf("A"));
    EXPECT_EQ(tabsOf("A").getDockLayout(), &paletteNodeOf("A"));
    // The panel's 120 plus the 24 of the tab strip.
    EXPECT_EQ(docked.getTabGroupHeight(), 144);

    // Links the panel to the palette's node in place of its own panel node, which then no longer
    // knows the panel.
    docked.setLayoutObject(&paletteNodeOf("A"));
    EXPECT_EQ(panelNode("A").getPanel(), nullptr);
    EXPECT_FALSE(docked.isDocked() || docked.isCloseable() || docked.getDockLayout());
    EXPECT_EQ(docked.getTabGroupHeight(), 0);
    // Closing and hiding must cope with the broken link. No expectation follows, so getting
    // through both calls is the check.
    tabsOf("A").closeTab(&docked);
    panelNode("A").hide(Framework::ObjectVisibility::Invisible);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
