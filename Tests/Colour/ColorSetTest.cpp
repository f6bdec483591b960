#include "Tests/Colour/ColorTest.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <memory>

namespace Tavon::Ardenix::Testing {

using Platform::Color;

class ColorSetTest : public ColorTest {
protected:
    DataBinding::TypedDataSource<unsigned int>& current = host.addSource<unsigned int>("current-color-rgb", 0x00808080);

    /// In a flowing container, which lays the set out before the set makes its swatches.
    Framework::ColorSet& showSet(const std::string& attributes, int width, int height)
    {
        return show("<container flow='equal-vertical' width=" + fixed(width) + " height=" + fixed(height)
            + R"(><colorset id="set" )" + attributes + "/></container>")
            .get<Framework::ColorSet>("set");
    }

    Color shown(Framework::ColorSet& set, std::size_t index) { return user.pixel(Spot(*set.swatches().at(index))); }
    Color converted(unsigned int hsl) { return colorWithPixel(host.convertPixel(hsl)); }
};

TEST_F(ColorSetTest, ShowsHuesBetweenBlackAndWhiteAndWritesTheColourClicked)
{
    journal.follow("rgb", current);
    auto& set = showSet(R"(rows="2" columns="8")", 200, 40);
    ASSERT_EQ(set.swatches().size(), 16U);

    EXPECT_EQ(shown(set, 0), Color::blackColor());
    EXPECT_EQ(shown(set, 1), Color::whiteColor());
    // Hue bytes 0, 214, 172 ...: each column steps back round the circle.
    EXPECT_EQ(shown(set, 2), converted(0x00FF8000));
    EXPECT_EQ(shown(set, 3), converted(0xD6FF8000));
    EXPECT_EQ(shown(set, 8), colorWithPixel(0xAAAAAA));
    EXPECT_EQ(shown(set, 9), colorWithPixel(0x444444));
    EXPECT_EQ(shown(set, 10), converted(0x00FFC800));
    // The dark grey would melt into a dark panel without its edge.
    EXPECT_EQ(user.pixel(Spot(*set.swatches()[9], {0.5, 0.5})), Color::blackColor());

    user.click(Spot(*set.swatches()[3]));
    user.click(Spot(*set.swatches()[3]));
    const std::string line = "rgb " + [&] {
        std::ostringstream hex;
        hex.imbue(std::locale::classic());
        hex << std::hex << std::uppercase << host.convertPixel(0xD6FF8000);
        return hex.str();
    }();
    EXPECT_EQ(journal.take(), (Lines{line, line}));
}

TEST_F(ColorSetTest, ColumnsThatComeBackWhenItWidensAreColouredAgain)
{
    auto& set = show(R"(<colorset id="set" rows="1" columns="8" min-swatch-width="25" width="200" height="20"/>)")
                    .get<Framework::ColorSet>("set");
    set.moveAndSize(0, 0, 100, 20);
    user.settle();
    EXPECT_FALSE(set.swatches()[5]->isVisible());
    EXPECT_TRUE(set.swatches()[3]->isVisible());
    // Four columns: the hue step is spread over the two that show.
    EXPECT_EQ(shown(set, 3), converted(0x81FF8000));

    set.moveAndSize(0, 0, 200, 20);
    user.settle();
    EXPECT_TRUE(set.swatches()[7]->isVisible());
    EXPECT_TRUE(set.swatches()[7]->isEnabled());
    EXPECT_EQ(shown(set, 7), converted(0x2EFF8000));
}

TEST_F(ColorSetTest, SwatchesSitInsideTheSpacingOfTheirCellsAndANarrowSetSkipsTheRestOfEachRow)
{
    using Utility::Rect;
    auto& ui = show(R"(<colorset id="loose" rows="2" columns="8" spacing="x:4;" width="200" height="40"/>
        <colorset id="set" rows="2" columns="8" spacing="x:4;y:2;" width="200" height="40"/>)");
    // A spacing that gives no y gives none at all.
    EXPECT_EQ(ui["loose"].getControlSpacingX(), 0);

    auto& set = ui.get<Framework::ColorSet>("set");
    set.moveAndSize(10, 20, 200, 40);
    EXPECT_EQ(set.swatches()[0]->getObjectRect(), Rect(12, 21, 21, 18));
    EXPECT_EQ(set.swatches()[9]->getObjectRect(), Rect(37, 41, 21, 18));

    // Room for four of the 25 wide: the second row still begins at the ninth swatch.
    set.moveAndSize(0, 0, 100, 40);
    EXPECT_EQ(set.swatches()[8]->getObjectRect(), Rect(2, 21, 21, 18));
    EXPECT_TRUE(set.swatches()[11]->isVisible());
    EXPECT_FALSE(set.swatches()[12]->isVisible());

    // Room for one: black, white and the first hue stay.
    set.moveAndSize(0, 0, 40, 40);
    EXPECT_TRUE(set.swatches()[2]->isVisible());
    EXPECT_FALSE(set.swatches()[3]->isVisible());
}

TEST_F(ColorSetTest, NoMinimumSwatchWidthStillGivesColumnsFromTheScreen)
{
    host.setMainWindowRect({0, 0, 1920, 1080});
    auto& set = showSet(R"(rows="1" columns="0" min-swatch-width="0")", 152, 10);
    EXPECT_EQ(set.swatches().size(), 1920U / 25);
    EXPECT_EQ(shown(set, 0), Color::blackColor());
}

TEST_F(ColorSetTest, SwatchesCountAmongTheObjectsThatALoadBuilds)
{
    // Two sets of 10,000 swatches in a 100-byte file: the first leaves the second no room for its grid in what one
    // load builds, so the second shows one row, and the file is still built.
    const std::string path = writeUI("Sets.xml",
        R"(<container><colorset rows="100" columns="100"/><colorset rows="100" columns="100"/></container>)");
    const std::unique_ptr<Framework::IFrameworkObject> built(factory().load(TVXStringUTF8(path)));
    EXPECT_NE(built, nullptr);
    EXPECT_TRUE(logged("<colorset> is not given its 100 columns and 100 rows, which make 10000 swatches: one load "
                       "builds at most 20000 objects"));
}

/// Where each object below `object` stands, in the order of the tree: "x,y,width,height", "?" for an unset length, and
/// "-" alone for an object that is hidden.
std::string framesBelow(Framework::IFrameworkObject& object)
{
    const auto length = [](int pixels) {
        return pixels == Utility::kNotSet ? std::string("?") : std::to_string(pixels);
    };
    std::string frames;
    for (Framework::IFrameworkObject* child : object.getChildren()) {
        const Utility::Rect rect = child->getObjectRect();
        frames += frames.empty() ? "" : " ";
        frames += child->isVisible()
            ? length(rect.x) + "," + length(rect.y) + "," + length(rect.width) + "," + length(rect.height)
            : "-";
        if (const std::string inside = framesBelow(*child); !inside.empty())
            frames += " (" + inside + ")";
    }
    return frames;
}

TEST_F(ColorSetTest, SwatchesAndTheirNeighboursStandWhereTheirFlowsPutThemAsTheyAreShownHiddenAndResized)
{
    auto& snap = host.addSource("snap", false);
    auto& ui = show(R"(<container id="all" width="400" height="300">
        <container id="column" flow="top-to-bottom" spacing="x:2;y:2;" width="300" height="260">
            <button caption="A" width="60" height="20"/>
            <button caption="B" width="60" height="20" visible="data-source:!snap"/>
            <colorset rows="2" columns="8" width="120" height="30"/>
            <container flow="equal-horizontal" width="280" height="30">
                <button caption="C"/>
                <color-indicator/>
                <button caption="D" visible="data-source:snap"/>
            </container>
            <color-swatch-strip width="200" height="20"/>
        </container>
        <colorset rows="1" columns="6" x="10" y="270" width="300" height="20"/></container>)");
    std::vector<std::string> frames{framesBelow(ui["all"])};

    snap = true;
    user.settle();
    frames.push_back(framesBelow(ui["all"]));

    ui["column"].moveAndSize(0, 0, 200, 200);
    ui["all"].flow();
    user.settle();
    frames.push_back(framesBelow(ui["all"]));

    // The column, with two buttons, a set of 8 columns that has room for 4, a row of a button, an indicator and a
    // button that the source shows, and a swatch strip; then a set of its own beside it.
    const std::vector<std::string> expected{
        "0,0,300,260 (120,0,60,20 120,22,60,20 90,44,120,30 90,44,25,15 115,44,25,15 140,44,25,15 165,44,25,15 - - - - "
        "90,59,25,15 115,59,25,15 140,59,25,15 165,59,25,15 - - - - 10,76,280,30 (0,15,140,? 140,0,140,30 -) "
        "50,108,200,20) 10,270,300,20 10,270,50,20 60,270,50,20 110,270,50,20 160,270,50,20 210,270,50,20 "
        "260,270,50,20",
        "0,0,300,260 (120,0,60,20 - 90,22,120,30 90,22,25,15 115,22,25,15 140,22,25,15 165,22,25,15 - - - - "
        "90,37,25,15 115,37,25,15 140,37,25,15 165,37,25,15 - - - - 10,54,280,30 (0,15,93,? 93,0,93,30 186,15,93,?) "
        "50,86,200,20) 10,270,300,20 10,270,50,20 60,270,50,20 110,270,50,20 160,270,50,20 210,270,50,20 "
        "260,270,50,20",
        "0,0,200,200 (70,0,60,20 - 40,22,120,30 40,22,25,15 65,22,25,15 90,22,25,15 115,22,25,15 - - - - 40,37,25,15 "
        "65,37,25,15 90,37,25,15 115,37,25,15 - - - - -40,54,280,30 (0,15,93,? 93,0,93,30 186,15,93,?) 0,86,200,20) "
        "10,270,300,20 10,270,50,20 60,270,50,20 110,270,50,20 160,270,50,20 210,270,50,20 260,270,50,20"};
    EXPECT_EQ(frames, expected);
}

} // namespace Tavon::Ardenix::Testing
