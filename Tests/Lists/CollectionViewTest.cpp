/*
 * Drives a grid of 300 empty objects inside a plain view, step by step in a single test: later
 * checks build on the selection and the column limit set earlier, so their order matters.
 */
#include "Platform/Views/Tables/CollectionView.h"

#include "Tests/Support/FrameworkTest.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;
using CollectionViewTest = FrameworkTest;

TEST_F(CollectionViewTest, OnlyItemsInSightGetViewsAndAnItemSelectsItself)
{
    const auto port = std::make_shared<View>(Rect{0, 0, 100, 40});
    const auto grid = std::make_shared<CollectionView>(Rect{0, 0, 100, 40});
    port->addSubview(grid);
    grid->setItemFactory([] { return std::make_shared<CollectionViewItem>(); });
    grid->setMinItemSize({30, 20});
    grid->setMaxItemSize({32, 20});
    grid->setContent(std::vector<std::any>(300));
    port->layoutSubtreeIfNeeded();

    // Outside a scroll view the grid keeps the frame it is given, however many items it holds.
    EXPECT_EQ(grid->frame(), Rect(0, 0, 100, 40));
    // 100 points hold three columns of at least 30, widened to the limit of 32, so item 4 is
    // second in the second row.
    EXPECT_EQ(grid->frameForItemAtIndex(4), Rect(32, 20, 32, 20));
    // Two rows of 20 fit in sight, times three columns.
    EXPECT_EQ(grid->subviews().size(), 6U);
    EXPECT_EQ(grid->itemAtIndex(300), nullptr);

    const auto item = grid->itemAtIndex(150);
    item->setSelected(true);
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(item->isViewLoaded());
    EXPECT_EQ(grid->selectionIndexes(), std::set{150});

    // Items from another factory keep the selection.
    grid->setItemFactory([] { return std::make_shared<CollectionViewItem>(); });
    EXPECT_EQ(item->collectionView(), nullptr);
    EXPECT_TRUE(grid->itemAtIndex(150)->isSelected());

    // Limits of 0 are none.
    grid->setMaxNumberOfColumns(2);
    grid->setMaxNumberOfRows(2);
    EXPECT_EQ(grid->frameForItemAtIndex(3), Rect(32, 20, 32, 20));
    // Two by two leaves places for items 0 to 3; an item without a place has an empty frame.
    EXPECT_EQ(grid->frameForItemAtIndex(4), Rect());
    EXPECT_EQ(grid->desiredHeightForWidth(100), 40);
    grid->setMaxNumberOfRows(0);
    // 300 items in two columns are 150 rows of 20.
    EXPECT_EQ(grid->desiredHeightForWidth(100), 3000);

    grid->setMinItemSize({30, 0});
    port->layoutSubtreeIfNeeded();
    EXPECT_TRUE(grid->subviews().empty());

    grid->setMinItemSize({0, 20});
    grid->setMaxItemSize({0, 20});
    // A width of 0 makes one column as wide as the grid, though two are allowed.
    EXPECT_EQ(grid->frameForItemAtIndex(1), Rect(0, 20, 100, 20));

    grid->setContent({});
    EXPECT_EQ(grid->itemAtIndex(0), nullptr);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
