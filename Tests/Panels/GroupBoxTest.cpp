/*
 * Builds group boxes and dividers from short UI descriptions and checks their sizes, their drawing
 * and how the boxes behave when docked, dragged or hidden. Host colours, defaults and data sources
 * are set first, then the layout is loaded, and the checks read rectangles from the framework
 * objects and pixels from their views. Points given with a framework object count down from its
 * top, while points given with a platform view or the screen count up from the bottom, so several
 * expected values convert between the two.
 */
#include "Platform/Views/Screen.h"
#include "Tests/Panels/PanelsTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Containers/Cocoa_GroupBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Containers/TADivider.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::DockStyle;
using Utility::Rect;

// Moves the grip of a docked box from its left edge to its top.
constexpr char kVertical[] = R"(orientation="vertical")";

class GroupBoxTest : public PanelsTest {
protected:
    // The cast is to a reference, so an id that names another kind of object throws std::bad_cast
    // and fails the test at once.
    static Framework::GroupBox& box(const std::string& id) { return dynamic_cast<Framework::GroupBox&>(object(id)); }
};

TEST_F(GroupBoxTest, OnlyADockedBoxHasAGripAndItsControlsStayClearOfIt)
{
    // Both ends of the grip's colour range get the same red, so a sampled grip pixel can be
    // compared exactly with 0xFF0000.
    for (const auto trait :
        {Utility::Trait::GrabbersInsideDockedGroupBoxStartColor, Utility::Trait::GrabbersInsideDockedGroupBoxEndColor})
        host.setTraitColor(trait, {255, 0, 0});
    for (const char* tag : {"Top", "Left", "Free"})
        writeBar(
            tag, {}, R"(width="100" height="60" x-padding="5" y-padding="2")" + color("background-color", 0xFF0000FF));
    start(dock("top", bar("Top")) + dock("left", bar("Left", kVertical)) + palette(400, 400, bar("Free")));

    // The grip takes 13 from one dimension only: the width of a horizontal box, 100 - 13 = 87, or
    // the height of a vertical one, 60 - 13 = 47. Padding shifts the origin along that same
    // direction and does not shrink the size, so the y-padding of 2 shows only in the vertical
    // box.
    EXPECT_EQ(box("Top").getClientRect(), Rect(13 + 5, 0, 87, 60));
    EXPECT_EQ(box("Left").getClientRect(), Rect(0, 13 + 2, 100, 47));
    EXPECT_EQ(box("Free").getClientRect(), Rect(5, 0, 100, 60));

    // The two colours are those expected near the left edge and near the top: red where the grip
    // lies, the blue background elsewhere. The floating box is blue at both.
    for (const auto& [tag, left, top] :
        {std::tuple{"Top", 0xFF0000U, 0xFFU}, {"Left", 0xFFU, 0xFF0000U}, {"Free", 0xFFU, 0xFFU}}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(colorAt({box(tag), {6, 30}}), left);
        EXPECT_EQ(colorAt({box(tag), {50, 6}}), top);

        // The press is near the left edge for each box, so it arms a drag only where red was
        // expected there, in the horizontal docked box. The vertical box has its grip along the
        // top and must ignore it.
        user.press({box(tag), {6, 30}});
        EXPECT_EQ(viewOf<TAGroupBoxView>(box(tag)).isDragArmed(), left == 0xFF0000U);
        user.release();
    }

    EXPECT_TRUE(box("Top").isValidDockPosition(DockStyle::Bottom));
    // Docking positions can be combined. One that includes a side edge is refused by the
    // horizontal box, though it also names the top, and the like is accepted by the vertical box
    // below.
    EXPECT_FALSE(box("Top").isValidDockPosition(DockStyle::Top | DockStyle::Left));
    EXPECT_TRUE(box("Left").isValidDockPosition(DockStyle::Top | DockStyle::Right));
}

TEST_F(GroupBoxTest, ABarDraggedByItsGripShowsItselfFaded)
{
    for (const auto trait :
        {Utility::Trait::GrabbersInsideDockedGroupBoxStartColor, Utility::Trait::GrabbersInsideDockedGroupBoxEndColor})
        host.setTraitColor(trait, {255, 0, 0});
    writeBar("Left", {}, R"(width="100" height="60")" + color("background-color", 0xFF0000FF));
    start(dock("left", bar("Left", kVertical)));
    const auto& view = viewOf<TAGroupBoxView>(box("Left"));
    // Copied before the drag, because the floating picture is later found by having this same
    // size.
    const Platform::Size size = view.bounds().size;
    // The grip is the strip along the top.
    ASSERT_EQ(colorAt({box("Left"), {50, 6}}), 0xFF0000U);
    ASSERT_EQ(colorAt({box("Left"), {50, 40}}), 0xFFU);

    user.press({box("Left"), {50, 6}});
    user.dragTo(Spot(box("Left"), {50, 6}).movedBy(0, -20));
    user.dragTo(Spot(Platform::Point(1300, 500)));
    Platform::View& image = floatingViewOfSize(size);
    // The picture is a platform view, so the offsets are taken from its height: in one 60 high, 6
    // below the top is y = 54. Grip and background both appear at an alpha of 0.7.
    EXPECT_TRUE(isNear(user.pixel(Spot(image, {50, size.height - 6})), Platform::Color::fromRGB(1, 0, 0, 0.7)));
    EXPECT_TRUE(isNear(user.pixel(Spot(image, {50, size.height - 40})), Platform::Color::fromRGB(0, 0, 1, 0.7)));
    // Escape comes before the release, so letting go of the button drops nothing and the bar stays
    // on screen.
    user.pressKey(Platform::KeyCharacter::Escape);
    user.release();
    EXPECT_TRUE(isOnScreen("Left"));
}

TEST_F(GroupBoxTest, ABarIsHiddenWithItsLastBoxAndShownWithTheFirst)
{
    start(palette(100, 100, bar("A") + bar("B")));
    box("A").hide();
    EXPECT_TRUE(isOnScreen("B"));
    box("B").hide();
    EXPECT_FALSE(isOnScreen("B"));
    // By now both boxes are hidden, so showing A must also bring back what holds it, or it would
    // not be on screen.
    box("A").show();
    EXPECT_TRUE(isOnScreen("A"));
}

TEST_F(GroupBoxTest, ABoxDroppedInTheOpenIsPlacedFromTheTopOfTheVisibleFrame)
{
    // The visible frame ends at 60 + 990 = 1050, 30 short of the screen's top, so a place measured
    // from the wrong one of the two would be off by 30.
    const auto screens = Platform::Screen::replaceScreens({Platform::Screen{{0, 0, 1920, 1080}, {0, 60, 1920, 990}}});
    start(dock("top", bar("A") + bar("B")));

    viewOf<TAGroupBoxView>(box("B")).dockObjectsAtPoint({300, 550});
    EXPECT_EQ(outline(), "top(A) palette(B)");
    // The palette's frame begins 4 to the left of its content, and 14 above it.
    EXPECT_EQ(paletteOf("B").getObjectRect().x, 300 - 4);
    // This comes to 456, counted down from the top of the visible frame, while the drop point's
    // 550 counts up from the bottom of the screen.
    EXPECT_EQ(paletteOf("B").getObjectRect().y, 1050 - 550 - 30 - 14);

    // On the top row of the screen, above the visible frame, it hangs from the top of that frame.
    viewOf<TAGroupBoxView>(box("A")).dockObjectsAtPoint({700, 1079});
    EXPECT_EQ(outline(), "palette(B) palette(A)");
    EXPECT_EQ(paletteOf("A").getObjectRect().x, 700 - 4);
    // The sum used for B would give 1050 - 1079 - 30 - 14 = -73 here, so the result is held at 0.
    EXPECT_EQ(paletteOf("A").getObjectRect().y, 0);
}

TEST_F(GroupBoxTest, TheApplicationsRadiusAndAMissingBorderOverruleTheElement)
{
    host.setDefault("corner-radius", "4");
    auto& stroke = host.addSource("stroke", 3.0f);
    auto& ui = load(R"(<groupbox id="plain" width="50" height="50" corner-radius="9" border="false"
        stroke-width="data-source:stroke;"/><groupbox id="titled" width="50" height="50" caption="Title"/>)");

    EXPECT_EQ(ui.get<Framework::GroupBox>("plain").getCornerRadius(), 4.0f);
    // Turning the border off writes through to the bound source: its 3 becomes 0, and whatever
    // else reads that source sees 0 too.
    EXPECT_EQ(stroke.getValue(), 0.0f);
    EXPECT_EQ(ui["plain"].getClientRect(), Rect(0, 0, 50, 50));
    EXPECT_GT(ui["titled"].getClientRect().y, 10);
}

using DividerTest = PanelsTest;

TEST_F(DividerTest, IsThinAcrossItsOrientationAndTakesItsLengthOnlyWithOne)
{
    // Without a recognised orientation the length is ignored and 27 by 4 remains. Values are
    // case-sensitive, so "Vertical" counts as none. An explicit height replaces the thickness of
    // 4.
    const struct {
        const char* attributes;
        Utility::Size size;
    } cases[] = {
        {"", {27, 4}},
        {R"(orientation="horizontal" length="90")", {90, 4}},
        {R"(orientation="vertical" length="90")", {4, 90}},
        {R"(orientation="Vertical" length="90")", {27, 4}},
        {R"(height="maximum:20;value:9;")", {27, 9}},
    };
    for (const auto& [attributes, size] : cases) {
        auto& ui = load(std::string(R"(<divider id="d" )") + attributes + "/>");
        EXPECT_EQ(ui["d"].asObject()->getActualSize(), size) << attributes;
    }
}

// Only a stroke wider than a thousandth shows the divider; the alpha byte of its colour does not count.
TEST_F(DividerTest, AStrokeOfAThousandthOrLessHidesIt)
{
    auto& ui = load(R"(<divider id="thousandth" stroke-width="0.001"/>)"
                    R"(<divider id="more" stroke-width="0.002" line-color="9081505"/>)");
    EXPECT_TRUE(ui.view<TADivider>("thousandth").isHidden());
    EXPECT_EQ(ui.view<TADivider>("thousandth").look().strokeWidth, 0);
    const TADivider& shown = ui.view<TADivider>("more");
    EXPECT_FALSE(shown.isHidden());
    EXPECT_EQ(shown.look().strokeWidth, 0.002f);
    // 9081505 is 0x8A92A1, that is 138, 146 and 161 with a zero top byte, yet the colour expected
    // is opaque.
    EXPECT_EQ(shown.look().lineColor, Platform::Color::fromRGB(138 / 255.0, 146 / 255.0, 161 / 255.0));
}

TEST_F(DividerTest, DrawsEachStyleAndNothingWithoutAStroke)
{
    // This ends the element, so each divider's own attributes have to be put before it.
    const std::string common = R"( width="100" height="value:20;maximum:20;")" + color("line-color", 0xFF)
        + color("grip-color", 0xFF00) + "/>";
    writePanel("A",
        R"(<divider id="line" stroke-width="4")" + common + R"(<divider id="none")" + common
            + R"(<divider id="bracket" stroke-width="2" style="connector")" + common
            + R"(<divider id="dots" stroke-width="6" style="gripper")" + common,
        R"(width="200" height="120" flow="top-to-bottom")");
    // A background of 0 makes each point where nothing is drawn read as 0.
    start(palette(100, 100, group(panel("A"), color("background", 0))));

    const struct {
        const char* id;
        Platform::Point point;
        unsigned int color;
    } cases[] = {{"line", {50, 2}, 0xFF}, {"line", {50, 10}, 0}, {"none", {50, 0.5}, 0}, {"bracket", {50, 5}, 0xFF},
        {"bracket", {99, 10}, 0xFF}, {"bracket", {2, 10}, 0}, {"dots", {35, 3}, 0xFF00}, {"dots", {71, 3}, 0xFF00},
        {"dots", {53, 3}, 0}};
    for (const auto& [id, point, color] : cases)
        EXPECT_EQ(colorAt({object(id), point}), color) << id << " at " << point.x;
}

TEST_F(DividerTest, AVerticalOneDrawsDownItsLeftEdgeAndAThinGripperHasSmallerDots)
{
    // The width is given as both value and maximum, as in "value:20;maximum:20;", so that the flow
    // cannot stretch the divider and the sampled points stay where they are expected.
    const auto divider = [&](const std::string& id, const std::string& attributes, int width) {
        return R"(<divider id=")" + id + R"(" orientation="vertical" length="100" width="value:)"
            + std::to_string(width) + ";maximum:" + std::to_string(width) + ";\" " + attributes
            + color("line-color", 0xFF) + color("grip-color", 0xFF00) + "/>";
    };
    writePanel("A",
        divider("line", R"(stroke-width="4")", 20) + divider("dots", R"(stroke-width="6" style="gripper")", 20)
            + divider("thin", R"(stroke-width="6" style="gripper")", 4),
        R"(width="200" height="120" flow="left-to-right")");
    start(palette(100, 100, group(panel("A"), color("background", 0))));

    // The line runs 2 in from the left, with round ends; the dots, 6 apart, lie against the left edge, and 3 wide
    // in a divider 4 wide.
    const struct {
        const char* id;
        Platform::Point point;
        unsigned int color;
    } cases[] = {{"line", {2, 50}, 0xFF}, {"line", {10, 50}, 0}, {"line", {2, 99.5}, 0}, {"dots", {3, 35}, 0xFF00},
        {"dots", {3, 47}, 0xFF00}, {"dots", {3, 53}, 0}, {"dots", {10, 35}, 0}, {"thin", {0.5, 33.5}, 0xFF00},
        {"thin", {2.5, 33.5}, 0}, {"thin", {0.5, 40}, 0}};
    for (const auto& [id, point, color] : cases)
        EXPECT_EQ(colorAt({object(id), point}), color) << id << " at " << point.x << ", " << point.y;
}

} // namespace
} // namespace Tavon::Ardenix::Testing
