/*
 * Checks how objects work out their rectangles from size limits, captions, children, defaults and
 * anchors. Most cases are tables: each row builds fresh objects from attributes and compares the
 * resulting rectangle or size with worked numbers. Captioned and Strip replace the virtual methods
 * that the layout asks for caption size, defaults and limits, which keeps the expected numbers
 * independent of fonts. kNotSet stands for a coordinate that is not known, and the layout has to
 * carry it through instead of calculating with it.
 */
#include "Tests/Objects/ObjectTest.h"

namespace Tavon::Ardenix::Testing {
namespace {

/// A control whose caption needs 60 by 18 pixels.
struct Captioned : Object {
    using Object::Object;
    Size measureCaption() override { return {60, 18}; }
};

struct Strip : Object {
    using Object::Object;
    int getDefaultX() const override { return 3; }
    int getDefaultHeight() const override { return 22; }

    // Derives the maximum from the minimum, so an element with a minimum width of 10 can be at
    // most 20 wide.
    bool adjustSizeLimits(Size& minimum, Size& maximum) override
    {
        maximum.width = 2 * minimum.width;
        return true;
    }
};

AttributeMap styled(const char* style)
{
    return {{"caption", "Opacity"}, {"text-style", style}};
}

using GeometryTest = ObjectTest;

TEST_F(GeometryTest, ValidateRectCorrectsWhatIsOffered)
{
    // A corrected size is centred in the offered one: 120 cut to 100 moves x from 10 to 20, and 20
    // grown to 25 moves y from 0 to -2, the half being dropped. A square takes the shorter side,
    // then the limits. Captions 18 high are placed by style in a height of 40 from y 10: centred
    // at 10 + 22 / 2 = 21, or at the bottom at 10 + 22 = 32.
    const struct {
        AttributeMap attributes;
        Rect offered;
        Rect expected;
        // False in the rows where the width must grow past the offer, such as 40 to 50. A height
        // that grows, such as 20 to 25, still counts as fitting.
        bool fits = true;
    } cases[] = {
        {{{"width", "maximum:100;"}}, {10, 0, 120, 20}, {20, 0, 100, 20}},
        {{{"width", "minimum:50;"}}, {10, 0, 40, 20}, {5, 0, 50, 20}, false},
        {{{"height", "minimum:25;"}}, {10, 0, 40, 20}, {10, -2, 40, 25}},
        {{{"width", "maximum:9;"}, {"height", "minimum:25;"}}, {1, 2, kNotSet, kNotSet}, {1, 2, kNotSet, 25}},

        {{{"constrain-square", "true"}}, {0, 0, 40, 20}, {10, 0, 20, 20}},
        {{{"constrain-square", "true"}, {"height", "maximum:8;"}}, {0, 0, 40, 20}, {16, 6, 8, 8}},
        {{{"constrain-square", "true"}, {"width", "minimum:15;"}}, {0, 0, 10, 20}, {-2, 2, 15, 15}, false},
        {{{"constrain-square", "true"}, {"width", "minimum:10;"}}, {0, 0, 40, kNotSet}, {15, 0, 10, 10}},

        {styled("left"), {0, 10, 100, 40}, {0, 21, 100, 18}},
        {styled("top"), {0, 10, 100, 40}, {0, 10, 100, 18}},
        {styled("bottom;wrap"), {0, 10, 100, 40}, {0, 32, 100, 18}},
        {styled("bottom;ellipsis"), {0, 10, 100, 40}, {0, 10, 100, 18}},
        {styled("wrap"), {0, 10, 50, 40}, {0, 10, 50, 40}},
        {styled("wrap"), {0, 10, 50, 5}, {0, 10, 50, 18}},
        {styled("fit"), {0, 10, 50, 18}, {0, 10, 60, 18}, false},
        {styled("left"), {0, 10, kNotSet, kNotSet}, {0, 10, kNotSet, 18}},
        {{{"caption", "Opacity"}, {"height", "maximum:12;"}}, {0, 0, 100, 40}, {0, 14, 100, 12}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.attributes));
        Rect rect = each.offered;
        EXPECT_EQ(addRoot<Captioned>(each.attributes).validateRect(rect), each.fits);
        EXPECT_EQ(rect, each.expected);
    }
}

TEST_F(GeometryTest, ChildrenAddUpByFlowDirection)
{
    const struct {
        AttributeMap parent;
        const char* secondHeight;
        Size expected;
    } cases[] = {
        {{{"flow", "fill"}}, "", {44, 23}},
        {{{"flow", "left-to-right"}}, "5", {kNotSet, kNotSet}},
        {{{"flow", "equal-vertical"}}, "5", {30, 35}},
        {{{"flow", "equal-vertical"}}, "", {30, kNotSet}},
        {{{"flow", "equal-horizontal"}, {"flow-scale", "2"}}, "5", {43, 20}},
        {{{"flow", "equal-horizontal"}, {"flow-scale", "0"}}, "", {78, 20}},
    };
    // Taken by value because the table is const and the shared settings are inserted into the map.
    for (auto each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.parent));
        each.parent.insert({{"indent", "x:2;y:3;"}, {"spacing", "1"}});
        Object& parent = addRoot(each.parent);
        add(&parent, {{"width", "10"}, {"height", "20"}});
        add(&parent, {{"width", "30"}, {"height", each.secondHeight}, {"weight", "2"}});
        // Across an equal flow the largest child decides, without indent or spacing: width 30 when
        // vertical, height 20 when horizontal. A left-to-right flow yields no total at all, even
        // though both children have sizes.
        EXPECT_EQ(parent.getTotalSizeOfChildren(&Object::getActualSize), each.expected);
    }
}

TEST_F(GeometryTest, MinimumAndPreferredSizesGrowToWhatTheChildrenNeed)
{
    Object& parent = addRoot({{"flow", "fill"}, {"width", "value:90;minimum:40;"}, {"height", "minimum:5;"}});
    add(&parent, {{"width", "value:70;minimum:30;"}, {"height", "minimum:12;"}});
    add<Captioned>(&parent, styled("fit"));

    // The minimum takes the larger of parent and child per axis: 40 over 30, and 12 over 5. The
    // preferred size adds the children up, 70 + 60 and 12 + 18, and so exceeds the parent's own
    // 90.
    EXPECT_EQ(parent.getMinSize(), Size(40, 12));
    EXPECT_EQ(parent.getPreferredSize(), Size(130, 30));

    EXPECT_TRUE(parent.AutoFlow());
    EXPECT_EQ(parent.getActualSize(), Size(40, 12));
}

TEST_F(GeometryTest, AControlFillsInWhatItsElementLeavesOut)
{
    Strip& strip = addRoot<Strip>({{"y", "4"}, {"width", "value:50;minimum:10;"}});

    EXPECT_EQ(strip.getDefaultWidth(), 50);
    // The missing x and height come from the defaults 3 and 22. The width of 50 is cut to the
    // adjusted maximum, 2 * 10 = 20, without shifting x.
    EXPECT_EQ(strip.getObjectRect(), Rect(3, 4, 20, 22));
}

TEST_F(GeometryTest, AnchorsKeepTheirPadsFromTheParentsEdges)
{
    const struct {
        const char* anchor;
        Rect inSizedParent;
        Rect inUnsizedParent;
    } cases[] = {
        {"left;right", {5, 1, 88, 10}, {5, 1, 20, 10}},
        {"top;bottom", {1, 2, 20, 45}, {1, 2, 20, 10}},
        {"right;bottom", {73, 37, 20, 10}, {1, 1, 20, 10}},
        {"h-center", {40, 1, 20, 10}, {1, 1, 20, 10}},
        {"v-center", {1, 20, 20, 10}, {1, 1, 20, 10}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.anchor);
        Object& parent = addRoot();
        Object& child = add(&parent,
            {{"anchor", each.anchor}, {"x", "1"}, {"y", "1"}, {"width", "20"}, {"height", "10"}, {"pad-left", "5"},
                {"pad-right", "7"}, {"pad-top", "2"}, {"pad-bottom", "3"}});
        // With no parent size, just the left and top pads can apply; right, bottom and centre
        // anchors leave x and y at 1. In the 100 by 50 parent, opposite anchors stretch the child,
        // 100 - 5 - 7 = 88, and a right anchor gives 100 - 20 - 7 = 73. Centring ignores the pads.
        EXPECT_EQ(child.getObjectRect(), each.inUnsizedParent);

        parent.moveAndSize({0, 0, 100, 50});
        child.onParentSizeChanged();
        EXPECT_EQ(child.getObjectRect(), each.inSizedParent);

        // An anchor outranks an explicit move, so the child stays where it was.
        child.move(1, 1);
        EXPECT_EQ(child.getObjectRect(), each.inSizedParent);
    }
}

TEST_F(GeometryTest, ATopLevelObjectIsAnchoredInTheMainWindow)
{
    host.setMainWindowRect({50, 50, 600, 400});
    // The position is relative to the window: 600 - 20 and 400 - 10, without the window's own
    // offset of 50.
    EXPECT_EQ(addRoot({{"anchor", "right;bottom"}, {"width", "20"}, {"height", "10"}}).getObjectRect(),
        Rect(580, 390, 20, 10));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
