/*
 * Tests how panels, bars and whole palettes are shown and hidden, through the factory's commands
 * and through the layout manager's toggles. A test starts from a layout written as markup, acts on
 * it, then compares the outline, which lists what is shown and marks the front tab with a star.
 * Notices gather between calls of takeNotices, so a test empties them before the action whose
 * notices it checks.
 */
#include "Tests/Support/WorkspaceTest.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using ::testing::Contains;

using TogglingTest = WorkspaceTest;

TEST_F(TogglingTest, APanelsCommandBringsItToTheFrontOrClosesIt)
{
    start(dock("right", group(panel("Layers") + panel("Channels")))
        + palette(100, 100, group(panel("Color") + panel("Mixer"), R"(collapsed="true")"))
        + palette(400, 100, group(panel("Papers")), R"(visible="false")")
        + palette(700, 100, group(panel("Brushes")), R"(visible="false" compulsory="true")"));
    EXPECT_TRUE(layouts().isCollapsed("Mixer"));

    // The steps depend on their order, since each begins with what the one before it left. Mixer
    // starts behind Color in a collapsed palette, so its first command brings it to the front and
    // its second closes the whole palette, Color included. In the dock, the command for Layers
    // closes that tab alone and leaves Channels.
    const std::pair<const char*, const char*> steps[] = {
        {"Mixer", "right([*Layers Channels]) palette([Color *Mixer])"},
        {"Mixer", "right([*Layers Channels])"},
        {"Layers", "right([*Channels])"},
        {"Channels", ""},
        {"Layers", "right([*Layers])"},
        {"Papers", "right([*Layers]) palette([*Papers])"},
        {"Brushes", "right([*Layers]) palette([*Papers]) palette([*Brushes])"},
        {"Brushes", "right([*Layers]) palette([*Papers])"},
    };
    for (const auto& [tag, expected] : steps) {
        SCOPED_TRACE(tag);
        EXPECT_TRUE(factory().handleCommand(tag));
        EXPECT_EQ(outline(), expected);
        // The manager's answer has to agree with both the screen and the panel's own state after
        // every step.
        EXPECT_EQ(layouts().getVisibleStatus(tag), isOnScreen(tag) && panelOf(tag).isVisible());
    }

    // Drops the notices of the steps above, so that the check below sees those of the refused
    // command alone. Tags are case-sensitive: layers is not Layers.
    takeNotices();
    EXPECT_FALSE(factory().handleCommand("layers"));
    EXPECT_TRUE(takeNotices().empty());
}

TEST_F(TogglingTest, AGroupThatIsOpenedLateTakesItsPlace)
{
    // Color's group comes first in the palette but has nothing to show at the start, so Papers is
    // laid out without it.
    start(palette(100, 100, group(panel("Color", R"(visible="false")")) + group(panel("Papers"))));
    // No panel has the tag Nothing, and that must not keep Color from opening. Color then has to
    // stand above Papers, as in the markup, and not be added at the end.
    layouts().togglePanels({"Color", "Nothing"}, true, true, true, false);

    EXPECT_TRUE(layouts().isFlowEnabled());
    EXPECT_LT(tabsOf("Color").getObjectRect().y, tabsOf("Papers").getObjectRect().y);
}

TEST_F(TogglingTest, ABarsPaletteComesAndGoesWithItsBars)
{
    start(palette(100, 100, bar("Options", R"(visible="false")") + bar("Brushes")));
    EXPECT_TRUE(isOnScreen("Brushes"));

    // Brushes is the last bar shown, so its palette goes with it. The command for Options then
    // brings the palette back without Brushes.
    factory().handleCommand("Brushes");
    EXPECT_FALSE(isOnScreen("Brushes"));
    factory().handleCommand("Options");
    EXPECT_EQ(outline(), "palette(Options)");
    EXPECT_TRUE(isOnScreen("Options"));
}

TEST_F(TogglingTest, OneCommandReopensABarWhoseWindowWasClosedBeforeARestart)
{
    start(palette(100, 100, bar("Tools")));
    // This hides the window and not the bar, so after the restart one command has to bring back
    // both.
    paletteOf("Tools").hide();
    restartAndReadLayout();
    ASSERT_FALSE(layouts().getVisibleStatus("Tools"));

    factory().handleCommand("Tools");
    EXPECT_EQ(outline(), "palette(Tools)");
    EXPECT_TRUE(isOnScreen("Tools"));
}

TEST_F(TogglingTest, HidingEverythingTwiceRestoresWhatWasShown)
{
    const std::string panels =
        palette(100, 100, group(panel("Color"))) + palette(400, 100, group(panel("Papers")), R"(visible="false")");
    // The second layout adds a dock and a bar to the first. It is still in place after the loop,
    // and the checks there rely on it.
    for (const std::string& layout :
        {panels, panels + dock("right", group(panel("Layers"))) + palette(9, 400, bar("Tools"))}) {
        start(layout);
        // Papers starts hidden, so it is absent here and must stay absent when everything is
        // restored.
        const std::string shown = outline();

        layouts().toggleAllObjects();
        EXPECT_EQ(outline(), "");
        EXPECT_FALSE(isOnScreen("Color"));
        EXPECT_FALSE(layouts().areAllObjectsVisible());

        layouts().toggleAllObjects();
        EXPECT_EQ(outline(), shown);
        EXPECT_TRUE(isOnScreen("Color"));
        EXPECT_TRUE(layouts().areAllObjectsVisible() && layouts().areAllPanelsVisible());
    }

    layouts().toggleAllPanels();
    // Neither the docked Layers nor the bar Tools is touched: this toggle takes away the palette
    // that holds panels.
    EXPECT_EQ(outline(), "right([*Layers]) palette(Tools)");
    // The palette that was taken away is deleted before it could come back.
    layouts().dock(&panelNode("Color"), 0, DockStyle::Right);
    EXPECT_TRUE(layouts().areAllPanelsVisible());
}

TEST_F(TogglingTest, OneSourceHidesTheDocksAtTheSides)
{
    // False from the start, so the right dock is hidden while the top one still shows.
    auto& shown = host.addSource("vertical-dock-panel-visible-datasource", false);
    start(dock("right", group(panel("Layers"))) + dock("top", bar("Options")));
    EXPECT_EQ(outline(), "top(Options)");

    takeNotices();
    // Assigning the source is enough: the dock appears without the layout being loaded again.
    shown = true;
    EXPECT_EQ(outline(), "right([*Layers]) top(Options)");
    EXPECT_THAT(takeNotices(), Contains("layoutChanged(true)"));
}

TEST_F(TogglingTest, TheColorWindowsExcludeEachOther)
{
    const std::string temporal = "MenuOther|ShowHide_TemporalColors";
    const std::string pinned = "MenuOther|ShowHide_PinnedColors";
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");
    // Both windows come from one file, so only their tags tell them apart.
    start(
        "<load path='Wheel.xml' tag='" + temporal + "'/><load path='Wheel.xml' visible='false' tag='" + pinned + "'/>");
    const auto shown = [&] {
        return std::pair(layouts().getVisibleStatus(temporal), layouts().getVisibleStatus(pinned));
    };
    EXPECT_EQ(shown(), std::pair(true, false));

    factory().handleCommand(pinned);
    EXPECT_EQ(shown(), std::pair(false, true));
    // Hiding the pinned window does not bring the temporal one back, so neither is shown
    // afterwards.
    EXPECT_TRUE(factory().hideCommand(pinned));
    EXPECT_EQ(shown(), std::pair(false, false));
    // This layout has no Color, and hideCommand reports that with false.
    EXPECT_FALSE(factory().hideCommand("Color"));
}

TEST_F(TogglingTest, TheHostHearsOfThePanelsThatItAskedAbout)
{
    // Static, so that the lambda below can write to it without a capture.
    static std::string sLast;
    start(palette(100, 100, group(panel("Color") + panel("Mixer"))));
    // Turns the three flags into words: a visible panel that is collapsed and not the front tab
    // gives "Color collapsed behind".
    layouts().AddPanelChangeCallback("Color", [](std::string& tag, bool visible, bool collapsed, bool notActive) {
        sLast = tag + (visible ? "" : " closed") + (collapsed ? " collapsed" : "") + (notActive ? " behind" : "");
    });

    tabsOf("Color").selectTabIndex(1, false);
    EXPECT_EQ(sLast, "Color behind");
    tabsOf("Color").setCollapsed(true);
    EXPECT_EQ(sLast, "Color collapsed behind");
    // One command undoes both states, opening the collapsed group and bringing Color to the front,
    // so no word follows the tag.
    factory().handleCommand("Color");
    EXPECT_EQ(sLast, "Color");
    tabsOf("Color").closeTabIndex(0);
    EXPECT_EQ(sLast, "Color closed behind");
}

TEST_F(TogglingTest, TheMenuOfEnhancedPalettesFollowsThemAndTheyFollowIt)
{
    auto& menu = host.addList<short>("Enhanced-Groups-List-Datasource");
    host.addStrings("Drawers", {{"Media", "Papers and more"}});
    // The first title is written out, while the second is looked up: Drawers|Media gives the
    // host's text "Papers and more". The third palette is not enhanced and gets no item.
    start(palette(100, 100, group(panel("Color")), R"(enhanced="true" palette-title="Colours")")
        + palette(400, 100, group(panel("Papers")), R"(enhanced="true" special-title="Drawers|Media" visible="false")")
        + palette(700, 100, group(panel("Layers"))));
    // Writes the menu as one line, with + before a visible item and - before a hidden one.
    const auto items = [&] {
        std::wstring text;
        for (std::size_t i = 0; i < menu.count(); ++i)
            text += (menu.isItemVisible(i) ? L"+" : L"-") + menu.itemText(i);
        return text;
    };
    EXPECT_EQ(items(), L"+Colours-Papers and more");

    // Swaps the two marks in the menu, after which the toggle shows Papers and hides Color to
    // match. Layers has no item and stays.
    menu.setItemVisible(0, false);
    menu.setItemVisible(1, true);
    layouts().toggleEnhancedGroups();
    EXPECT_EQ(outline(), "palette([*Papers]) palette([*Layers])");

    // Turning the setting off and on again takes the palette's item out and adds it at the end, so
    // Colours now follows Papers.
    paletteOf("Color").setEnhanced(false);
    paletteOf("Color").setEnhanced(true);
    EXPECT_EQ(items(), L"+Papers and more-Colours");
}

TEST_F(TogglingTest, PanelsHiddenFirstComeBackWithEverythingElse)
{
    start(palette(100, 100, group(panel("Color"))) + palette(400, 400, bar("Tools")));
    takeNotices();
    layouts().toggleAllPanels();
    EXPECT_EQ(outline(), "palette(Tools)");
    // The palette is marked as hidden but keeps its node, and no notice goes out for it.
    EXPECT_EQ(paletteNodeOf("Color").getVisibility(), ObjectVisibility::Hidden);
    EXPECT_TRUE(takeNotices().empty());

    layouts().toggleAllObjects();
    EXPECT_EQ(outline(), "");
    // Color was hidden by the earlier toggle of panels, yet this one call restores it together
    // with Tools.
    layouts().toggleAllObjects();
    EXPECT_EQ(outline(), "palette([*Color]) palette(Tools)");
    EXPECT_TRUE(layouts().areAllPanelsVisible() && layouts().areAllObjectsVisible());
    EXPECT_THAT(takeNotices(), Contains("layoutChanged(true)"));
}

TEST_F(TogglingTest, AnyOtherWindowClosesTheColorWindowsToo)
{
    const std::string colors[] = {
        "MenuOther|ShowHide_TemporalColors", "MenuOther|ShowHide_CenteredTempCol", "MenuOther|ShowHide_PinnedColors"};
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");
    // Navigator starts hidden while the color windows are loaded without that setting, so the
    // command below has to show the one and close the others.
    std::string loads = "<load path='Wheel.xml' visible='false' tag='Navigator'/>";
    for (const std::string& tag : colors)
        loads += "<load path='Wheel.xml' tag='" + tag + "'/>";
    // Of two windows with one tag, the one that shows answers.
    start(loads + "<load path='Wheel.xml' visible='false' tag='Twin'/><load path='Wheel.xml' tag='Twin'/>");
    // The hidden Twin is loaded first, so an answer taken from the first match would be false.
    EXPECT_TRUE(layouts().getVisibleStatus("Twin"));

    EXPECT_TRUE(factory().handleCommand("Navigator"));
    EXPECT_TRUE(layouts().getVisibleStatus("Navigator"));
    for (const std::string& tag : colors)
        EXPECT_FALSE(layouts().getVisibleStatus(tag)) << tag;
}

} // namespace Tavon::Ardenix::Testing
