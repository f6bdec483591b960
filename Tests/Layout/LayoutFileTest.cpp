// The user's layout through a restart: what comes back, what is never built, and what a damaged file costs.
#include "Tests/Support/WorkspaceTest.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

using LayoutFileTest = WorkspaceTest;

// The test changes the workspace through drags, tab calls and a command, notes the outline and the
// frames, and expects the same after a save and a start from that save.
TEST_F(LayoutFileTest, EverythingIsWhereItWasAfterARestart)
{
    start(dock("top", bar("Options") + bar("Brushes")) + dock("right", group(panel("Layers") + panel("Channels")))
        + palette(300, 200, group(panel("Color") + panel("Mixer") + panel("Sets")) + group(panel("Papers")))
        + palette(40, 300, bar("Tools", R"(orientation="vertical")")));
    // The outline writes a tab group in brackets, with a star before the selected tab; further
    // down a ^ after the bracket marks a collapsed group. Bars stand by name without brackets.
    EXPECT_EQ(outline(),
        "top(Options Brushes) right([*Layers Channels]) palette([*Color Mixer Sets] [*Papers]) palette(Tools)");
    EXPECT_THAT(takeNotices(), Contains("customPalettesLoaded()"));

    const Spot titleBar = Spot(tabsOf("Color"), {100, 0}).movedBy(0, 8);
    user.drag(titleBar, titleBar.movedBy(-90, -95));
    EXPECT_EQ(paletteOf("Color").getObjectRect().y, 300) << "snapped to the tools";
    // Moving the tab at index 2 to the front turns Color, Mixer, Sets into Sets, Color, Mixer.
    // Closing Color then leaves Sets and Mixer, with Mixer selected, which is the [Sets *Mixer]
    // expected below.
    tabsOf("Color").moveTab(2, 0);
    tabsOf("Color").closeTab(&panelOf("Color"));
    panelOf("Mixer").resize({240, 190});
    tabsOf("Papers").setCollapsed(true);
    tabsOf("Layers").selectTab(&panelOf("Channels"), false);
    // The command named after a bar that is shown hides it, so the top dock is left with Brushes
    // alone.
    factory().handleCommand("Options");

    const std::string arrangement =
        "top(Brushes) right([Layers *Channels]) palette([Sets *Mixer] [*Papers]^) palette(Tools)";
    // An assertion that ends the test, because the comparisons after the restart mean nothing
    // unless this arrangement was reached first.
    ASSERT_EQ(outline(), arrangement);
    // The lambda looks the windows up again at each call, so it can be used on both sides of the
    // restart without holding references from before it.
    const auto frames = [] {
        return std::vector{paletteOf("Mixer").getGlobalRect(), panelOf("Mixer").getGlobalRect(),
            tabsOf("Papers").getObjectRect(), panelOf("Channels").getObjectRect(), paletteOf("Tools").getGlobalRect()};
    };
    const auto before = frames();

    restartAndReadLayout();
    // The palette that was dragged lies in front, and so it is shown after the tools.
    EXPECT_EQ(outline(), "top(Brushes) right([Layers *Channels]) palette(Tools) palette([Sets *Mixer] [*Papers]^)");
    EXPECT_EQ(frames(), before);
    EXPECT_FALSE(panelOf("Papers").isVisible());

    // Once the file has been through a restart, another round must reproduce it byte for byte; a
    // value that drifted a little with each save would show here.
    const std::string second = restartAndReadLayout();
    EXPECT_EQ(restartAndReadLayout(), second);
    // Opening the group gives Papers its 120 back, so the collapsed state was saved without
    // overwriting the height of the panel under it.
    tabsOf("Papers").setCollapsed(false);
    EXPECT_EQ(panelOf("Papers").getObjectRect().height, 120);
}

// A palette that is not visible and a load for another platform get no window, so their attributes
// have to reach the saved file from the layout tree alone.
TEST_F(LayoutFileTest, WhatIsNeverBuiltIsSavedAsItWasRead)
{
    // The group asks for a height of 357 and its panel for 333. The two disagree on purpose here,
    // since a save that worked one out from the other would lose a number.
    start(palette(10, 20, group(panel("Color", R"(width="value:222;" height="value:333;")"), R"(height="value:357;")"),
              R"(visible="false" enhanced="true" palette-title="Mine" supports-docking="false" tag="Colors")")
        + R"(<load os="win" path="Other.xml" odd="kept"/>)");
    // The node is found in the tree although it has no palette, so code that walks the nodes must
    // expect a null here.
    EXPECT_EQ(paletteNodeOf("Color").getPalette(), nullptr);

    // Attributes come back in alphabetical order: the load was given os, path, odd and is saved as
    // odd, os, path. An attribute that means nothing to the layout, such as odd, is kept too.
    const std::string saved = restartAndReadLayout();
    for (const char* text : {R"(bounds="x: 10; y: 20; width: 200; height:150;")", R"(palette-title="Mine")",
             R"(supports-docking="false")", R"(height="value:357;")", R"(height="value:333;")", R"(width="value:222;")",
             R"(<load odd="kept" os="win" path="Other.xml")", R"(platform="mac")", R"(version="13.0.0.0")",
             R"(tag="Colors")"})
        EXPECT_THAT(saved, HasSubstr(text));
    EXPECT_EQ(restartAndReadLayout(), saved);
}

// The word "hidden" holds for a single run: a group, a palette and a load marked with it stay out
// of sight at the first start and are shown after the restart.
TEST_F(LayoutFileTest, HiddenIsAKeywordWhereverThereIsAVisible)
{
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");
    start(palette(50, 50, group(panel("Color")) + group(panel("Papers"), R"(visible="hidden")"))
        + palette(400, 50, group(panel("Layers")), R"(visible="hidden")")
        + R"(<load tag="Wheel" path="Wheel.xml" visible="hidden"/>)");
    EXPECT_EQ(outline(), "palette([*Color])");
    EXPECT_FALSE(layouts().getVisibleStatus("Wheel"));
    // The loaded window exists while it is hidden, unlike a palette with visible="false", for
    // which no window is built.
    ASSERT_TRUE(layouts().getExternalObjectByGuid("Wheel"));

    // The save does not write the hiding back, so Papers, Layers and the wheel all appear at the
    // next start.
    restartAndReadLayout();
    EXPECT_EQ(outline(), "palette([*Color] [*Papers]) palette([*Layers])");
    EXPECT_TRUE(layouts().getVisibleStatus("Wheel"));
}

// A group that starts hidden must still be complete enough to be opened later in the same run,
// here by the command that carries the tag of its panel.
TEST_F(LayoutFileTest, AHiddenGroupCanBeBuiltAndOpened)
{
    writeUI("Framework/Palettes/Custom/panel.xml", R"(<panel width="200" height="80"/>)");
    start(palette(50, 50, group(R"(<custom-panel id="7"/>)") + group(panel("Papers"), R"(visible="hidden")")));
    EXPECT_FALSE(tabsOf("Papers").isVisible());

    factory().handleCommand("Papers");
    // Both are checked, since showing the panel inside a group that stays hidden would leave
    // nothing on the screen.
    EXPECT_TRUE(tabsOf("Papers").isVisible() && panelOf("Papers").isVisible());
}

// One layout holds many kinds of damage at once, and the sound parts between them must still be
// built. Stray and Orphan lie outside any palette or dock and so do not appear in the outline.
TEST_F(LayoutFileTest, DamageCostsOnlyWhatItTouches)
{
    // These two sources start with known values, so that a refused icon size or a container
    // outside a panel that still wrote to them would be noticed at the end.
    auto& iconSize = host.addSource("custom-palette-icon-size", 32);
    auto& shown = host.addSource("shown", true);
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");

    // The container's collapse value is no truth value and its size source "room" is not
    // registered by the test; neither may change a source or bring a new one into being.
    start(R"(<layout version="new" custom-pal-icon-size="big"/><dock dock-position="inside"/>)"
          R"(<container visibility-data-source="shown" collapse="perhaps" size="large" size-data-source="room"/>)"
        + panel("Stray") + group(panel("Orphan")) + R"(<load path="Wheel.xml" bounds="x:a;y:b;width:c;height:d"/>)"
        + R"(<palette bounds="x: 5; y:">)"
        + group(R"(<custom-panel id="x"/><panel tag="Gone" path="Gone.xml" active="true"/>)" + panel("Color"))
        + "</palette>" + dock("left", group(panel("Layers")), R"(dock-display="main")")
        + dock("right", group(panel("Papers")), R"(dock-display="7")") + palette(9000, -4000, group(panel("Mixer"))));

    EXPECT_TRUE(logged("Gone.xml"));
    EXPECT_TRUE(logged(R"(Default.xml" is not taken as it stands: "version" cannot be "new", so the file is taken as )"
                       R"(one that names no version; "custom-pal-icon-size" cannot be "big"; )"));
    EXPECT_TRUE(logged(R"(totally off screen: the palette of "Mixer.xml" is put back on the screen)"));
    EXPECT_LT(paletteOf("Mixer").getGlobalRect().x, 1920);
    // Gone keeps its tab although its file does not exist, but it is not selected in spite of
    // active="true"; the selection goes to Color, which can be shown.
    EXPECT_EQ(outline(), "left([*Layers]) right([*Papers]) palette([Gone *Color]) palette([*Mixer])");
    EXPECT_TRUE(panelOf("Color").isVisible());
    // The left dock names its screen with a word, and is found on screen 0 all the same.
    EXPECT_TRUE(layouts().hasDock(0, DockStyle::Left));
    EXPECT_EQ(iconSize.getValue(), 32);
    EXPECT_TRUE(shown.getValue());
    EXPECT_FALSE(host.getDataSource(std::string("room"), true));
    // The load with unreadable bounds still counts as one external window: the damage costs it its
    // place, not its existence.
    EXPECT_EQ(layouts().tree().mExternals.size(), 1u);
}

// The log names a palette by its id where it has one, as with "wheel", and otherwise by the file
// of what it holds, as with Tools.xml.
TEST_F(LayoutFileTest, APaletteOffTheScreenIsNamedInTheLog)
{
    writeUI("Framework/Wheel.xml", R"(<palette id="wheel" width="80" height="80"/>)");
    start(
        palette(-5000, -3000, bar("Tools")) + R"(<load path="Wheel.xml" bounds="x:9000;y:9000;width:80;height:80"/>)");
    EXPECT_TRUE(logged(R"(totally off screen: the palette of "Tools.xml" is put back on the screen.)"));
    EXPECT_TRUE(logged(R"(totally off screen: the palette "wheel")"));
    EXPECT_TRUE(isOnScreen("Tools"));
}

TEST_F(LayoutFileTest, APaletteWithUnreadableBoundsGetsTheDefaultPlace)
{
    // With the main window ending at 1000 and a palette 200 wide, the default place is x = 796,
    // which leaves 4 points free at the right edge.
    host.setMainWindowRect({0, 22, 1000, 700});
    // The first text breaks off after its second key and the second has words for numbers. Both
    // are refused whole, so the readable x of 5 is not used either.
    for (const std::string bounds : {"x: 5; y:", "x: a; y: b; width: c; height: d;"}) {
        start("<palette bounds='" + bounds + "'>" + group(panel("Color")) + "</palette>");
        EXPECT_EQ(paletteOf("Color").getObjectRect().x, 796) << bounds;
        EXPECT_TRUE(logged("\"bounds\" of a palette cannot be \"" + bounds + "\"."));
    }
}

TEST_F(LayoutFileTest, AFileThatBreaksOffLeavesNothingOpenForTheNext)
{
    // Having no version, it is followed by the additions.
    userFiles.write("Layouts/Layout.xml", "<ardenix-ui><palette><tab-group>" + panel("Color") + "<panel ta");
    // Stray stands outside any palette in the additions. Had the broken file left its group open
    // for the next reader, Stray would turn up as a tab beside Color in the outline.
    uiFiles.write("LayoutAdditions.xml", layoutFile(panel("Stray") + dock("right", group(panel("Layers")))));
    start({});

    EXPECT_TRUE(logged("what could be read of it is used"));
    EXPECT_EQ(outline(), "right([*Layers]) palette([*Color])");
    restart();
    EXPECT_THAT(userFiles.read("Layouts/Layout.xml.unreadable"), HasSubstr("<panel ta"));
}

// Each text fails in its own way: empty, broken off, no markup at all, and a wrong root element.
// None yields a palette, so the stock layout takes over, and the user's text must survive the save
// that follows.
TEST_F(LayoutFileTest, AUsersLayoutThatCannotBeReadIsKeptAndTheStockOneShown)
{
    const std::string stock = palette(50, 50, group(panel("Color") + panel("Mixer")));
    const std::string unreadable[] = {"", "<ardenix-ui><palette", "Not a layout", "<other/>"};
    for (std::size_t index = 0; index < std::size(unreadable); ++index) {
        const std::string& text = unreadable[index];
        SCOPED_TRACE(text);
        userFiles.write("Layouts/Layout.xml", text);
        start(stock);
        // The four rounds share one folder, so a name already taken gets a number: index 0 gives
        // ".unreadable", index 1 gives ".unreadable-2", and so on up to "-4".
        const std::string kept = "Layouts/Layout.xml.unreadable" + (index ? "-" + std::to_string(index + 1) : "");
        EXPECT_TRUE(logged("the stock layout is used. It is kept as \"" + userFiles.path(kept) + "\" when"));
        EXPECT_EQ(outline(), "palette([*Color Mixer])");
        EXPECT_EQ(userFiles.read("Layouts/Layout.xml"), text) << "kept aside before it is saved over";

        restart();
        EXPECT_EQ(outline(), "palette([*Color Mixer])") << "the stock layout was saved as the user's";
        EXPECT_EQ(userFiles.read(kept), text);
        EXPECT_TRUE(userFiles.exists(kept));
    }
    // The four texts kept aside lie in the layouts folder and must not be counted as layouts.
    EXPECT_EQ(layouts().getNumberOfLayouts(), 0U);
}

TEST_F(LayoutFileTest, ALayoutOfTooManyElementsIsReadUpToItsBoundAndKeptAside)
{
    std::string groups;
    for (int group = 0; group < 4998; ++group)
        groups += "<tab-group/>";
    // The palette, its first group and Color use 3 of the 5000 elements, which leaves room for
    // 4997 empty groups. With the first group that makes the 4998 counted below, and Mixer's group
    // lies past the bound.
    const std::string text = layoutFile(palette(50, 50, group(panel("Color")) + groups + group(panel("Mixer"))));
    userFiles.write("Layouts/Layout.xml", text);
    start(palette(50, 50, group(panel("Layers"))));

    EXPECT_THAT(takeLog(),
        ::testing::ElementsAre(HasSubstr("it holds more than 5000 palettes, docks, tab groups, panels, bars and loaded "
                                         "files, and what follows them is not read), and what could be read of "
                                         "it is used. It is kept as")));
    EXPECT_EQ(outline(), "palette([*Color])");
    EXPECT_EQ(paletteNodeOf("Color").getTabGroups().size(), 4998u);
    // What was not read cannot be written back, so the save must first set the whole text aside,
    // including the part past the bound.
    restart();
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml.unreadable"), text);
}

TEST_F(LayoutFileTest, ValuesThatCannotBeShownAreToldAndTheFileIsKeptAsideBeforeItIsSavedOver)
{
    // The layout asks for this source to be collapsed, yet no container of the panel uses it. It
    // must stay true, or a layout could switch an unrelated setting of the host.
    auto& snap = host.addSource("snap-to-grid", true);
    host.addSource("shown", true);
    writePanel("Color", R"(<container visible="data-source:shown;" collapse="extras-size" height="value:50;"/>)");
    // 1e999 overflows to infinity and nan is no number, so both are refused as sizes. The panel
    // Color is listed three times to show that the first one wins.
    const std::string text =
        layoutFile(R"(<palette tag="Colours" bounds="x: 1e999; y: 0; width: 200; height: 300;" visible="maybe">)"
            + group(R"(<panel tag="Color" path="Color.xml" height="value:nan;">)"
                    R"(<container visibility-data-source="snap-to-grid" collapse="true"/></panel>)"
                    + panel("Color") + panel("Color"),
                R"(collapsed="perhaps")")
            + "</palette>" + dock("diagonal", group(panel("Layers"))) + R"(<load path="Plug-in.xml" tag="plug-in"/>)");
    userFiles.write("Layouts/Layout.xml", text);
    start({});

    EXPECT_THAT(takeLog(),
        ::testing::ElementsAre(
            HasSubstr(
                R"(Layout.xml" is not taken as it stands: "bounds" of the palette "Colours" )"
                R"(cannot be "x: 1e999; y: 0; width: 200; height: 300;"; "visible" of the )"
                R"(palette "Colours" cannot be "maybe", which is taken as true; "collapsed" of )"
                R"(a tab group cannot be "perhaps", which is taken as false; "height" of the )"
                R"(panel "Color" cannot be "value:nan;", for it is not a finite number; the panel "Color" is listed more )"
                R"(than once, and only the first is shown; and more. It is kept as ")"),
            HasSubstr(R"(by the sources "snap-to-grid", which belong to no container of it; they are left alone.)")));
    EXPECT_EQ(outline(), "palette([*Color])");
    EXPECT_TRUE(snap.getValue());
    // With the height from the layout refused, the panel falls back on 120, and that is the value
    // which the save writes.
    EXPECT_EQ(panelOf("Color").getObjectRect().height, 120);

    const std::string saved = restartAndReadLayout();
    // A file that could be parsed but held refused values is kept under ".refused", unlike one
    // that breaks off, which gets ".unreadable".
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml.refused"), text);
    EXPECT_THAT(saved, HasSubstr(R"(tag="Colours")"));
    EXPECT_THAT(saved, HasSubstr(R"(<load path="Plug-in.xml" tag="plug-in" />)"));
    EXPECT_THAT(saved, HasSubstr(R"(height="value:120;)"));
    EXPECT_TRUE(
        logged(R"(the file "Plug-in.xml" of a <load> is not read, for it does not exist; the element is kept.)"));
}

// A file may remember thousands of containers that the panel does not hold: the line names a few of them.
TEST_F(LayoutFileTest, TheLineOfContainersThatBelongToNoneNamesAFewOfThem)
{
    host.addSource("shown", true);
    writePanel("Color", R"(<container visible="data-source:shown;" collapse="extras-size" height="value:50;"/>)");
    std::string containers;
    for (int container = 0; container < 1000; ++container)
        containers +=
            R"(<container collapse="false" visibility-data-source="gone-)" + std::to_string(container) + "\"/>";
    // None of the thousand sources exists in the panel. The line names the first 5 and counts the
    // other 995, which keeps it under 500 characters however long the list is.
    userFiles.write("Layouts/Layout.xml",
        layoutFile(palette(50, 50, group(R"(<panel tag="Color" path="Color.xml">)" + containers + "</panel>"))));
    start({});

    const std::vector<std::string> lines = takeLog();
    EXPECT_THAT(lines,
        ::testing::ElementsAre(HasSubstr(R"(by the sources "gone-0", "gone-1", "gone-2", "gone-3", "gone-4" and 995 )"
                                         R"(more, which belong to no container of it; they are left alone.)")));
    EXPECT_LT(lines.front().size(), 500U);
}

} // namespace Tavon::Ardenix::Testing
