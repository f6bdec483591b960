// What a layout keeps through a save and a restart: titles, places, containers, and what it holds for others.
#include "Tests/Support/WorkspaceTest.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using ::testing::HasSubstr;
using ::testing::Not;

using LayoutFileTest = WorkspaceTest;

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
