// The values of a layout that it cannot hold, and its versions: told, taken as absent, kept aside before a save.
#include "Tests/Support/WorkspaceTest.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

using LayoutFileTest = WorkspaceTest;

// Every number of the layout that the reader takes itself, against what it cannot be: each is told in the one line, and
// is taken as the file had not given it; what it may be is taken without a word.
TEST_F(LayoutFileTest, EveryNumberThatTheLayoutCannotHoldIsToldAndTakenAsAbsent)
{
    auto& iconSize = host.addSource("custom-palette-icon-size", 32);
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");
    // Each case supplies attribute text for four elements of one layout, and a faulty row spoils
    // one of them, so the remark can be traced to a single value.
    struct Case {
        std::string layout, dock, customPanel, load;
        /// The remark, or empty when the values are taken.
        std::string told;
        // The number expected in the source after the start. 32 is what the loop puts there
        // beforehand, so it stands for a size that was absent or refused.
        int iconSize = 32;
    };
    // The first row is valid throughout, with a custom panel id of 0 as the lowest, and must give
    // no remark. Among the versions, "13.0.0" has too few parts, while "13.-1.0.0" has four but
    // one is negative.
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
        // The source outlives the start, so without this the 48 of the first case would still be
        // there in the next.
        iconSize = 32;
        userFiles.write("Layouts/Layout.xml",
            "<ardenix-ui><layout " + one.layout + "/>" + dock("left", group(panel("Layers")), one.dock)
                + palette(50, 50, group("<custom-panel " + one.customPanel + R"( caption="Mine"/>)" + panel("Color")))
                + "<load path=\"Wheel.xml\" " + one.load + "/></ardenix-ui>");
        // The copy kept by an earlier case is removed, so that each case begins without one.
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml.refused"));
        start({});
        const std::vector<std::string> lines = takeLog();
        // A valid case must leave the log empty; a refused value must give exactly one line, whose
        // reason follows directly after the opening words.
        if (one.told.empty())
            EXPECT_THAT(lines, ::testing::IsEmpty());
        else
            EXPECT_THAT(
                lines, ::testing::ElementsAre(HasSubstr("Layout.xml\" is not taken as it stands: " + one.told)));
        EXPECT_EQ(iconSize.getValue(), one.iconSize);
        // A custom panel with a refused id is left out of the tree, while the ids 0 and 2 each
        // give one entry.
        EXPECT_EQ(layouts().tree().mCustomPalettes.size(), one.customPanel == R"(id="-5")" ? 0U : 1U);
    }
}

TEST_F(LayoutFileTest, ATruthValueThatIsNeitherIsToldAndTakenAsFalse)
{
    // Three elements get a value that is neither true nor false, among them the digit 2, which is
    // not read as true merely for not being zero.
    userFiles.write("Layouts/Layout.xml",
        layoutFile(palette(50, 50, group(panel("Color"), R"(folded="perhaps")"))
            + palette(300, 50, bar("Tools", R"(external-visible="tools-shown" external-visible-value="2")"))
            + palette(600, 50, group(panel("Layers")), R"(enhanced="maybe")")));
    start({});
    // A single element is matched against all the parts, so the three remarks must share one line
    // of the log.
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
    // The text has three things to report: a version above this one, an attribute of <layout> and
    // an element inside a group, both unknown. Color beside them is still shown.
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
    // The trailing comment serves as a marker: a save would drop it, so finding it again proves
    // that the file was not written.
    const std::string commented = restartAndReadLayout() + "<!-- the painter's own -->";
    userFiles.write("Layouts/Layout.xml", commented);
    EXPECT_EQ(restartAndReadLayout(), commented);
    // An explicit save is held to the same rule and leaves an unchanged layout alone.
    layouts().save();
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml"), commented);

    // The save that replaces it keeps what it cannot write back.
    paletteOf("Color").move(300, 400);
    // The move makes the layout differ from the file, so this time it is written and the comment
    // is lost from it, but not from the copy set aside.
    const std::string moved = restartAndReadLayout();
    EXPECT_THAT(moved, Not(HasSubstr("painter")));
    EXPECT_THAT(moved, HasSubstr("x: 300; y: 400;"));
    EXPECT_TRUE(logged(R"(Layout.xml" holds 1 comment, which this version does not keep, so it is kept as ")"));
    EXPECT_EQ(userFiles.read("Layouts/Layout.xml.refused"), commented);
}

TEST_F(LayoutFileTest, OnlyAnOldLayoutOfTheUsersGetsTheAdditions)
{
    // The additions hold a new width for a bar that the layouts already have, and a palette that
    // they lack, so both ways of merging can be seen.
    uiFiles.write(
        "LayoutAdditions.xml", layoutFile(bar("Tools", R"(width="444")") + palette(9, 9, group(panel("New")))));
    // The stock layout is not given the additions, even though they are there to be read.
    start(palette(50, 50, bar("Tools")));
    EXPECT_EQ(outline(), "palette(Tools)");

    for (const auto& [version, merged] : {std::pair{"12.1.9.9", true}, {"", true}, {"12.2.0.0", false}}) {
        SCOPED_TRACE(version);
        userFiles.write("Layouts/Layout.xml",
            std::string("<ardenix-ui><layout version='") + version + "'/>" + palette(50, 50, bar("Tools"))
                + "</ardenix-ui>");
        start({});
        EXPECT_EQ(outline(), merged ? "palette(Tools) palette([*New])" : "palette(Tools)");
        // Merging changes the width of the bar already there from 200 to 444 instead of adding a
        // second Tools, which the outline would show.
        EXPECT_EQ(paletteNodeOf("Tools").getAttributes()["width"], merged ? "444" : "200");
    }
}

} // namespace Tavon::Ardenix::Testing
