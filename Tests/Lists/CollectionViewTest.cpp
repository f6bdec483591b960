#include "Platform/Views/Tables/CollectionView.h"

#include "Tests/Support/FrameworkTest.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;
using CollectionViewTest = FrameworkTest;

TEST_F(CollectionViewTest, OnlyItemsInSightGetViewsAndAnItemSelectsItself)
{
    const auto port = std::make_shared<View>(Rect{0, 0, 100, 40});
    const auto grid = std::make_shared<CollectionView>(Rect{0, 0, 100, 0});
    port->addSubview(grid);
    grid->setItemFactory([] { return std::make_shared<CollectionViewItem>(); });
    grid->setMinItemSize({30, 20});
    grid->setMaxItemSize({32, 20});
    grid->setContent(std::vector<std::any>(300));
    port->layoutSubtreeIfNeeded();

    EXPECT_EQ(grid->frameForItemAtIndex(4), Rect(32, 20, 32, 20));
    EXPECT_EQ(grid->subviews().size(), 6U);
    EXPECT_EQ(grid->itemAtIndex(300), nullptr);

    const auto item = grid->itemAtIndex(150);
    item->setSelected(true);
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(item->isViewLoaded());
    EXPECT_EQ(grid->selectionIndexes(), std::set{150});

    grid->setMinItemSize({0, 20});
    grid->setMaxItemSize({0, 20});
    EXPECT_EQ(grid->frameForItemAtIndex(1), Rect(0, 20, 100, 20));

    grid->setContent({});
    EXPECT_EQ(item->collectionView(), nullptr);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
