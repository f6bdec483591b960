/*
 * Exercises a group of tabbed panels through a scripted user: selecting, closing, folding,
 * reordering and dragging tabs, moving them between groups, and how the strip is laid out and
 * coloured. Most tests start from one floating palette with the panels A, B and C, act at a Spot
 * computed from the live strip, and compare outline(), which writes the layout as text. There each
 * pair of square brackets is a group, * marks its active tab and ^ a folded group; closed and
 * hidden panels are left out. The tests at the end build a TabStrip directly, without any window.
 */
#include "Tests/Panels/PanelsTest.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

// Height that a group without pads adds to its panel: 18 for the tabs and 3 twice for the frame.
constexpr int kStrip = 24;
constexpr char kWithCloseButtons[] = R"(panels-have-close-button="true" supports-dragdrop="true")";

class TabGroupTest : public PanelsTest {
protected:
    // Calling it again starts afresh, which the tests that loop over cases rely on. A is active at
    // first, as no panel is marked active.
    void startWithTabs(const std::string& groupAttributes = {})
    {
        start(palette(100, 100, group(panel("A") + panel("B") + panel("C"), groupAttributes), kWithCloseButtons));
    }

    // There is one group in the usual setup, so asking for the group of A serves for B and C too,
    // for as long as A's group is the one meant.
    static TATabGroupView& tabView() { return viewOf<TATabGroupView>(tabsOf("A")); }
    // Computed anew at each call, since selecting, closing or renaming moves the tabs. at() throws
    // for an index that the strip does not have.
    static Spot tab(std::size_t index) { return {tabView(), tabView().strip().tabs().at(index).titleRect.center()}; }
    // The strip has a single close button rectangle, which belongs to the active tab and moves
    // along with the selection.
    static Spot closeButton() { return {tabView(), tabView().strip().closeButtonRect().center()}; }

    /// The panels whose views show.
    static std::string shownPanels()
    {
        // Joins the tags in the order A, B, C. Hidden ancestors count, so a folded group yields an
        // empty string even though it still has an active tab.
        std::string shown;
        for (const char* tag : {"A", "B", "C"})
            shown += viewOf(panelOf(tag)).isHiddenOrHasHiddenAncestor() ? "" : tag;
        return shown;
    }

    void closeActiveTab()
    {
        // The pause sets this click apart from the one before, so that two closings in a row are
        // not taken for a double click.
        user.wait(1);
        user.click(closeButton());
    }
};

TEST_F(TabGroupTest, ClickShowsOnePanelRightBelowTheStripAndTheChoiceIsKept)
{
    startWithTabs();
    EXPECT_EQ(shownPanels(), "A");

    user.click(tab(2));
    EXPECT_EQ(shownPanels(), "C");
    const Platform::View& panelView = viewOf(panelOf("C"));
    // The panel's top edge lies 18 below the top of the view, right under the tabs. The other 6 of
    // the strip's 24 lie beneath the panel.
    EXPECT_EQ(panelView.convertRectToView(panelView.bounds(), &tabView()).maxY(), tabView().bounds().maxY() - 18);

    restartAndReadLayout();
    EXPECT_EQ(outline(), "palette([A B *C])");
    EXPECT_EQ(shownPanels(), "C");
}

// Two panels marked active: the later one, C, wins. None marked and A hidden: the first one that
// shows, B, is selected.
TEST_F(TabGroupTest, TheLastPanelMarkedActiveOrElseTheFirstShownIsSelectedAtTheStart)
{
    const std::pair<std::string, const char*> cases[] = {
        {panel("A") + panel("B", R"(active="true")") + panel("C", R"(active="true")"), "palette([A B *C])"},
        {panel("A", R"(visible="false")") + panel("B") + panel("C"), "palette([*B C])"},
    };
    for (const auto& [panels, selected] : cases) {
        start(palette(100, 100, group(panels)));
        EXPECT_EQ(outline(), selected);
    }
}

TEST_F(TabGroupTest, CloseButtonHandsOverToTheNextTabOrElseThePreviousOne)
{
    startWithTabs();
    user.click(tab(1));

    // A press on the button that is released 40 away from it closes nothing, so B is still there
    // and active.
    user.press(closeButton());
    user.dragTo(closeButton().movedBy(0, -40));
    user.release();
    EXPECT_EQ(outline(), "palette([A *B C])");

    // Closing B hands over to C, the next tab. C has no next tab, so closing it hands over to A.
    closeActiveTab();
    EXPECT_EQ(outline(), "palette([A *C])");
    closeActiveTab();
    EXPECT_EQ(outline(), "palette([*A])");
    EXPECT_EQ(shownPanels(), "A");
}

// The tabs go in the order A, B, C, because the next one becomes active each time. That makes C
// the last to close.
TEST_F(TabGroupTest, TabsCanBeClosedOneAfterTheOtherAndTheLastOneReopened)
{
    startWithTabs();
    for (int i = 0; i < 3; ++i)
        closeActiveTab();
    EXPECT_FALSE(isOnScreen("A"));
    // With no tab left the group still exists and answers null for its active tab.
    EXPECT_EQ(tabsOf("C").activeTab(), nullptr);

    panelNode("C").show(true, true);
    EXPECT_TRUE(isOnScreen("C"));
    EXPECT_EQ(shownPanels(), "C");
    EXPECT_EQ(tabsOf("C").Height(), 120 + kStrip);
}

TEST_F(TabGroupTest, ACloseButtonThatLeavesThePointerDoesNotSwallowTheNextClick)
{
    startWithTabs();
    // Kept as a fixed point, because closeButton() would follow the selection to C.
    const Spot formerButton = closeButton();
    user.hover(formerButton);
    // Selecting C from code takes the close button away from under a pointer that rests on it. The
    // click that follows must reach tab A beneath and select it, not be lost to the button that
    // was there.
    tabsOf("A").selectTabIndex(2, true);
    user.settle();

    user.click(formerButton);
    EXPECT_EQ(outline(), "palette([*A B C])");
}

TEST_F(TabGroupTest, APressOnATabAtThePalettesEdgeSelectsItAndResizesThePalette)
{
    startWithTabs();
    user.click(tab(2));
    user.wait(1);

    // Two points inside the left edge of the palette, where tab A and the resize border overlap.
    // One press has to serve both.
    const Spot edge{tabView(), {2, tabView().strip().headerArea().midY()}};
    user.drag(edge, edge.movedBy(-40, 0));
    EXPECT_EQ(outline(), "palette([*A B C])");
    // The left edge moves 40 from x = 100 to 60 while the right edge stays, so the width grows
    // from 200 to 240.
    EXPECT_EQ(paletteOf("A").getObjectRect().x, 60);
    EXPECT_EQ(panelOf("A").getObjectRect().width, 240);
}

TEST_F(TabGroupTest, DoubleClickCollapsesAndTheHeightSurvivesRestarts)
{
    startWithTabs();
    const int expanded = paletteOf("A").Height();

    user.doubleClick(tab(0));
    EXPECT_EQ(shownPanels(), "");
    // Folding takes away the panel's 120 and leaves the strip.
    EXPECT_EQ(paletteOf("A").Height(), expanded - 120);

    const std::string saved = restartAndReadLayout();
    // The second restart must write the same layout as the first: a folded group may not lose or
    // change its remembered height by being saved and read again.
    EXPECT_EQ(restartAndReadLayout(), saved);
    EXPECT_EQ(outline(), "palette([*A B C]^)");

    // Selecting from code with false changes the active tab but leaves the group folded, whereas
    // the click below unfolds it.
    tabsOf("A").selectTabIndex(2, false);
    EXPECT_EQ(shownPanels(), "");
    user.click(tab(1));
    EXPECT_EQ(shownPanels(), "B");
    EXPECT_EQ(paletteOf("A").Height(), expanded);

    // Twice again, now unfolded, so that the height is known to come back in full from a saved
    // fold.
    restartAndReadLayout();
    restartAndReadLayout();
    EXPECT_EQ(panelOf("B").Height(), 120);
    EXPECT_EQ(paletteOf("A").Height(), expanded);
}

// The target is a gap between tabs, counted before the tab is taken out: gap 0 is before the first
// tab, gap 2 between B and C.
TEST_F(TabGroupTest, MovingATabNamesAGapAndTheLayoutFollows)
{
    const struct {
        std::size_t from, to;
        const char* order;
    } cases[] = {
        {0, 1, "*A B C"}, {1, 1, "*A B C"}, {0, 2, "B *A C"}, {2, 0, "C *A B"}, {0, 7, "B C *A"}, {3, 0, "*A B C"}};

    for (const auto& [from, to, order] : cases) {
        startWithTabs();
        // A move that leaves the order as it was still answers true; false is for a tab that does
        // not exist.
        EXPECT_EQ(tabsOf("A").moveTab(from, to), from < 3);
        EXPECT_EQ(outline(), std::string("palette([") + order + "])");

        // Rebuilds the order from the strip as drawn, to show that view and layout agree. The
        // active tab is recognised by its address within the strip's own list.
        std::string drawn;
        for (const auto& drawnTab : tabView().strip().tabs())
            drawn += (drawn.empty() ? "" : " ") + std::string(&drawnTab == tabView().strip().activeTab() ? "*" : "")
                + drawnTab.title.utf8();
        EXPECT_EQ(drawn, order);
    }
}

// It keeps its own height, which the group takes as it shows the panel, as after a click on its tab: given the room of
// the panel shown before, it would be cut short there, or leave the group half empty.
TEST_F(TabGroupTest, APanelFromAnotherGroupTakesThisGroupsWidthAndKeepsItsHeight)
{
    writePanel("B", {}, R"(width="value:180;minimum:100;" height="300")");
    start(palette(100, 100, group(panel("A"))) + palette(500, 100, group(panel("B") + panel("C"))));
    Framework::Panel& moved = panelOf("B");

    // B was the active tab of its group, being the first, so taking it out makes C active there.
    // The index 99 lies past the end and puts B last.
    tabsOf("B").removeLogicalTab(&moved);
    tabsOf("A").insertTab(&moved, std::size_t{99});
    // The width is that of the new group's panel, not B's own 180. The height of 300 stays, and
    // the group takes it on once B is selected.
    EXPECT_EQ(moved.getObjectRect().width, panelOf("A").getObjectRect().width);
    EXPECT_EQ(moved.getObjectRect().height, 300);
    tabsOf("A").selectTab(&moved, false);

    EXPECT_EQ(outline(), "palette([A *B]) palette([*C])");
    // The native view has to move along to the other palette's window, not just the entry in the
    // layout.
    EXPECT_EQ(viewOf(moved).window(), tabView().window());
    EXPECT_EQ(tabsOf("A").Height(), 300 + kStrip);
    EXPECT_EQ(tabsOf("A").getTabTitle(2), L"");
}

// A group knows its tabs without searching them, so that it is built in a time in step with their number: a tab
// closed, taken to another group or added twice is a tab of the group once, where it was last put, and of no other.
TEST_F(TabGroupTest, ATabClosedMovedAwayOrAddedAgainIsATabOfOneGroupOnce)
{
    start(palette(100, 100, group(panel("A") + panel("B") + panel("C"))) + palette(500, 100, group(panel("D"))));
    Framework::Panel& moved = panelOf("B");

    // B and C already belong to this group, so neither call adds an entry or moves one: B is asked
    // for at 0 and stays between A and C.
    tabsOf("A").insertTab(&moved, std::size_t{0});
    tabsOf("A").addTab(&panelOf("C"));
    EXPECT_EQ(tabsOf("A").getNumTabs(), 3u);
    EXPECT_EQ(outline(), "palette([*A B C]) palette([*D])");

    // Closes B, brings it back through its layout node, which makes it active, and adds it once
    // more. The count has to stay at 3.
    tabsOf("A").closeTab(&moved);
    panelNode("B").show(true, true);
    tabsOf("A").addTab(&moved);
    EXPECT_EQ(tabsOf("A").getNumTabs(), 3u);
    EXPECT_EQ(outline(), "palette([A *B C]) palette([*D])");

    for (const char* home : {"D", "A"}) {
        SCOPED_TRACE(home);
        // Held as a reference before the move, because tabsOf("B") names the new group afterwards.
        Framework::TabGroupControl& from = tabsOf("B");
        from.removeLogicalTab(&moved);
        tabsOf(home).insertTab(&moved, std::size_t{0});
        // The second insertion finds B already there and leaves it at the front instead of moving
        // it to the end.
        tabsOf(home).insertTab(&moved, std::size_t{99});
        EXPECT_EQ(tabsOf(home).getTabs().front(), &moved);
        // First B joins D, which makes 2 there and leaves A and C, also 2. Then it goes back,
        // which makes 3 and leaves D alone.
        EXPECT_EQ(tabsOf(home).getNumTabs(), std::string(home) == "D" ? 2u : 3u);
        EXPECT_EQ(from.getNumTabs(), std::string(home) == "D" ? 2u : 1u);
    }
    EXPECT_EQ(outline(), "palette([B A *C]) palette([*D])");
}

TEST_F(TabGroupTest, PadsWidenTheGroupAndDeepenItsStripAroundThePanel)
{
    startWithTabs(R"(pad-left="3" pad-right="4" pad-top="1" pad-bottom="2")");
    // The tab height, the pads above and below it, and the frame twice.
    const int strip = 18 + 1 + 2 + 2 * 3;
    Framework::TabGroupControl& group = tabsOf("A");
    // The left and right pads, 3 + 4, are added to the panel's width and to its minimum alike,
    // giving 207 and 107. The strip does the same for the height: 147 and 67.
    EXPECT_EQ(group.Width().value(), 200 + 7);
    EXPECT_EQ(group.Width().minimum(), 100 + 7);
    EXPECT_EQ(group.Height().value(), 120 + strip);
    EXPECT_EQ(group.Height().minimum(), 40 + strip);

    // Within the pads, and above the pad below and the frame twice.
    user.settle();
    const Platform::View& panelView = viewOf(panelOf("A"));
    // The view counts from the bottom: 2 for the lower pad and 6 for the frame put the panel at y
    // = 8. The panel itself keeps its full 200 by 120.
    EXPECT_EQ(panelView.convertRectToView(panelView.bounds(), &tabView()), Platform::Rect(3, 2 + 6, 200, 120));

    // Folded, the group is as high as the strip with its pads, 27.
    group.setCollapsed(true);
    EXPECT_EQ(static_cast<int>(group.Height()), strip);
}

// Without the attribute a modal dialog does not touch the group. With it, the group is disabled
// from the show message until the close message.
TEST_F(TabGroupTest, AModalDialogLeavesTheGroupEnabledUnlessItRespectsTheModalState)
{
    for (const bool respects : {false, true}) {
        SCOPED_TRACE(respects);
        startWithTabs(respects ? R"(respect-modal-state="true")" : "");
        factory().notify(Framework::Messages::kShowModalDialog);
        EXPECT_EQ(tabsOf("A").isEnabled(), !respects);
        factory().notify(Framework::Messages::kCloseModalDialog);
        EXPECT_TRUE(tabsOf("A").isEnabled());
    }
}

TEST_F(TabGroupTest, TheContextButtonOpensTheActivePanelsMenuAndHidesForAPanelWithout)
{
    uiFiles.write("CommandBars.xml",
        "<uiConfig><commandBars><commandBarData type='menu' guid='tools'>"
        "<item guidRef='Reset'/></commandBarData></commandBars></uiConfig>");
    const auto& reset = host.addCommand("Reset");
    writePanel("A", {}, std::string(kPanelSize) + R"( menu="tools")");
    startWithTabs();
    const Spot contextButton{tabView(), tabView().strip().contextRect().center()};
    // The button is recognised by its frame, which equals the strip's context rectangle. The
    // rectangle is read at each call, and a hidden button does not count.
    const auto buttonShows = [] {
        const auto& views = tabView().subviews();
        return std::ranges::any_of(views,
            [](const auto& view) { return view->frame() == tabView().strip().contextRect() && !view->isHidden(); });
    };
    user.settle();
    ASSERT_TRUE(buttonShows());

    // Set up before the click, so that the choice is already waiting when the menu opens.
    user.meanwhile([] { chooseFromMenu({"Reset"}); });
    user.click(contextButton);
    EXPECT_EQ(reset.runCount, 1);

    // B names no menu, so the button hides, and it returns with A.
    user.click(tab(1));
    EXPECT_FALSE(buttonShows());
    user.click(tab(0));
    EXPECT_TRUE(buttonShows());
}

// A palette of thousands of panels was named by every one of them, in a line of tens of kilobytes that named no file.
TEST_F(TabGroupTest, APaletteOfManyPanelsOffTheScreensIsToldInAShortLineThatNamesItsLayout)
{
    std::string groups;
    for (int index = 0; index < 40; ++index)
        groups += group(panel("P" + std::to_string(index)));
    // At x = -5000 the palette lies left of the screens, so that starting puts it back and logs
    // it.
    start(palette(-5000, 100, groups));

    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 1u);
    // Three of the 40 panels are named and the other 37 counted. The layout's path is matched by
    // its end, as the folder before it depends on where the test runs.
    EXPECT_THAT(lines[0],
        ::testing::HasSubstr(R"(totally off screen: the palette of "P0.xml", "P1.xml", "P2.xml" and )"
                             R"(37 more is put back on the screen. It lay to the left of what the )"
                             R"(screens show, in the layout ")"));
    EXPECT_THAT(lines[0], ::testing::EndsWith(R"(Layouts/Default.xml".)"));
    EXPECT_LT(lines[0].size(), 400u);
}

TEST_F(TabGroupTest, ARenamedTabIsShortenedAndItsToolTipIsNot)
{
    startWithTabs();
    const std::wstring title = L"Brush stroke preview and the recently used brushes of this library";
    panelOf("B").setCaption(title);
    // Lets the strip take the new caption before it is read.
    user.settle();

    EXPECT_TRUE(tabView().strip().tabs()[1].title.hasSuffix("..."));
    EXPECT_EQ(user.toolTipAt(tab(1)), Platform::String(title).utf8());
}

TEST_F(TabGroupTest, DraggingBeginsBeyondFifteenPoints)
{
    startWithTabs();
    user.press(tab(1));
    // Read after the press, which makes B active and may thereby shift the tabs.
    const Spot pressed = tab(1);
    // 15 points are not yet a drag, 45 are. Once begun, it is a drag of the active tab, not of the
    // group.
    user.dragTo(pressed.movedBy(15, 0));
    EXPECT_EQ(tabView().delegate()->currentDragState(), TabDragState::None);
    user.dragTo(pressed.movedBy(45, 0));
    EXPECT_EQ(tabView().delegate()->currentDragState(), TabDragState::ActiveTab);
    user.release();
}

// The cases build on one another. From A, a double click on B selects and folds. One on C in the
// folded group selects C and ends folded. One more on C, by now the active tab, unfolds.
TEST_F(TabGroupTest, ADoubleClicksFirstClickSelectsAndItsSecondFoldsOrUnfolds)
{
    startWithTabs();
    const struct {
        std::size_t tab;
        const char* outline;
    } doubleClicks[] = {{1, "palette([A *B C]^)"}, {2, "palette([A B *C]^)"}, {2, "palette([A B *C])"}};
    for (const auto& [index, expected] : doubleClicks) {
        user.doubleClick(tab(index));
        EXPECT_EQ(outline(), expected) << index;
        // Without the pause the second and third double clicks, both on tab 2, could run together
        // into one series of clicks.
        user.wait(1);
    }
}

// The 10 points of the first, released press stay below the 15 that begin a drag. The 6 on the
// empty strip would not suffice alone either, but 10 + 6 = 16 does.
TEST_F(TabGroupTest, APressOnTheEmptyStripCountsOnTowardsADragOfTheGroup)
{
    startWithTabs();
    user.press(tab(1));
    user.dragTo(tab(1).movedBy(10, 0));
    user.release();
    EXPECT_EQ(tabView().delegate()->currentDragState(), TabDragState::None);

    const TabStrip& strip = tabView().strip();
    // 5 points to the right of the last tab, at half the height of the header, so that no tab is
    // hit.
    const Spot emptyStrip{tabView(), {strip.tabs().back().rect.maxX() + 5, strip.headerArea().midY()}};
    user.press(emptyStrip);
    user.dragTo(emptyStrip.movedBy(6, 0));
    EXPECT_EQ(tabView().delegate()->currentDragState(), TabDragState::WholeGroup);
    user.release();
}

TEST_F(TabGroupTest, NothingIsDraggedOutOfAPaletteWithoutDragAndDrop)
{
    start(palette(100, 100, group(panel("A") + panel("B")), R"(supports-dragdrop="false")"));
    user.press(tab(1));
    // Well beyond the 15 points that begin a drag elsewhere. The press still selects B, but
    // nothing is dragged.
    user.dragTo(tab(1).movedBy(45, -30));
    EXPECT_EQ(tabView().delegate()->currentDragState(), TabDragState::None);
    user.release();
    EXPECT_EQ(outline(), "palette([A *B])");
}

// The height left for the panels is cut off at 0 instead of going negative, both in the native
// content view and in the client rectangle.
TEST_F(TabGroupTest, AStripTallerThanTheGroupLeavesItsPanelsNoRoomRatherThanLessThanNone)
{
    start(palette(100, 100, group(panel("A") + panel("B"), R"(tab-height="4000")")));
    EXPECT_EQ(tabView().contentView()->frame().size, Platform::Size(200, 0));
    EXPECT_EQ(tabsOf("A").getClientRect().height, 0);
}

TEST_F(TabGroupTest, TheActiveTabHasTheBodysColourAndEveryFillIsOpaque)
{
    // The active tab is given white but has to show the body's background, so that tab and panel
    // look like one piece. The colours carry no alpha byte and must still come out opaque.
    startWithTabs(color("background", 0x102030) + color("background-start", 0xFF0000)
        + color("background-end", 0xFF0000) + color("active-start", 0xFFFFFF) + color("active-end", 0xFFFFFF)
        + color("inactive-start", 0x0000FF) + color("inactive-end", 0x0000FF));
    // Samples 2.5 above the tab's lower edge, where it meets the panel.
    const auto footOf = [](std::size_t index) {
        const Platform::Rect& rect = tabView().strip().tabs()[index].rect;
        return Spot(tabView(), {rect.midX(), rect.y() + 2.5});
    };

    EXPECT_EQ(colorAt(panelOf("A")), 0x102030U);
    EXPECT_EQ(colorAt(footOf(0)), 0x102030U);
    EXPECT_EQ(colorAt(footOf(1)), 0x0000FFU);
    // A spot on the strip to the right of the tabs, 8 below its top.
    EXPECT_EQ(colorAt({tabsOf("A"), {150, 8}}), 0xFF0000U);

    user.click(tab(1));
    EXPECT_EQ(colorAt(footOf(0)), 0x0000FFU);
    EXPECT_EQ(colorAt(footOf(1)), 0x102030U);
}

// A strip of its own without any view. The bounds are 100 high, so tabs of 18 at the top start at
// y = 82.
TabStrip stripOf(double width, std::vector<Platform::String> titles, std::size_t active)
{
    return TabStrip(
        {.bounds = {0, 0, width, 100}, .tabHeight = 18, .titles = std::move(titles), .activeIndex = active});
}

TEST(TabStripTest, OnlyInactiveTabsAreSqueezedAndNeverBelowNothing)
{
    const std::vector<Platform::String> titles{"Color wheel and more", "Layers and channels", "Navigatornavigator"};
    // Measured with plenty of room, which gives the width that the active tab must keep in the
    // narrower strips.
    const double activeWidth = stripOf(1000, titles, 1).tabs()[1].rect.width();

    // Leaves 140 for the two inactive tabs together. They fill that space up to the end of the tab
    // area; the first has its title cut, the other title stays whole.
    const TabStrip squeezed = stripOf(activeWidth + 140, titles, 1);
    EXPECT_EQ(squeezed.tabs()[1].rect.width(), activeWidth);
    EXPECT_NEAR(squeezed.tabs()[2].rect.maxX(), squeezed.tabArea().maxX(), 1e-9);
    EXPECT_TRUE(squeezed.tabs()[0].title.hasPrefix("Color ") && squeezed.tabs()[0].title.hasSuffix("..."));
    EXPECT_EQ(squeezed.tabs()[1].title, titles[1]);
    EXPECT_EQ(squeezed.tabs()[2].title, titles[2]);

    // Not even the active tab fits here. It keeps its width and runs past the bounds, while the
    // inactive tab before it shrinks to 0 and not below.
    const TabStrip tiny = stripOf(activeWidth / 2, titles, 1);
    EXPECT_EQ(tiny.tabs()[0].rect.width(), 0);
    EXPECT_EQ(tiny.tabs()[1].rect, Platform::Rect(0, 82, activeWidth, 18));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
