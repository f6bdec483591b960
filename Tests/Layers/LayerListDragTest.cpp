// Dragging layers in the layer list: the host moves them, the rows show where a layer would go, and the dragged row's
// picture.

#include "Tests/Layers/LayerList.h"

namespace Tavon::Ardenix::Testing {
namespace {

TEST_F(LayerListTest, ADraggedLayerIsMovedByTheHost)
{
    auto& outline = showList();
    // Beside the name, which takes a press on a selected row for itself.
    const auto inRow = [&](const std::wstring& name, double fraction = 0.5) {
        const Platform::Rect rect = outline.frameOfCell(1, rowOf(outline, name));
        return Spot(outline, {rect.maxX() - 2, rect.minY() + rect.height() * fraction});
    };
    const auto belowTheRows = [&] {
        return Spot(outline, {150, outline.rectOfRow(outline.numberOfRows() - 1).maxY() + 8});
    };
    tree.takeCalls();

    user.drag(inRow(L"Glaze"), inRow(L"Sketch"));
    EXPECT_EQ(tree.takeCalls(), (Calls{"select Glaze", "moveItems 1 to Sketch at 0"}));
    EXPECT_EQ(
        shownRows(outline), (Rows{{0, L"Sketch"}, {1, L"Glaze"}, {1, L"Lines"}, {1, L"Shading"}, {0, L"Background"}}));

    // Just below itself, the layer stays where it is.
    user.drag(inRow(L"Glaze"), inRow(L"Shading", 0.1));
    EXPECT_EQ(tree.takeCalls(), (Calls{"moveItems 1 to Sketch at 1"}));
    user.drag(inRow(L"Background"), inRow(L"Sketch", 0.1));
    EXPECT_EQ(tree.takeCalls(), (Calls{"retract Glaze", "select Background", "moveItems 1 to top at 0"}));
    EXPECT_EQ(shownRows(outline), tree.rows());

    // Below the last row, into a layer, an open group, a group into itself and a layer of the fixed kind: refused.
    glaze->type = DataBinding::ILayerListItem::kFixedLayerType;
    const std::pair<Spot, Spot> refused[] = {
        {inRow(L"Lines"), belowTheRows()},
        {inRow(L"Lines"), inRow(L"Background")},
        {inRow(L"Sketch"), inRow(L"Background", 0.1)},
        {inRow(L"Glaze"), inRow(L"Background", 0.1)},
    };
    for (const auto& [from, to] : refused)
        user.drag(from, to);
    tree.expand(*sketch, false);
    user.drag(inRow(L"Sketch"), inRow(L"Sketch", 0.6));
    const Calls calls = tree.takeCalls();
    EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("moveItems"); }), 0);

    // A closed group goes with what it holds.
    user.drag(inRow(L"Sketch"), inRow(L"Background", 0.1));
    EXPECT_EQ(tree.takeCalls(), (Calls{"moveItems 1 to top at 0"}));
    EXPECT_EQ(shownRows(outline), (Rows{{0, L"Sketch"}, {0, L"Background"}}));
}

TEST_F(LayerListTest, ADragShowsWhereTheLayerWouldGoOverTheRows)
{
    auto& outline = showList();
    const Platform::Rect linesRow = outline.rectOfRow(rowOf(outline, L"Lines"));
    const Platform::Rect shadingRow = outline.rectOfRow(rowOf(outline, L"Shading"));
    // The line between Lines and Shading lies half on the dragged row, which is selected, and half on the next, both
    // right of the dragged row's image, which hangs from the pointer.
    const Spot onTheDraggedRow(outline, {shadingRow.maxX() - 3, shadingRow.minY() - 0.5});
    const Spot onTheNextRow(outline, {shadingRow.maxX() - 3, shadingRow.minY() + 0.5});
    const Platform::Color line = Platform::Color::keyboardFocusIndicatorColor();
    tree.selectOnly(*lines);

    user.press(Spot(outline, {linesRow.maxX() - 2, linesRow.midY()}));
    user.dragTo(Spot(outline, {linesRow.maxX() - 2, linesRow.midY() + 4}));
    EXPECT_FALSE(isNear(user.pixel(onTheDraggedRow), line));
    EXPECT_FALSE(isNear(user.pixel(onTheNextRow), line));
    user.dragTo(Spot(outline, {shadingRow.midX(), shadingRow.minY() + 2}));
    EXPECT_TRUE(isNear(user.pixel(onTheDraggedRow), line));
    EXPECT_TRUE(isNear(user.pixel(onTheNextRow), line));
    user.dragTo(Spot(Platform::Point(1500, 500)));
    EXPECT_FALSE(isNear(user.pixel(onTheDraggedRow), line));
    EXPECT_FALSE(isNear(user.pixel(onTheNextRow), line));
    user.release();
}

TEST_F(LayerListTest, ADraggedRowShowsEveryColumnOfItFaded)
{
    auto& outline = showList();
    const int row = rowOf(outline, L"Glaze");
    const Platform::Rect rect = outline.rectOfRow(row);
    tree.takeCalls();
    user.press(Spot(outline, {rect.maxX() - 2, rect.midY()}));
    std::vector<std::pair<Platform::Point, Platform::Color>> shown;
    for (double x = 0.5; x < rect.width(); x += 9) {
        for (const double down : {3.5, rect.height() / 2, rect.height() - 3.5})
            shown.emplace_back(
                Platform::Point(x, down), user.pixel(Spot(outline, {rect.minX() + x, rect.minY() + down})));
    }
    user.dragTo(Spot(outline, {rect.maxX() - 2, rect.midY() + 8}));
    user.dragTo(Spot(Platform::Point(1500, 500)));

    Platform::View& image = floatingViewOfSize(rect.size);
    for (const auto& [point, color] : shown) {
        const Platform::Point inImage(point.x, rect.height() - point.y);
        EXPECT_TRUE(isNear(user.pixel(Spot(image, inImage)), color.withAlpha(0.7 * color.alpha())))
            << point.x << ", " << point.y;
    }
    user.release();
    EXPECT_EQ(tree.takeCalls(), Calls{}) << "dropped outside, it moves nothing";
}

} // namespace
} // namespace Tavon::Ardenix::Testing
