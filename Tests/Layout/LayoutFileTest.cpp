#include "Tests/Support/WorkspaceTest.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

using LayoutFileTest = WorkspaceTest;

TEST_F(LayoutFileTest, EverythingIsWhereItWasAfterARestart)
{
    start(dock("top", bar("Options") + bar("Brushes")) + dock("right", group(panel("Layers") + panel("Channels")))
        + palette(300, 200, group(panel("Color") + panel("Mixer") + panel("Sets")) + group(panel("Papers")))
        + palette(40, 300, bar("Tools", R"(orientation="vertical")")));
    EXPECT_EQ(outline(),
        "top(Options Brushes) right([*Layers Channels]) palette([*Color Mixer Sets] [*Papers]) palette(Tools)");
    EXPECT_THAT(takeNotices(), Contains("customPalettesLoaded()"));

    const Spot titleBar = Spot(tabsOf("Color"), {100, 0}).movedBy(0, 8);
    user.drag(titleBar, titleBar.movedBy(-90, -95));
    EXPECT_EQ(paletteOf("Color").getObjectRect().y, 300) << "snapped to the tools";
    tabsOf("Color").moveTab(2, 0);
    tabsOf("Color").closeTab(&panelOf("Color"));
    panelOf("Mixer").resize({240, 190});
    tabsOf("Papers").setCollapsed(true);
    tabsOf("Layers").selectTab(&panelOf("Channels"), false);
    factory().handleCommand("Options");

    const std::string arrangement =
        "top(Brushes) right([Layers *Channels]) palette([Sets *Mixer] [*Papers]^) palette(Tools)";
    ASSERT_EQ(outline(), arrangement);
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

    const std::string second = restartAndReadLayout();
    EXPECT_EQ(restartAndReadLayout(), second);
    tabsOf("Papers").setCollapsed(false);
    EXPECT_EQ(panelOf("Papers").getObjectRect().height, 120);
}

TEST_F(LayoutFileTest, WhatIsNeverBuiltIsSavedAsItWasRead)
{
    start(palette(10, 20, group(panel("Color", R"(width="value:222;" height="value:333;")"), R"(height="value:357;")"),
              R"(visible="false" enhanced="true" palette-title="Mine" supports-docking="false" tag="Colors")")
        + R"(<load os="win" path="Other.xml" odd="kept"/>)");
    EXPECT_EQ(paletteNodeOf("Color").getPalette(), nullptr);

    const std::string saved = restartAndReadLayout();
    for (const char* text : {R"(bounds="x: 10; y: 20; width: 200; height:150;")", R"(palette-title="Mine")",
             R"(supports-docking="false")", R"(height="value:357;")", R"(height="value:333;")", R"(width="value:222;")",
             R"(<load odd="kept" os="win" path="Other.xml")", R"(platform="mac")", R"(version="13.0.0.0")",
             R"(tag="Colors")"})
        EXPECT_THAT(saved, HasSubstr(text));
    EXPECT_EQ(restartAndReadLayout(), saved);
}

TEST_F(LayoutFileTest, HiddenIsAKeywordWhereverThereIsAVisible)
{
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");
    start(palette(50, 50, group(panel("Color")) + group(panel("Papers"), R"(visible="hidden")"))
        + palette(400, 50, group(panel("Layers")), R"(visible="hidden")")
        + R"(<load tag="Wheel" path="Wheel.xml" visible="hidden"/>)");
    EXPECT_EQ(outline(), "palette([*Color])");
    EXPECT_FALSE(layouts().getVisibleStatus("Wheel"));
    ASSERT_TRUE(layouts().getExternalObjectByGuid("Wheel"));

    restartAndReadLayout();
    EXPECT_EQ(outline(), "palette([*Color] [*Papers]) palette([*Layers])");
    EXPECT_TRUE(layouts().getVisibleStatus("Wheel"));
}

TEST_F(LayoutFileTest, AHiddenGroupCanBeBuiltAndOpened)
{
    writeUI("Framework/Palettes/Custom/panel.xml", R"(<panel width="200" height="80"/>)");
    start(palette(50, 50, group(R"(<custom-panel id="7"/>)") + group(panel("Papers"), R"(visible="hidden")")));
    EXPECT_FALSE(tabsOf("Papers").isVisible());

    factory().handleCommand("Papers");
    EXPECT_TRUE(tabsOf("Papers").isVisible() && panelOf("Papers").isVisible());
}

TEST_F(LayoutFileTest, DamageCostsOnlyWhatItTouches)
{
    auto& iconSize = host.addSource("custom-palette-icon-size", 32);
    auto& shown = host.addSource("shown", true);
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");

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
    EXPECT_EQ(outline(), "left([*Layers]) right([*Papers]) palette([Gone *Color]) palette([*Mixer])");
    EXPECT_TRUE(panelOf("Color").isVisible());
    EXPECT_TRUE(layouts().hasDock(0, DockStyle::Left));
    EXPECT_EQ(iconSize.getValue(), 32);
    EXPECT_TRUE(shown.getValue());
    EXPECT_FALSE(host.getDataSource(std::string("room"), true));
    EXPECT_EQ(layouts().tree().mExternals.size(), 1u);
}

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
    host.setMainWindowRect({0, 22, 1000, 700});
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
    uiFiles.write("LayoutAdditions.xml", layoutFile(panel("Stray") + dock("right", group(panel("Layers")))));
    start({});

    EXPECT_TRUE(logged("what could be read of it is used"));
    EXPECT_EQ(outline(), "right([*Layers]) palette([*Color])");
    restart();
    EXPECT_THAT(userFiles.read("Layouts/Layout.xml.unreadable"), HasSubstr("<panel ta"));
}

TEST_F(LayoutFileTest, AUsersLayoutThatCannotBeReadIsKeptAndTheStockOneShown)
{
    const std::string stock = palette(50, 50, group(panel("Color") + panel("Mixer")));
    const std::string unreadable[] = {"", "<ardenix-ui><palette", "Not a layout", "<other/>"};
    for (std::size_t index = 0; index < std::size(unreadable); ++index) {
        const std::string& text = unreadable[index];
        SCOPED_TRACE(text);
        userFiles.write("Layouts/Layout.xml", text);
        start(stock);
        const std::string kept = "Layouts/Layout.xml.unreadable" + (index ? "-" + std::to_string(index + 1) : "");
        EXPECT_TRUE(logged("the stock layout is used. It is kept as \"" + userFiles.path(kept) + "\" when"));
        EXPECT_EQ(outline(), "palette([*Color Mixer])");
        EXPECT_EQ(userFiles.read("Layouts/Layout.xml"), text) << "kept aside before it is saved over";

        restart();
        EXPECT_EQ(outline(), "palette([*Color Mixer])") << "the stock layout was saved as the user's";
        EXPECT_EQ(userFiles.read(kept), text);
        EXPECT_TRUE(userFiles.exists(kept));
    }
    EXPECT_EQ(layouts().getNumberOfLayouts(), 0U);
}

TEST_F(LayoutFileTest, ALayoutOfTooManyElementsIsReadUpToItsBoundAndKeptAside)
{
    std::string groups;
    for (int group = 0; group < 4998; ++group)
        groups += "<tab-group/>";
    const std::string text = layoutFile(palette(50, 50, group(panel("Color")) + groups + group(panel("Mixer"))));
    userFiles.write("Layouts/Layout.xml", text);
    start(palette(50, 50, group(panel("Layers"))));

    EXPECT_THAT(takeLog(),
        ::testing::ElementsAre(HasSubstr("it holds more than 5000 palettes, docks, tab groups, panels, bars and loaded "
                                         "files, and what follows them is not read), and what could be read of "
                                         "it is used. It is kept as")));
    EXPECT_EQ(outline(), "palette([*Color])");
    EXPECT_EQ(paletteNodeOf("Color").getTabGroups().size(), 4998u);
    restart();
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml.unreadable"), text);
}

TEST_F(LayoutFileTest, ValuesThatCannotBeShownAreToldAndTheFileIsKeptAsideBeforeItIsSavedOver)
{
    auto& snap = host.addSource("snap-to-grid", true);
    host.addSource("shown", true);
    writePanel("Color", R"(<container visible="data-source:shown;" collapse="extras-size" height="value:50;"/>)");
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
            HasSubstr(R"(Layout.xml" is not taken as it stands: "bounds" of the palette "Colours" )"
                      R"(cannot be "x: 1e999; y: 0; width: 200; height: 300;"; "visible" of the )"
                      R"(palette "Colours" cannot be "maybe", which is taken as true; "collapsed" of )"
                      R"(a tab group cannot be "perhaps", which is taken as false; "height" of the )"
                      R"(panel "Color" cannot be "value:nan;"; the panel "Color" is listed more )"
                      R"(than once, and only the first is shown; and more. It is kept as ")"),
            HasSubstr(R"(by the sources "snap-to-grid", which belong to no container of it; they are left alone.)")));
    EXPECT_EQ(outline(), "palette([*Color])");
    EXPECT_TRUE(snap.getValue());
    EXPECT_EQ(panelOf("Color").getObjectRect().height, 120);

    const std::string saved = restartAndReadLayout();
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml.refused"), text);
    EXPECT_THAT(saved, HasSubstr(R"(tag="Colours")"));
    EXPECT_THAT(saved, HasSubstr(R"(<load path="Plug-in.xml" tag="plug-in" />)"));
    EXPECT_THAT(saved, HasSubstr(R"(height="value:120;)"));
    EXPECT_TRUE(
        logged(R"(the file "Plug-in.xml" of a <load> is not read, for it does not exist; the element is kept.)"));
}

// Every number of the layout that the reader takes itself, against what it cannot be: each is told in the one line, and
// is taken as the file had not given it; what it may be is taken without a word.
TEST_F(LayoutFileTest, EveryNumberThatTheLayoutCannotHoldIsToldAndTakenAsAbsent)
{
    auto& iconSize = host.addSource("custom-palette-icon-size", 32);
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");
    struct Case {
        std::string layout, dock, customPanel, load;
        /// The remark, or empty when the values are taken.
        std::string told;
        int iconSize = 32;
    };
    const Case cases[] = {
        {R"(version="13.0.0.0" custom-pal-icon-size="48")", R"(dock-display="1")", R"(id="0")",
            R"(bounds="x: 5; y: 6; width: 70; height: 80;")", "", 48},
        {R"(version="abc")", "", R"(id="2")", "",
            R"("version" cannot be "abc", so the file is taken as one that names)"},
        {R"(version="13.0.0")", "", R"(id="2")", "", R"("version" cannot be "13.0.0")"},
        {R"(version="13.-1.0.0")", "", R"(id="2")", "", R"("version" cannot be "13.-1.0.0")"},
        // The host's source may hold any whole number, which the writer writes as it stands.
        {R"(custom-pal-icon-size="-1")", "", R"(id="2")", "", "", -1},
        {R"(custom-pal-icon-size="big")", "", R"(id="2")", "", R"("custom-pal-icon-size" cannot be "big")"},
        {"", R"(dock-display="main")", R"(id="2")", "",
            R"("dock-display" of a dock cannot be "main", which is taken as the first screen)"},
        {"", R"(dock-display="-1")", R"(id="2")", "", R"("dock-display" of a dock cannot be "-1")"},
        {"", "", R"(id="-5")", "", R"(a custom panel cannot have the id "-5", so it is not shown)"},
        {"", "", R"(id="2")", R"(bounds="x: 5.5; y: 6; width: 70; height: 80;")",
            R"("bounds" of a load cannot be "x: 5.5; y: 6; width: 70; height: 80;", for it must be in whole pixels)"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.told);
        iconSize = 32;
        userFiles.write("Layouts/Layout.xml",
            "<ardenix-ui><layout " + one.layout + "/>" + dock("left", group(panel("Layers")), one.dock)
                + palette(50, 50, group("<custom-panel " + one.customPanel + R"( caption="Mine"/>)" + panel("Color")))
                + "<load path=\"Wheel.xml\" " + one.load + "/></ardenix-ui>");
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml.refused"));
        start({});
        const std::vector<std::string> lines = takeLog();
        if (one.told.empty())
            EXPECT_THAT(lines, ::testing::IsEmpty());
        else
            EXPECT_THAT(
                lines, ::testing::ElementsAre(HasSubstr("Layout.xml\" is not taken as it stands: " + one.told)));
        EXPECT_EQ(iconSize.getValue(), one.iconSize);
        EXPECT_EQ(layouts().tree().mCustomPalettes.size(), one.customPanel == R"(id="-5")" ? 0U : 1U);
    }
}

TEST_F(LayoutFileTest, ATruthValueThatIsNeitherIsToldAndTakenAsFalse)
{
    userFiles.write("Layouts/Layout.xml",
        layoutFile(palette(50, 50, group(panel("Color"), R"(folded="perhaps")"))
            + palette(300, 50, bar("Tools", R"(external-visible="tools-shown" external-visible-value="2")"))
            + palette(600, 50, group(panel("Layers")), R"(enhanced="maybe")")));
    start({});
    EXPECT_THAT(takeLog(),
        ::testing::ElementsAre(
            AllOf(HasSubstr(R"("folded" of a tab group cannot be "perhaps", which is taken as false)"),
                HasSubstr(R"("external-visible-value" of the bar "Tools" cannot be "2", which is taken as false)"),
                HasSubstr(R"("enhanced" of )"), HasSubstr(R"(cannot be "maybe", which is taken as false)"))));
    // The palette whose word is neither is built all the same.
    EXPECT_THAT(outline(), HasSubstr("Layers"));
}

TEST_F(LayoutFileTest, ALayoutOfANewerVersionIsKeptAsideBeforeItIsSavedOver)
{
    const std::string text = "<ardenix-ui><layout version=\"99.1.0.0\" colour=\"mauve\"/>"
        + palette(50, 50, group(panel("Color") + "<hologram depth=\"3\"/>")) + "</ardenix-ui>";
    userFiles.write("Layouts/Layout.xml", text);
    start({});
    EXPECT_TRUE(
        logged(R"(Layout.xml" is not taken as it stands: "colour" of <layout> is not kept by this version; it )"
               R"(was written by version 99.1.0.0, which is newer than this one; <hologram> is an element that )"
               R"(this version does not know. It is kept as ")"));
    EXPECT_EQ(outline(), "palette([*Color])");
    EXPECT_THAT(restartAndReadLayout(), HasSubstr(R"(version="13.0.0.0")"));
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml.newer"), text);
}

TEST_F(LayoutFileTest, ALayoutIsWrittenOnlyWhenItChanged)
{
    start(palette(50, 50, group(panel("Color"))));
    const std::string commented = restartAndReadLayout() + "<!-- the painter's own -->";
    userFiles.write("Layouts/Layout.xml", commented);
    EXPECT_EQ(restartAndReadLayout(), commented);
    layouts().save();
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml"), commented);

    // The save that replaces it keeps what it cannot write back.
    paletteOf("Color").move(300, 400);
    const std::string moved = restartAndReadLayout();
    EXPECT_THAT(moved, Not(HasSubstr("painter")));
    EXPECT_THAT(moved, HasSubstr("x: 300; y: 400;"));
    EXPECT_TRUE(logged(R"(Layout.xml" holds 1 comment, which this version does not keep, so it is kept as ")"));
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml.refused"), commented);
}

TEST_F(LayoutFileTest, OnlyAnOldLayoutOfTheUsersGetsTheAdditions)
{
    uiFiles.write(
        "LayoutAdditions.xml", layoutFile(bar("Tools", R"(width="444")") + palette(9, 9, group(panel("New")))));
    start(palette(50, 50, bar("Tools")));
    EXPECT_EQ(outline(), "palette(Tools)");

    for (const auto& [version, merged] : {std::pair{"12.1.9.9", true}, {"", true}, {"12.2.0.0", false}}) {
        SCOPED_TRACE(version);
        userFiles.write("Layouts/Layout.xml",
            std::string("<ardenix-ui><layout version='") + version + "'/>" + palette(50, 50, bar("Tools"))
                + "</ardenix-ui>");
        start({});
        EXPECT_EQ(outline(), merged ? "palette(Tools) palette([*New])" : "palette(Tools)");
        EXPECT_EQ(paletteNodeOf("Tools").getAttributes()["width"], merged ? "444" : "200");
    }
}

// A title looked up in the string table is saved as the reference it was looked up by, or not at all where the special
// title gave it, so that the next start shows it in the language of the day; a title that the user typed stays.
TEST_F(LayoutFileTest, ATitleFromTheStringTableFollowsTheLanguageThroughASave)
{
    host.addStrings("Drawers", {{"Inks", "Inks and washes"}, {"Wet", "Wet media"}});
    start(palette(100, 100, group(panel("Color")), R"(enhanced="true" special-title="Drawers|Inks")")
        + palette(400, 100, group(panel("Mixer")), R"(enhanced="true" palette-title="Drawers|Wet")")
        + palette(700, 100, group(panel("Sets")), R"(enhanced="true" special-title="Drawers|Inks")"));
    EXPECT_EQ(paletteOf("Color").getTitle(), L"Inks and washes");
    paletteOf("Sets").notifyPaletteTitleChanged(L"My sets");

    const std::string saved = restartAndReadLayout();
    EXPECT_THAT(saved, ::testing::HasSubstr(R"(palette-title="")"));
    EXPECT_THAT(saved, ::testing::HasSubstr(R"(palette-title="Drawers|Wet")"));
    EXPECT_THAT(saved, ::testing::HasSubstr(R"(palette-title="My sets")"));

    // Another language at the next start, from what was saved.
    host.addStrings("Drawers", {{"Inks", "Encres"}, {"Wet", "Humide"}});
    factory().shutdown();
    restart();
    EXPECT_EQ(paletteOf("Color").getTitle(), L"Encres");
    EXPECT_EQ(paletteOf("Mixer").getTitle(), L"Humide");
    EXPECT_EQ(paletteOf("Sets").getTitle(), L"My sets");
}

TEST_F(LayoutFileTest, PalettesWithoutAPlaceFillColumnsFromTheRight)
{
    host.setMainWindowRect({0, 22, 1000, 700});
    start({});
    for (const Utility::Point expected : {Utility::Point{796, 36}, {796, 350}, {592, 36}})
        EXPECT_EQ(layouts().getPaletteDefaultPosition(200, 300), expected);

    // Beside its left edge the columns go on from the main window's right edge leftwards, not all at one place.
    host.setMainWindowRect({1000, 22, 1000, 700});
    start({});
    for (const Utility::Point expected : {Utility::Point{1796, 36}, {1796, 350}, {1592, 36}, {1592, 350}, {1388, 36}})
        EXPECT_EQ(layouts().getPaletteDefaultPosition(200, 300), expected);
    host.setMainWindowRect({0, 22, 1000, 700});

    start(R"(<palette width="200" height="300">)" + group(panel("Color")) + "</palette>"
        + palette(0, 0, group(panel("Mixer"))));
    EXPECT_EQ(paletteOf("Color").getObjectRect().x, 796);
    EXPECT_EQ(paletteOf("Mixer").getObjectRect().x, 0);

    start("<palette>" + group(panel("Color")) + "</palette>");
    EXPECT_EQ(paletteOf("Color").getObjectRect().x, 796) << "without a size, that of its panel counts";
}

TEST_F(LayoutFileTest, ACollapsedContainerAndALoadedWindowAreRemembered)
{
    auto& shown = host.addSource("shown", true);
    writePanel("Color",
        R"(<container visible="data-source:shown;" collapse="extras-size" height="value:50;minimum:50;maximum:50;"/>)");
    writeUI("Framework/Wheel.xml", R"(<palette id="wheel"/>)");
    start(palette(50, 50, group(panel("Color")))
        + R"(<load tag="Wheel" path="Wheel.xml" bounds="x:1;y:2;width:80;height:90"/>)");
    const auto wheel = [] { return layouts().getExternalObjectByGuid("Wheel")->getFrameworkObject(); };
    const int height = paletteOf("Color").getObjectRect().height;

    shown = false;
    EXPECT_EQ(paletteOf("Color").getObjectRect().height, height - 50);
    wheel()->move(300, 400);

    EndUserExperience();
    shown = true;
    host.removeSource("extras-size");
    restart();
    EXPECT_FALSE(shown.getValue());
    EXPECT_EQ(wheel()->getObjectRect(), Utility::Rect(300, 400, 80, 90));
    shown = true;
    EXPECT_EQ(paletteOf("Color").getObjectRect().height, height);
}

// The host keeps the container's source from one run to the next, so that it is built hidden at the start: the panel
// comes back as short as it was left, whether its file gives it a least height that counts the container or none.
class AContainerKeptHiddenTest : public WorkspaceTest, public ::testing::WithParamInterface<const char*> {
public:
    using WorkspaceTest::kPanelSize;

protected:
    /// The source that shows the container.
    DataBinding::DataSource<bool>& startWithTheContainerShown()
    {
        auto& shown = host.addSource("shown", true);
        writePanel("Color",
            R"(<container visible="data-source:shown;" collapse="extras-size" height="value:50;minimum:50;maximum:50;"/>)",
            GetParam());
        start(palette(50, 50, group(panel("Color"))));
        return shown;
    }
};

TEST_P(AContainerKeptHiddenTest, ComesBackWithoutItsHeightAfterARestart)
{
    auto& shown = startWithTheContainerShown();
    const int height = paletteOf("Color").getObjectRect().height;
    shown = false;
    ASSERT_EQ(paletteOf("Color").getObjectRect().height, height - 50);

    restartAndReadLayout();
    EXPECT_EQ(paletteOf("Color").getObjectRect().height, height - 50);
    shown = true;
    EXPECT_EQ(paletteOf("Color").getObjectRect().height, height);
}

// Hidden by the host while the framework was ended, the container is shown again by the layout that remembers it so.
TEST_P(AContainerKeptHiddenTest, ComesBackWithItsHeightWhereTheLayoutShowsIt)
{
    auto& shown = startWithTheContainerShown();
    const int height = paletteOf("Color").getObjectRect().height;

    EndUserExperience();
    shown = false;
    restart();
    EXPECT_TRUE(shown.getValue());
    EXPECT_EQ(paletteOf("Color").getObjectRect().height, height);
    shown = false;
    EXPECT_EQ(paletteOf("Color").getObjectRect().height, height - 50);
}

INSTANTIATE_TEST_SUITE_P(PanelSizes, AContainerKeptHiddenTest,
    ::testing::Values(
        R"( width="value:200;minimum:100;" height="value:120;minimum:120;")", AContainerKeptHiddenTest::kPanelSize));

TEST_F(LayoutFileTest, AnEndedFrameworkNoLongerHearsTheHost)
{
    auto& docked = host.addSource("vertical-dock-panel-visible-datasource", true);
    auto& options = host.addSource("options", true);
    start(dock("right", group(panel("Layers"))) + dock("top", bar("Options", R"(external-visible="options")")));

    EndUserExperience();
    takeNotices();
    docked = false;
    options = false;
    EXPECT_TRUE(takeNotices().empty());

    options = true;
    docked = true;
    restart();
    EXPECT_EQ(outline(), "right([*Layers]) top(Options)");
}

TEST_F(LayoutFileTest, EndingAfterAShutdownLeavesTheUsersLayoutAlone)
{
    start(palette(50, 50, group(panel("Color"))));
    const std::string marked = restartAndReadLayout() + "<!-- not written again -->";
    userFiles.write("Layouts/Layout.xml", marked);

    factory().shutdown();
    EndUserExperience();
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml"), marked);

    restart();
    EXPECT_EQ(outline(), "palette([*Color])");
}

TEST_F(LayoutFileTest, WhatTheFileKeepsForOthersIsWrittenBack)
{
    writeUI("Framework/Pop.xml", R"(<palette width="80" height="80" style="auto-hide:true;"/>)");
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");
    writeUI("Framework/Palettes/Custom/panel.xml", R"(<panel width="200" height="80"/>)");
    host.addSource("switch", true);
    start(palette(100, 100,
              bar("Tools", R"(external-visible="switch" external-visible-value="true" orientation="horizontal")"),
              R"(compulsory="true")")
        + palette(400, 100, bar("Options", R"(external-visible-value="true" orientation="horizontal")"))
        + palette(700, 100, group(panel("Color") + R"(<custom-panel id="3"/>)"), R"(dynamic-content="true")")
        + R"(<load tag="Pop" path="Pop.xml" bounds="x:5;y:6;width:80;height:80"/>)"
        + R"(<load tag="Wheel" path="Wheel.xml" bounds="x:5;y:100;width:80;height:80"/>)");

    const std::string saved = restartAndReadLayout();
    EXPECT_THAT(saved, HasSubstr(R"(compulsory="true")"));
    EXPECT_THAT(saved, HasSubstr(R"(external-visible="switch" external-visible-value="true")"));
    EXPECT_THAT(saved, HasSubstr(R"(path="Options.xml" tag="Options" visible="true" />)"));
    // A window that hides itself is closed at the next start; its contents show only what it brings itself.
    EXPECT_THAT(saved, HasSubstr(R"(path="Pop.xml" tag="Pop" visible="false")"));
    EXPECT_THAT(saved, HasSubstr(R"(path="Wheel.xml" tag="Wheel" visible="true")"));
    EXPECT_THAT(saved, HasSubstr(R"(path="Color.xml" tag="Color" visible="false")"));
    EXPECT_THAT(saved, HasSubstr(R"(id="3" visible="false")"));
    EXPECT_THAT(saved, Not(HasSubstr(R"(tab-group collapsed="false" visible="true")")));
}

} // namespace Tavon::Ardenix::Testing
