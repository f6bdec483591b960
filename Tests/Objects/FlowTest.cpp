/*
 * Checks how a parent places its children for each flow direction, and when a flow runs at all. A
 * table of cases gives the attributes of parent and children with the rectangles expected after
 * one call of flow. The later tests use small object types that count flows, run code when placed
 * or ask for another flow, to show how often layout runs and in what order. Some of them change a
 * bound source and rely on that alone to set off the layout.
 */
#include "Tests/Objects/ObjectTest.h"

#include "Vantaframe/Public/ISupportsGridFlow.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"
#include "Vantaframe/Source/Objects/FlowsHeld.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Testing {
namespace {

// Takes the other attributes by value, so a shared map such as kGaps is not altered by the cases
// that build on it.
AttributeMap sized(const char* width, const char* height, AttributeMap others = {})
{
    others.insert({{"width", width}, {"height", height}});
    return others;
}

AttributeMap flowing(const char* flow, const char* width, const char* height, AttributeMap others = {})
{
    others.insert({"flow", flow});
    return sized(width, height, std::move(others));
}

// One layout to check. The expected rectangles are in the order of the children and include those
// that the flow passes over; succeeds is what flow must return, and is true unless a case says
// otherwise.
struct FlowCase {
    const char* name;
    AttributeMap parent;
    std::vector<AttributeMap> children;
    std::vector<Rect> expected;
    bool succeeds = true;
};

// Has no size of its own, so a flow is free to choose one or leaves it at kNotSet.
const AttributeMap kFlexible;
const AttributeMap kSquare = sized("10", "10");
// Equal limits leave a flow no choice of width.
const AttributeMap kFixedAt50{{"width", "minimum:50;maximum:50;"}};
// The indent lies between the parent's edge and its children, the spacing between one child and
// the next. Both differ by axis, so a mix-up of x and y would show.
const AttributeMap kGaps{{"indent", "x:5;y:3;"}, {"spacing", "x:4;y:2;"}};

// In the row with gaps, the children start at 5, 5 + 10 + 4 = 19 and 19 + 20 + 4 = 43. Across the
// row they are centred without the indent: (40 - 10) / 2 = 15, and (40 - 15) / 2 = 12.5 gives 12.
// From the right, the first starts at 100 - 5 - 10 = 85 and the next at 85 - 4 - 20 = 61. The
// shared maps above must stay above, since they are initialised in order and copied here.
const FlowCase kFlowCases[] = {
    {"no flow", sized("100", "40"), {kSquare}, {{0, 0, 10, 10}}},
    {"row", flowing("left-to-right", "100", "40", kGaps), {kSquare, sized("20", "10"), sized("30", "15")},
        {{5, 15, 10, 10}, {19, 15, 20, 10}, {43, 12, 30, 15}}},
    {"row from the right", flowing("right-to-left", "100", "40", kGaps), {kSquare, sized("20", "10")},
        {{85, 15, 10, 10}, {61, 15, 20, 10}}},
    {"column", flowing("top-to-bottom", "100", "40", kGaps), {kSquare, sized("20", "10")},
        {{45, 3, 10, 10}, {40, 15, 20, 10}}},
    {"row passes over anchored, hidden and unflowable children", flowing("left-to-right", "100", "40"),
        {sized("10", "10", {{"anchor", "right"}}), sized("10", "10", {{"visible", "false"}}),
            sized("10", "10", {{"flowable", "false"}, {"x", "7"}}), kSquare},
        {{90, 0, 10, 10}, {0, 0, 10, 10}, {7, 0, 10, 10}, {0, 15, 10, 10}}},
    {"row with an unsized child", flowing("left-to-right", "100", "40"), {kFlexible, kSquare},
        {{0, 20, kNotSet, kNotSet}, {0, 15, 10, 10}}},
    {"unsized column", flowing("top-to-bottom", "", ""), {kFlexible, kSquare},
        {{0, 0, kNotSet, kNotSet}, {-5, 0, 10, 10}}},
    {"unsized row from the right", flowing("right-to-left", "", ""), {kSquare}, {{-10, -5, 10, 10}}},

    // The radius is 50.5 less half the inset of 0.3 * 50.5.
    {"clockwise", flowing("clockwise", "101", "101"), {kSquare, kSquare, kSquare, kSquare},
        {{88, 45, 10, 10}, {45, 88, 10, 10}, {2, 45, 10, 10}, {45, 2, 10, 10}}},
    {"counter-clockwise from the top",
        flowing("counter-clockwise", "101", "101", {{"start-angle", "450"}, {"divisions", "4"}}), {kSquare, kFlexible},
        {{45, 2, 10, 10}, {7, 50, kNotSet, kNotSet}}},
    // Places are truncated, not rounded: 87.5 gives 87, and the last, a hair short of 45 across, 44.
    {"clockwise on an even circle", flowing("clockwise", "100", "100"), {kSquare, kSquare, kSquare, kSquare},
        {{87, 45, 10, 10}, {45, 87, 10, 10}, {2, 45, 10, 10}, {44, 2, 10, 10}}},

    {"equal row by weight", flowing("equal-horizontal", "104", "40", kGaps), {kFlexible, {{"weight", "2"}}},
        {{5, 3, 30, 37}, {39, 3, 60, 37}}},
    {"equal column", flowing("equal-vertical", "100", "45", kGaps), {kFlexible, {{"visible", "false"}}, kFlexible},
        {{5, 3, 90, 20}, {0, 0, kNotSet, kNotSet}, {5, 25, 90, 20}}},
    {"equal row with a fixed child", flowing("equal-horizontal", "200", "40"), {kFlexible, kFlexible, kFixedAt50},
        {{0, 0, 75, 40}, {75, 0, 75, 40}, {150, 0, 50, 40}}},
    {"a capped child's excess goes to the later ones", flowing("equal-horizontal", "180", "40"),
        {{{"width", "maximum:40;"}}, kFlexible, kFlexible}, {{0, 0, 40, 40}, {40, 0, 70, 40}, {110, 0, 70, 40}}},
    {"no free weight", flowing("equal-horizontal", "200", "40"),
        {{{"weight", "0"}}, {{"weight", "0"}, {"width", "minimum:8;"}}, kFixedAt50},
        {{0, 0, 0, 40}, {0, 0, 8, 40}, {8, 0, 50, 40}}},
    {"unsized equal row", flowing("equal-horizontal", "200", ""), {kFlexible, kFixedAt50},
        {{0, 0, 0, 0}, {0, 0, 50, 0}}},

    {"fill", flowing("fill", "100", "40", kGaps), {kFlexible, {{"height", "maximum:17;"}}},
        {{5, 3, 90, 37}, {5, 13, 90, 17}}},
    {"fill hands an unset width on", flowing("fill", "", "40", kGaps),
        {kSquare, sized("12", "", {{"caption", "Size"}})}, {{5, 3, 10, 37}, {5, 21, 12, 0}}},
    {"fill stops at a child that is too wide", flowing("fill", "40", "40"), {kFixedAt50, kSquare},
        {{-5, 0, 50, 40}, {0, 0, 10, 10}}, false},
    {"auto stops there too, but succeeds", flowing("auto", "40", "40"), {kFixedAt50, kSquare},
        {{-5, 0, 50, 40}, {0, 0, 10, 10}}},
};

// Replaces the layout altogether: it counts the calls and returns what the test has chosen, so a
// child's failure can be staged.
struct FlowCounter : Object {
    using Object::Object;

    bool flow() override
    {
        ++flowCount;
        return succeeds;
    }

    int flowCount = 0;
    bool succeeds = true;
};

/// Lays out its children as any object does, and counts how often.
struct CountedFlows : Object {
    using Object::Object;

    bool flow() override
    {
        ++flowCount;
        // Unlike FlowCounter, this really places the children, so anything their placing sets off
        // is counted too.
        return Object::flow();
    }

    int flowCount = 0;
};

/// Runs a test's own code whenever it is placed.
struct Placed : Object {
    using Object::moveAndSize;
    using Object::Object;

    void moveAndSize(int x, int y, int width, int height) override
    {
        // Goes first, so the test's code finds the object already in its new place. That code runs
        // at every placing once it is set, and may itself ask for another flow.
        Object::moveAndSize(x, y, width, height);
        if (placed)
            placed();
    }

    std::function<void()> placed;
};

// Keeps its place in the grid as a rectangle counted in cells: x is the column, y the row, and
// width and height are the columns and rows it spans.
struct Cell : Object, Framework::ISupportsGridFlow {
    using Object::Object;

    int getGridRow() const override { return place.y; }
    int getGridCol() const override { return place.x; }
    void setGridRow(int row) override { place.y = row; }
    void setGridCol(int column) override { place.x = column; }
    int getGridSpanRow() const override { return place.height; }
    int getGridSpanCol() const override { return place.width; }
    void setGridSpanRow(int rows) override { place.height = rows; }
    void setGridSpanCol(int columns) override { place.width = columns; }

    Rect place;
};

using FlowTest = ObjectTest;

TEST_F(FlowTest, PlacesTheChildren)
{
    for (const FlowCase& each : kFlowCases) {
        SCOPED_TRACE(each.name);
        Object& parent = addRoot(each.parent);
        for (const AttributeMap& child : each.children)
            add(&parent, child);

        // Equal flows share out what the fixed parts leave. By weight, 104 - 2 * 5 - 4 = 90 is
        // split 1 to 2 into 30 and 60. Beside a child fixed at 50, the other two get (200 - 50) /
        // 2 = 75 each. With a cap of 40, an even share of 180 / 3 = 60 is cut to 40, and the later
        // two get (180 - 40) / 2 = 70 each.
        EXPECT_EQ(parent.flow(), each.succeeds);

        std::vector<Rect> rects;
        for (const IFrameworkObject* child : parent.getChildren())
            rects.push_back(child->getObjectRect());
        // A fill gives each child the whole inner area and centres one that is capped: with 37 to
        // fill and a height of 17, y is 3 + (37 - 17) / 2 = 13. A child of 50 in a width of 40
        // lands at (40 - 50) / 2 = -5 and ends the flow, so the next child keeps its old place.
        EXPECT_EQ(rects, each.expected);
    }
}

TEST_F(FlowTest, GridFixesTheSizeOfItsCellsAndLeavesOtherChildrenAlone)
{
    Object& grid = addRoot({{"flow", "grid"}, {"indent", "3"}, {"spacing", "x:4;y:2;"}, {"flow-cell-height", "20"}});
    Cell& cell = add<Cell>(&grid, {{"width", "maximum:5;"}});
    Object& other = add(&grid, kSquare);
    // Column 2, row 1, three columns wide and one row high, counted from 0.
    cell.place = {2, 1, 3, 1};

    EXPECT_TRUE(grid.flow());
    // With columns 32 wide, x is 3 + 2 * (32 + 4) = 75 and y is 3 + 1 * (20 + 2) = 25. The width
    // is 3 * 32 = 96.
    EXPECT_EQ(cell.getObjectRect(), Rect(75, 25, 96, 20));
    // The flow overwrites the child's own limits, so the maximum width of 5 it was made with no
    // longer holds.
    EXPECT_EQ(cell.getMinSize(), Size(96, 20));
    EXPECT_EQ(cell.getMaxSize(), Size(96, 20));
    EXPECT_EQ(other.getObjectRect(), Rect(0, 0, 10, 10));
}

TEST_F(FlowTest, CircleHandsItsSettingsDownAndKeepsItsFirstInset)
{
    Object& circle = addRoot(flowing("clockwise", "100", "100", {{"start-angle", "-390"}, {"radius-factor", "0.5"}}));
    add(&circle, kSquare);
    Object& second = add(&circle, kSquare);
    circle.flow();
    // Eight times the area on each side would not fit the first inset: the second flow shows
    // whether the inset is worked out again.
    circle.moveAndSize(0, 0, 400, 400);
    circle.flow();

    EXPECT_TRUE(circle.doChildrenSizeToContainer());
    // Half of the first radius: 50 * 0.5 = 25. Worked out anew for a width of 400 it would be 100.
    EXPECT_EQ(circle.suggestedChildWidth(), 25.0);
    EXPECT_TRUE(second.isCircularFlow());
    // One full turn is taken off the angle: -390 + 360 = -30.
    EXPECT_EQ(second.getCircFlow().mStartAngle.getValue(), -30);
    EXPECT_EQ(second.getCircFlow().mIndex, 2);
}

TEST_F(FlowTest, ARowSuggestsAChildWidthThatCountsEveryChild)
{
    Object& row = addRoot(flowing(
        "left-to-right", "100", "40", {{"auto-size-children", "true"}, {"indent", "x:5;"}, {"spacing", "x:4;"}}));
    add(&row, kSquare);
    add(&row, sized("10", "10", {{"visible", "false"}}));
    add(&row, kSquare);
    row.flow();

    // (100 - 2 * 5 - 2 * 4) / 3 in whole pixels: the hidden child has its share too.
    EXPECT_EQ(row.suggestedChildWidth(), 27.0);
}

TEST_F(FlowTest, OnlySomeDirectionsFlowTheChildrenInTurn)
{
    // The number is how often the child's flow is called. The count is not cleared after the child
    // is added, so a flow set off by the adding would show up as well.
    const std::pair<const char*, int> cases[] = {
        {"auto", 2}, {"fill", 1}, {"equal-vertical", 1}, {"grid", 0}, {"left-to-right", 0}, {"clockwise", 0}};
    for (const auto& [direction, count] : cases) {
        Object& parent = addRoot(flowing(direction, "50", "50"));
        auto& child = add<FlowCounter>(&parent);
        parent.flow();
        EXPECT_EQ(child.flowCount, count) << direction;
    }
}

TEST_F(FlowTest, AFailingChildDoesNotKeepItsSiblingsFromFlowing)
{
    Object& parent = addRoot(flowing("equal-vertical", "50", "50"));
    add<FlowCounter>(&parent).succeeds = false;
    auto& sibling = add<FlowCounter>(&parent);

    // The failure reaches the parent's result, but only after the sibling has had its turn.
    EXPECT_FALSE(parent.flow());
    EXPECT_EQ(sibling.flowCount, 1);
}

TEST_F(FlowTest, NothingMovesWhileFlowIsSwitchedOff)
{
    Object& parent = addRoot(flowing("fill", "50", "50"));
    Object& child = add(&parent, kSquare);

    // The switch belongs to the shared layout manager and would carry over into later tests, so it
    // is turned on again before the last check.
    Framework::LayoutManager::instance()->setFlowEnabled(false);
    EXPECT_FALSE(parent.flow());
    Framework::LayoutManager::instance()->setFlowEnabled(true);

    EXPECT_EQ(child.getObjectRect(), Rect(0, 0, 10, 10));
}

TEST_F(FlowTest, BoundVisibilityAndWidthFlowTheParentAgain)
{
    auto& collapsed = host.addSource("collapsed", false);
    auto& width = host.addSource("width", Utility::UnitValue<int>(30));
    Object& row = addRoot(flowing("left-to-right", "100", "10"));
    // The exclamation mark turns the source round: the child is visible while collapsed is false.
    // The bound width of 30 takes the place of the plain 10.
    Object& first =
        add(&row, sized("10", "10", {{"visible", "data-source:!collapsed"}, {"width-binding", "data-source:width"}}));
    Object& second = add(&row, kSquare);
    EXPECT_EQ(first.getObjectRect().width, 30);

    // The test does not call flow itself, so the second child moves only if the change of the
    // source sets off a layout of the row.
    width = Utility::UnitValue<int>(45);
    EXPECT_EQ(second.getObjectRect().x, 45);

    collapsed = true;
    EXPECT_EQ(second.getObjectRect().x, 0);

    // Showing the object writes back through the binding and clears collapsed, after which the row
    // makes room for the width of 45 again.
    first.show();
    EXPECT_FALSE(collapsed.getValue());
    EXPECT_EQ(second.getObjectRect().x, 45);
}

TEST_F(FlowTest, ChildrenShownOrHiddenTogetherFlowTheirContainerOnce)
{
    // Starts as true, so the fifty buttons bound to its opposite are hidden when they are loaded.
    auto& snap = host.addSource("snap", true);
    std::string many;
    for (int child = 0; child < 50; ++child)
        many += R"(<button width="10" height="10" visible="data-source:!snap"/>)";
    const std::string sets = R"(<colorset rows="2" columns="40"/><colorset rows="2" columns="40"/>)";
    const std::string file = uiFiles.write("Many.xml", "<ardenix-ui>" + many + sets + "</ardenix-ui>");

    struct Case {
        const char* name;
        std::function<void(Object& container)> change;
        int flows;
    };
    // The order matters, because all cases share one container: the second loads the buttons that
    // the third shows and the fourth hides again.
    const Case cases[] = {
        // A set makes its swatches hidden and then shows them, each of which asked for a flow.
        {"a colour set's swatches",
            [&](Object& container) {
                add<Framework::ColorSet>(&container, {{"rows", "2"}, {"columns", "40"}});
            },
            1},
        {"a file's colour sets",
            [&](Object& container) {
                Framework::AttributeMap none;
                Framework::ItemFactory::instance()->load(TVXStringUTF8(file), &container, none);
            },
            1},
        // A change of the source outside any flow or file is told to each child on its own, and so is each flow.
        {"children shown by their source", [&](Object&) { snap = false; }, 50},
        // Within a flow, the children that it hides wait for it to end, then flow it once more together.
        {"children that a flow hides",
            [&](Object& container) {
                // The code runs in the second flow as well, but snap is already true by then, so
                // no third flow is asked for.
                add<Placed>(&container).placed = [&] { snap = true; };
                container.flow();
            },
            2},
    };
    Object& container = addRoot<CountedFlows>(flowing("top-to-bottom", "100", "1000"));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto& counted = static_cast<CountedFlows&>(container);
        // Cleared before each change, so flows from building the container or from earlier cases
        // do not count.
        counted.flowCount = 0;
        each.change(container);
        EXPECT_EQ(counted.flowCount, each.flows);
    }
}

/// Asks to be laid out again each time it is.
struct Restless : Object {
    using Object::Object;

    bool flow() override
    {
        ++flowCount;
        // The request waits for the next round instead of running inside this call, where it would
        // nest without end.
        Framework::FlowsHeld::flow(*this);
        return true;
    }

    int flowCount = 0;
};

TEST_F(FlowTest, AFlowThatAlwaysAsksForItselfAgainEndsWithALine)
{
    Object& container = addRoot(flowing("top-to-bottom", "100", "100"));
    auto& restless = add<Restless>(&container);
    {
        // Requests made while this lives are held back and carried out when it goes out of scope,
        // so the count has to be read after the block.
        const Framework::FlowsHeld held;
        Framework::FlowsHeld::flow(restless);
    }
    // Each round flows this one object once, so the count equals the limit on rounds.
    EXPECT_EQ(restless.flowCount, 4096);
    EXPECT_TRUE(logged(
        "The layout did not settle: after 4096 rounds of flows, each asked for by the round before, the flows of 1 "));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
