/*
 * Builds workspaces from layout text, moves panels, tab groups and bars between docks and
 * palettes, and compares the result as an outline. In an outline, brackets hold a tab group, an
 * asterisk marks its front panel, a caret marks a collapsed group, bars stand as bare names, and
 * what is closed is left out. The nodes of the layout tree can exist with nothing on screen, so
 * some tests look at both. A host source has to be added before the start that is to use it.
 */
#include "Tests/Support/WorkspaceTest.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using ::testing::Contains;
using ::testing::HasSubstr;

using DockingTest = WorkspaceTest;

TEST_F(DockingTest, DockingBoundsGrowToTheDocksThatAreShown)
{
    start(dock("right", group(panel("Layers"))) + dock("top", bar("Options")) + palette(50, 50, group(panel("Color"))));

    // The bounds are passed in and only grow. The top starts at 1000, more than the dock needs,
    // and stays; the left keeps its 7 because there is no left dock; the right grows from 0 to the
    // width of its dock.
    int top = 1000, left = 7, bottom = 0, right = 0;
    factory().calculateDockingBounds(top, left, bottom, right);
    EXPECT_EQ(std::tuple(top, left, bottom), std::tuple(1000, 7, 0));
    // A dock takes its frame from the screen too.
    EXPECT_EQ(right, paletteOf("Layers").getObjectRect().width + 2);

    paletteOf("Layers").hide();
    // The top starts from 0 this time, so the dock's real height comes through, while the hidden
    // right dock adds nothing.
    top = right = 0;
    factory().calculateDockingBounds(top, left, bottom, right);
    EXPECT_EQ(top, paletteOf("Options").getObjectRect().height + 2);
    EXPECT_EQ(right, 0);
}

TEST_F(DockingTest, PanelsMoveBetweenPalettesAndEmptyOnesGo)
{
    start(palette(100, 100, group(panel("Color") + panel("Mixer"))));

    layouts().createNewPalette({504, 314}, &panelNode("Color"));
    EXPECT_EQ(outline(), "palette([*Mixer]) palette([*Color])");
    // The new palette's corner is the given point less 4 across and 14 down: 504 - 4 = 500 and 314
    // - 14 = 300.
    EXPECT_EQ(paletteOf("Color").getObjectRect().x, 500);
    EXPECT_EQ(paletteOf("Color").getObjectRect().y, 300);

    // Color is already alone in this palette, so adding it again changes nothing and gives back
    // the group it is in.
    EXPECT_EQ(paletteNodeOf("Color").addPanel(&panelNode("Color")), panelNode("Color").getTabGroup());
    paletteNodeOf("Color").insertPanelBelow(&panelNode("Mixer"), panelNode("Color").getTabGroup());
    EXPECT_EQ(outline(), "palette([*Color] [*Mixer])");
    EXPECT_EQ(factory().topLevelObjects().size(), 1u);

    // There is no left dock yet, so this call creates it, which the usage notice below confirms.
    layouts().dock(&panelNode("Mixer"), 0, DockStyle::Left);
    EXPECT_EQ(outline(), "left([*Mixer]) palette([*Color])");
    EXPECT_TRUE(isOnScreen("Mixer") && panelOf("Mixer").isVisible());
    EXPECT_THAT(takeNotices(), Contains("recordUsageEvent(VertDockCreated)"));

    // A panel added to a palette gets a group of its own, ahead of those already there. Its old
    // dock has nothing left and goes.
    paletteNodeOf("Color").addPanel(&panelNode("Mixer"));
    EXPECT_EQ(outline(), "palette([*Mixer] [*Color])");
    EXPECT_FALSE(layouts().hasDock(0, DockStyle::Left));
}

TEST_F(DockingTest, AGroupDocksWhereItIsDroppedAndKeepsItsState)
{
    start(dock("right", group(panel("Layers")) + group(panel("Papers")))
        + palette(100, 100,
            group(panel("Color") + panel("Mixer", R"(active="true")") + panel("Sets"), R"(collapsed="true")")));
    DockLayout* right = layouts().findDock(0, DockStyle::Right);

    const Utility::Rect layers = panelOf("Layers").getGlobalRect();
    // The drop point is the lower edge of Layers, so the group lands between Layers and Papers. It
    // stays collapsed with Mixer in front, and the group returned is the one that now holds its
    // panels.
    const auto* docked = layouts().dock(panelNode("Color").getTabGroup(), {layers.x, layers.y + layers.height}, right);
    EXPECT_EQ(outline(), "right([*Layers] [Color *Mixer Sets]^ [*Papers])");
    EXPECT_EQ(docked, panelNode("Sets").getTabGroup());

    // A group can also be moved within its own dock; a point above the others puts it first.
    layouts().dock(panelNode("Papers").getTabGroup(), {layers.x, 0}, right);
    EXPECT_EQ(outline(), "right([*Papers] [*Layers] [Color *Mixer Sets]^)");

    // The groups stand apart as the dock lays them out.
    const Framework::Palette& palette = *right->getPalette();
    // What is left of the dock's height after its offset, its padding and, for each group, the
    // group's height with one spacing and one padding. With a height of 1000, an offset of 10,
    // padding of 2, spacing of 4 and three groups of 100, that is 1000 - 10 - 2 - 3 * 106 = 670. A
    // group of exactly this height still fits, and one more does not.
    int room = palette.getObjectRect().height - palette.getInitialOffsetY() - palette.panelPadding();
    for (const char* tag : {"Layers", "Color", "Papers"})
        room -= tabsOf(tag).getObjectRect().height + palette.getControlSpacingY() + palette.panelPadding();
    EXPECT_TRUE(layouts().canDock(right, room));
    EXPECT_FALSE(layouts().canDock(right, room + 1));
}

// A group stretched to the width of a wide palette takes the width of the groups of the dock that it joins, rather than
// widen the dock; one whose panel needs more widens it, and the dock narrows again when that one leaves.
TEST_F(DockingTest, AGroupFromAWidePaletteTakesTheWidthOfTheDockThatItJoins)
{
    writePanel("Wide", "", R"(width="value:600;minimum:600;" height="value:120;minimum:40;")");
    start(dock("left", group(panel("Layers"))) + palette(300, 100, group(panel("Wide")) + group(panel("Color"))));
    DockLayout* left = layouts().findDock(0, DockStyle::Left);
    const int narrow = paletteOf("Layers").getObjectRect().width;
    // Sharing a palette with Wide must have stretched Color beyond the dock's width, or the width
    // check after docking would prove nothing.
    ASSERT_GT(tabsOf("Color").getObjectRect().width, narrow);

    layouts().dock(panelNode("Color").getTabGroup(), {0, 900}, left);
    EXPECT_EQ(outline(), "left([*Layers] [*Color]) palette([*Wide])");
    EXPECT_EQ(paletteOf("Layers").getObjectRect().width, narrow);
    EXPECT_EQ(tabsOf("Color").getObjectRect().width, tabsOf("Layers").getObjectRect().width);

    layouts().dock(panelNode("Wide").getTabGroup(), {0, 900}, left);
    EXPECT_GE(paletteOf("Layers").getObjectRect().width, 600);
    layouts().createNewPalette({800, 300}, &panelNode("Wide"));
    EXPECT_EQ(paletteOf("Layers").getObjectRect().width, narrow);
}

TEST_F(DockingTest, ARectangleTouchesTheSidesWithinReach)
{
    // The bounds run from 100 to 600 across and from 100 to 500 down, and a side is touched within
    // 20 of it. So x = 120 still touches the left and 121 does not, and a right edge of 579 + 1 =
    // 580 just touches the right. A rectangle that lies wholly outside touches nothing, however
    // near: the last one starts at y = 501, just below the bounds.
    const std::pair<Utility::Rect, DockStyle> cases[] = {
        {{120, 300, 1, 1}, DockStyle::Left},
        {{121, 300, 1, 1}, DockStyle::None},
        {{100, 100, 1, 1}, DockStyle::Left | DockStyle::Top},
        {{579, 479, 1, 1}, DockStyle::Right | DockStyle::Bottom},
        {{100, 110, 500, 10}, DockStyle::Left | DockStyle::Top | DockStyle::Right},
        {{0, 300, 99, 10}, DockStyle::None},
        {{110, 501, 1, 1}, DockStyle::None},
    };
    for (const auto& [dragged, sides] : cases)
        EXPECT_EQ(layouts().DockHitTest(dragged, {100, 100, 500, 400}), sides) << dragged.x << ", " << dragged.y;
}

TEST_F(DockingTest, BarsDockByTheMiddlesOfTheOthers)
{
    start(dock("top", R"(<bar tag="Gone" path="Gone.xml"/>)" + bar("Options"))
        + palette(100, 300, bar("Tools") + bar("Brushes")));
    // The missing file is logged, but the bar's node stays in the dock and keeps its place in the
    // outline.
    EXPECT_TRUE(logged("Gone.xml"));
    DockLayout* top = layouts().findDock(0, DockStyle::Top);

    layouts().dock(&barNode("Tools"), {1900, 10}, top);
    // The point lies before the middle of Options, so Brushes goes ahead of it, as Tools went
    // behind it from 1900.
    layouts().dock(&barNode("Brushes"), {10, 10}, top);
    EXPECT_EQ(outline(), "top(Gone Brushes Options Tools)");
    // The index counts the bars with Brushes still among them: of Gone, Brushes, Options and
    // Tools, 4 is past the last, so Brushes ends up last.
    top->insertBar(&barNode("Brushes"), 4);
    EXPECT_EQ(outline(), "top(Gone Options Tools Brushes)");
}

TEST_F(DockingTest, ABarBringsBackADockThatHadNothingToShow)
{
    start(dock("top", bar("Options", R"(visible="false")")) + dock("left", group(panel("Layers")))
        + palette(100, 300, bar("Brushes")) + palette(400, 300, bar("Tools", R"(orientation="vertical")")));
    // The command closes the open panel, so that neither dock has anything to show.
    factory().handleCommand("Layers");

    layouts().dock(&barNode("Brushes"), 0, DockStyle::Top);
    // Tools goes to a dock found beforehand and Brushes to a side by name; both ways must bring
    // the dock back. Options and Layers stay closed and so are not in the outline.
    layouts().dock(&barNode("Tools"), {0, 0}, layouts().findDock(0, DockStyle::Left));
    EXPECT_EQ(outline(), "top(Brushes) left(Tools)");
    EXPECT_TRUE(isOnScreen("Brushes") && isOnScreen("Tools"));
}

TEST_F(DockingTest, ClosedBarsThatAreLeftBehindGetAClosedPaletteEach)
{
    const std::string closed = R"(visible="false" orientation="horizontal")";
    start(dock("top", bar("Options") + bar("Tools", closed) + bar("Brushes", closed) + bar("Zoom", closed)));

    layouts().createNewPalette({300, 300}, &barNode("Options"));
    EXPECT_EQ(outline(), "palette(Options)");
    EXPECT_TRUE(layouts().tree().mDocks.empty());
    // One palette for Options and one for each of the three closed bars, so that a command can
    // later open one without the others.
    EXPECT_EQ(layouts().tree().mPalettes.size(), 4u);
    EXPECT_FALSE(isOnScreen("Brushes"));

    factory().handleCommand("Brushes");
    EXPECT_EQ(outline(), "palette(Options) palette(Brushes)");
}

TEST_F(DockingTest, TheHostsSwitchUndocksAndHidesABarAndIsRemembered)
{
    auto& shown = host.addSource("options", true);
    start(dock("top", bar("Options", R"(external-visible="options" orientation="horizontal")")));

    shown = false;
    EXPECT_EQ(outline(), "");
    EXPECT_TRUE(layouts().tree().mDocks.empty());
    // While the host's switch is off, the bar's own command is refused.
    EXPECT_FALSE(factory().handleCommand("Options"));

    EndUserExperience();
    // The host changes its value between the sessions, so the false read after the restart is the
    // remembered one written back to it.
    shown = true;
    restart();
    EXPECT_FALSE(shown.getValue());
    // The bar returns in a palette and not at the top, because switching it off had undocked it.
    shown = true;
    EXPECT_EQ(outline(), "palette(Options)");
    EXPECT_TRUE(isOnScreen("Options"));
}

TEST_F(DockingTest, TheLayoutAndTheHostAgreeOnTheKindOfPropertyBar)
{
    writeBar("Palettes/PropertyBar", {});
    writeBar("Palettes/propertybarlabels", {});
    const std::string layout = dock("top", R"(<bar tag="Properties" path="./Palettes/propertybarlabels.xml"/>)");
    start(layout);
    EXPECT_EQ(outline(), "top(Properties)") << "the host need not have the sources";

    auto& labels = host.addSource("property-bar-with-labels", false);
    start(layout);
    // The layout names the file with labels, so the host's false is set to true.
    EXPECT_TRUE(labels.getValue());
    EXPECT_EQ(layouts().getPaletteDefaultPosition(10, 10).y, 34);

    // It works the other way too: the host's change ends up as the other path in the saved layout.
    labels = false;
    EXPECT_THAT(restartAndReadLayout(), HasSubstr(R"(path="./Palettes/PropertyBar.xml")"));
}

TEST_F(DockingTest, NodesStillMoveWhenTheirPalettesCannotBeBuilt)
{
    const std::string unreadable = R"(dynamic-content="wide")";
    start(dock("right", group(panel("Layers")), unreadable)
        + palette(9, 9, group(panel("Color")) + bar("Tools"), unreadable));
    DockLayout* right = layouts().findDock(0, DockStyle::Right);
    // The attribute keeps the dock's palette from being built, so from here on there are nodes
    // with no object behind them.
    ASSERT_EQ(right->getPalette(), nullptr);

    // With no palette to measure, there is no limit to the room, even for 5000.
    EXPECT_TRUE(layouts().canDock(right, 5000));
    layouts().dock(panelNode("Color").getTabGroup(), {0, 0}, right);
    layouts().dock(&barNode("Tools"), {0, 0}, right);
    factory().handleCommand("Layers");
    factory().handleCommand("Layers");
    EXPECT_EQ(outline(), "right([*Color] Tools)");
    // Empties the log of what the unbuilt palettes left in it.
    takeLog();
}

TEST_F(DockingTest, ADockTakesItsOrientationAndThicknessFromItsSideAndTheHostsBars)
{
    auto& tall = host.addSource("tall-brush-selector", true);
    host.addSource("property-bar-with-labels", false);
    const auto attribute = [](DockStyle side, const char* name) {
        return layouts().findDock(0, side)->getAttributes()[name];
    };
    start(dock("top", bar("Options"), R"(style="orientation:vertical;")") + dock("left", group(panel("Layers"))));
    // The side decides, not the layout: the vertical style given to the top dock is replaced.
    EXPECT_EQ(attribute(DockStyle::Top, "style"), "orientation:horizontal;");
    // The tall brush selector raises the height of a top dock to 54; with it off, the bottom dock
    // below gets 34. The width of the left dock is 34 even while it is on.
    EXPECT_EQ(attribute(DockStyle::Top, "height"), "minimum:54;");
    EXPECT_EQ(attribute(DockStyle::Left, "style"), "orientation:vertical;");
    EXPECT_EQ(attribute(DockStyle::Left, "width"), "minimum:34;");
    EXPECT_EQ(attribute(DockStyle::Left, "spacing"), "x:2;y:2");

    tall = false;
    start(dock("bottom", bar("Options")) + dock("fill", bar("Tools")));
    EXPECT_EQ(attribute(DockStyle::Bottom, "height"), "minimum:34;");
    EXPECT_EQ(attribute(DockStyle::Fill, "style"), "orientation:horizontal;");

    takeNotices();
    // With false, getDock only looks, so the count of docks stays at two; with true it creates the
    // missing dock.
    EXPECT_EQ(layouts().getDock(0, DockStyle::Top, false), nullptr);
    EXPECT_EQ(layouts().tree().mDocks.size(), 2u);
    ASSERT_TRUE(layouts().getDock(0, DockStyle::Top, true));
    EXPECT_THAT(takeNotices(), Contains("recordUsageEvent(VertDockCreated)"));
}

TEST_F(DockingTest, APaletteThatABarOpensLooksLikeABarsWhateverItsFileSays)
{
    start(palette(100, 100, bar("Tools", R"(orientation="vertical")"), R"(style="border:thick;" theme="plain")"));
    AttributeMap& attributes = paletteNodeOf("Tools").getAttributes();
    // The whole style is replaced, so nothing is left of the thick border. The orientation at its
    // end comes from the bar.
    EXPECT_EQ(attributes["style"],
        "border:none;caption:true;close:true;resize:false;tool:true;moveable:true;bar:true;orientation:vertical;");
    EXPECT_EQ(attributes["theme"], "toolbox-theme");
    EXPECT_EQ(attributes["flow"], "auto");
    EXPECT_EQ(attributes["auto-size"], "false");
    EXPECT_EQ(attributes["accepts-drop"], "false");
    EXPECT_FALSE(paletteOf("Tools").isEnhanceable());
}

TEST_F(DockingTest, ABarSwitchedOffByTheHostLeavesItsDockFromTheMiddle)
{
    auto& shown = host.addSource("options", true);
    start(dock("top", bar("Options", R"(external-visible="options" orientation="horizontal")")));
    // Measured now, because the dock goes away with its only bar.
    const Utility::Rect strip = layouts().findDock(0, DockStyle::Top)->getPalette()->getObjectRect();

    shown = false;
    AttributeMap& palette = paletteNodeOf("Options").getAttributes();
    // The palette opens at the middle of the old strip, less the same 4 and 14 as for a new
    // palette. A strip at x = 0 with a width of 1000 gives 500 - 4 = 496.
    EXPECT_EQ(palette["x"], "value:" + std::to_string(strip.x + strip.width / 2 - 4) + ";");
    EXPECT_EQ(palette["y"], "value:" + std::to_string(strip.y + strip.height / 2 - 14) + ";");
    // The switch's value is also written into the bar's attributes, which is how a layout can
    // carry it to the next start.
    EXPECT_EQ(barNode("Options").getAttributes()["external-visible-value"], "false");

    shown = true;
    EXPECT_EQ(barNode("Options").getAttributes()["external-visible-value"], "true");
    EXPECT_TRUE(isOnScreen("Options"));
}

TEST_F(DockingTest, WhileTheLayoutIsBuiltItsOwnVisibilityOfABarWins)
{
    // Both sources start opposite to the values in the layout, so that each changes during the
    // start. Both bars would end up the other way round if those changes were obeyed.
    auto& off = host.addSource("off", false);
    auto& on = host.addSource("on", true);
    start(palette(100, 100,
              bar("Closed",
                  R"(external-visible="off" external-visible-value="true" visible="false" orientation="horizontal")"))
        + palette(400, 100,
            bar("Shown", R"(external-visible="on" external-visible-value="false" orientation="horizontal")")));
    // The values that the layout remembers reach the host, but show or hide nothing yet.
    EXPECT_TRUE(off.getValue());
    EXPECT_FALSE(on.getValue());
    EXPECT_FALSE(isOnScreen("Closed"));
    EXPECT_TRUE(isOnScreen("Shown"));

    // The source is already false after the start, so it has to go to true first for the false to
    // be a change that hides the bar.
    on = true;
    on = false;
    EXPECT_FALSE(isOnScreen("Shown"));
}

} // namespace Tavon::Ardenix::Testing
