// How the layer list draws: the selection, the grid, the group bars, the name cell's parts and the thumbnails.

#include "Tests/Layers/LayerList.h"

namespace Tavon::Ardenix::Testing {
namespace {

TEST_F(LayerListTest, TheSelectionKeepsItsGradientWhereOnlyTheNameIsDrawnAgain)
{
    auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers"
        selected-item-highlight-start-color="16711680" selected-item-highlight-end-color="65280"/>)");
    Layer& background = tree.addLayer(L"Background");
    user.settle();
    auto& outline = ui.get<Framework::Cocoa::LayerView>("layers").controller()->layerOutlineView();
    auto& name = cellOf<TALayerDetailCellView>(outline, 1, L"Background").nameTextField();
    user.click(name);
    // Right of the name, a point below the top of its field: a third of the way down the row.
    const Platform::Rect cell = outline.frameOfCell(1, 0);
    const Spot behindTheName(outline, {cell.maxX() - 6, cell.minY() + 10.5});
    const Platform::Color shown = user.pixel(behindTheName);
    ASSERT_GT(shown.green(), 0.2);

    // A refused name is shown again in the field, which alone is drawn anew.
    background.refusesEdits = true;
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Background").nameTextField());
    user.type("Ground\n");
    EXPECT_TRUE(isNear(user.pixel(behindTheName), shown));
}

TEST_F(LayerListTest, TheGridTheSelectionInClosedGroupsAndMissingPicturesShowSoundly)
{
    auto& outline = showList();
    const Platform::Rect first = outline.rectOfRow(0);
    EXPECT_GT(user.pixel({outline, {120, first.maxY() - 0.5}}).red(), 0.9);
    EXPECT_LT(user.pixel({outline, {120, first.maxY() - 0.5}}).green(), 0.1);

    // A bar a level of nesting, each in the next colour of the cycle.
    LayerGroup& inner = tree.addGroup(L"Inner", sketch, 2);
    tree.addLayer(L"Deep", &inner);
    user.settle();
    const auto barAt = [&](const std::wstring& name, double x) {
        return user.pixel({outline, {x, outline.rectOfRow(rowOf(outline, name)).midY()}});
    };
    EXPECT_NEAR(barAt(L"Lines", 22).red(), 0xB8 / 255.0, 0.02);
    EXPECT_NEAR(barAt(L"Deep", 22).blue(), 0x4C / 255.0, 0.02);
    EXPECT_NEAR(barAt(L"Deep", 32).blue(), 1.0, 0.02);
    EXPECT_NEAR(barAt(L"Glaze", 22).red(), 1.0, 0.02);

    // Neither a thumbnail nor an icon of its kind: no picture.
    EXPECT_FALSE(cellOf<TALayerDetailCellView>(outline, 1, L"Background").previewImageView().image());

    // A layer in a closed group has no row to select; one that the host deselects loses its row's selection, also
    // during a batch.
    tree.selectOnly(*background);
    tree.expand(*sketch, false);
    tree.setSelected(*lines, true);
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Background")});
    tree.setBatchInProgress(true);
    tree.setSelected(*background, false);
    EXPECT_TRUE(outline.selectedRowIndexes().empty());
    tree.setBatchInProgress(false);
    // The host reports a group's new state before it is made, and the list makes it.
    EXPECT_EQ(tree.takeCalls(), Calls{"collapse Sketch"});
}

// A group's own row has a bar for its level too, and a cycle shorter than the nesting starts again.
TEST_F(LayerListTest, GroupRowsBarTheirOwnLevelAndTheColoursRepeatPastTheCycle)
{
    auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers"
        rainbow-control-colors-array="&lt;10&gt;0xffff0000&lt;10&gt;0xff0000ff"/>)");
    auto& outline = ui.get<Framework::Cocoa::LayerView>("layers").controller()->layerOutlineView();
    LayerGroup& top = tree.addGroup(L"Top");
    tree.addLayer(L"Leaf", &top);
    LayerGroup& middle = tree.addGroup(L"Middle", &top, 1);
    tree.addGroup(L"Bottom", &middle);
    tree.addLayer(L"Loose");
    user.settle();

    const Platform::Color red = Platform::Color::redColor();
    const Platform::Color blue = Platform::Color::blueColor();
    const double indent = outline.indentationPerLevel();
    const struct {
        const wchar_t* row;
        std::vector<Platform::Color> bars;
    } rows[] = {
        {L"Top", {red}}, {L"Leaf", {red}}, {L"Middle", {red, blue}}, {L"Bottom", {red, blue, red}}, {L"Loose", {}}};
    for (const auto& [name, bars] : rows) {
        SCOPED_TRACE(Platform::String(name).utf8());
        const Platform::Rect row = outline.rectOfRow(rowOf(outline, name));
        // Near the top of the row, clear of a disclosure triangle.
        for (std::size_t bar = 0; bar <= bars.size(); ++bar) {
            const Platform::Color shown = user.pixel({outline, {19 + (bar + 0.5) * indent, row.minY() + 2}});
            if (bar < bars.size())
                EXPECT_TRUE(isNear(shown, bars[bar])) << "bar " << bar;
            else
                EXPECT_FALSE(isNear(shown, red) || isNear(shown, blue)) << "no bar " << bar;
        }
    }
}

// From the left of the name cell: the thumbnail, the mask's thumbnail where a mask is applied, and the name, 16 high
// and centred, 4 apart. A layer of kind 10 stands 4 further right and counts as a group for the nesting bars; a
// group has no thumbnails.
TEST_F(LayerListTest, TheNameCellLinesUpTheThumbnailsAndTheNameByKind)
{
    auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers"/>)");
    auto& outline = ui.get<Framework::Cocoa::LayerView>("layers").controller()->layerOutlineView();
    tree.addLayer(L"Plain");
    tree.addLayer(L"Framed").type = 10;
    tree.addLayer(L"Masked").maskApplied = true;
    tree.addGroup(L"Group");
    user.settle();

    const struct {
        const wchar_t* row;
        int thumbnails;
        double thumbnailX;
        double nameX;
    } rows[] = {{L"Plain", 1, 0, 1}, {L"Framed", 1, 4, 1}, {L"Masked", 2, 0, 2}, {L"Group", 0, 0, 0}};
    for (const auto& [name, thumbnails, thumbnailX, side] : rows) {
        SCOPED_TRACE(Platform::String(name).utf8());
        auto& cell = cellOf<TALayerDetailCellView>(outline, 1, name);
        const Platform::Rect bounds = cell.bounds();
        const double h = bounds.height();
        const double nameX = side * h + thumbnails * 4 + thumbnailX;
        EXPECT_EQ(cell.nameTextField().frame(), Platform::Rect(nameX, (h - 16) / 2, bounds.width() - nameX - 4, 16));
        EXPECT_EQ(cell.previewImageView().superview() == &cell, thumbnails > 0);
        EXPECT_EQ(cell.layerMaskImageView().superview() == &cell, thumbnails > 1);
        if (thumbnails > 0) {
            EXPECT_EQ(cell.previewImageView().frame(), Platform::Rect(thumbnailX, 0, h, h));
        }
        if (thumbnails > 1) {
            EXPECT_EQ(cell.layerMaskImageView().frame(), Platform::Rect(h + 4, 0, h, h));
        }
    }
    // The top-level layer of kind 10 has the bar of a group of the first level.
    const Platform::Rect framed = outline.rectOfRow(rowOf(outline, L"Framed"));
    const Platform::Rect plain = outline.rectOfRow(rowOf(outline, L"Plain"));
    const double barX = 19 + outline.indentationPerLevel() / 2;
    EXPECT_NEAR(user.pixel({outline, {barX, framed.minY() + 2}}).red(), 0xB8 / 255.0, 0.02);
    EXPECT_FALSE(
        isNear(user.pixel({outline, {barX, plain.minY() + 2}}), user.pixel({outline, {barX, framed.minY() + 2}})));
}

TEST_F(LayerListTest, AThumbnailLiesOnWhiteInItsOutlineAndADisabledMaskIsCrossedOut)
{
    auto& outline = showList();
    glaze->maskApplied = glaze->floating = glaze->maskDisabled = true;
    tree.selectOnly(*glaze);
    tree.refreshLayerMask(*glaze);
    auto& cell = cellOf<TALayerDetailCellView>(outline, 1, L"Glaze");
    const auto shows = [&](const Platform::View& view, Platform::Point point, std::uint32_t rgb) {
        const Platform::Color color = user.pixel(Spot(view, point));
        const Platform::Color expected = colorWithPixel(rgb);
        // The edges of thin lines are smoothed.
        return std::abs(color.red() - expected.red()) < 0.1 && std::abs(color.green() - expected.green()) < 0.1
            && std::abs(color.blue() - expected.blue()) < 0.1;
    };
    constexpr std::uint32_t kHalfBlack = 0x808080;
    constexpr std::uint32_t kPicture = 0x3060C0;

    // The focused layer: the heavy outline, half of it inside, over white around the smaller picture.
    const TABorderedImageView& preview = cell.previewImageView();
    ASSERT_TRUE(preview.isBordered());
    ASSERT_EQ(preview.bounds().size, Platform::Size(36, 36));
    for (const auto& [point, rgb] :
        {std::pair{Platform::Point(18, 0.5), 0x000000U}, {{18, 1.5}, kHalfBlack}, {{0.5, 18}, 0x000000U},
            {{35.5, 18}, 0x000000U}, {{18, 34.5}, kHalfBlack}, {{18, 2.5}, kPicture}, {{18, 18}, kPicture}}) {
        EXPECT_TRUE(shows(preview, point, rgb)) << point.x << ", " << point.y;
    }

    // The mask has no picture: white, the light outline, and the red cross from corner to corner.
    const TABorderedImageView& mask = cell.layerMaskImageView();
    ASSERT_FALSE(mask.isBordered());
    for (const auto& [point, rgb] : {std::pair{Platform::Point(18, 0.5), kHalfBlack}, {{18, 1.5}, 0xFFFFFFU},
             {{35.5, 18}, kHalfBlack}, {{10.5, 10.5}, 0xFF0000U}, {{25.5, 10.5}, 0xFF0000U}, {{10.5, 25.5}, 0xFF0000U},
             {{25.5, 25.5}, 0xFF0000U}, {{18, 10.5}, 0xFFFFFFU}, {{10.5, 18}, 0xFFFFFFU}}) {
        EXPECT_TRUE(shows(mask, point, rgb)) << point.x << ", " << point.y;
    }

    // The focus moves to the mask, which the host enables: the outlines change places and the cross goes.
    glaze->maskDisabled = false;
    user.click(mask);
    auto& again = cellOf<TALayerDetailCellView>(outline, 1, L"Glaze");
    EXPECT_TRUE(shows(again.layerMaskImageView(), {18, 1.5}, kHalfBlack));
    EXPECT_TRUE(shows(again.layerMaskImageView(), {10.5, 10.5}, 0xFFFFFFU));
    EXPECT_TRUE(shows(again.previewImageView(), {18, 0.5}, kHalfBlack));
    EXPECT_TRUE(shows(again.previewImageView(), {18, 1.5}, 0xFFFFFFU));
}

// A leaf row's name starts where the triangle of a group would stand: further left by the base width of the
// disclosure less one level of indentation.
TEST_F(LayerListTest, ALeafTakesTheRoomOfTheTriangleThatItLacks)
{
    auto& outline = showList();
    const Platform::Rect leaf = outline.frameOfCell(1, rowOf(outline, L"Glaze"));
    const Platform::Rect group = outline.frameOfCell(1, rowOf(outline, L"Sketch"));
    const double room = outline.baseDisclosureWidth() - outline.indentationPerLevel();
    EXPECT_EQ(outline.baseDisclosureWidth(), 16);
    EXPECT_EQ(leaf.x(), group.x() - room);
    EXPECT_EQ(leaf.maxX(), group.maxX());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
