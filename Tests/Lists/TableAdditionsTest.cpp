// Finding the items of outline and collection views, and reordering an array controller.

#include "Platform/Views/Tables/ArrayController+VantaframeAdditions.h"
#include "Platform/Views/Tables/CollectionView+VantaframeAdditions.h"
#include "Platform/Views/Tables/OutlineView+TavonArdenixSelectedObjects.h"
#include "Tests/Support/FrameworkTest.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;
using TableAdditionsTest = FrameworkTest;

/// Ten items at the top level; the first holds one child of its own.
struct Tree : OutlineViewDataSource {
    // An empty item stands for the root, which has ten children. Items are told apart by their
    // pointers, so the tests compare the very objects held here and not the numbers in them.
    int numberOfChildrenOfItem(const OutlineItem& item) override
    {
        return item == nullptr ? 10 : item == top[0] ? 1 : 0;
    }
    OutlineItem outlineViewChildOfItem(int index, const OutlineItem& item) override
    {
        // An item that is not empty can just be the first one, as no other reports a child.
        return item == nullptr ? top[static_cast<std::size_t>(index)] : child;
    }
    bool isItemExpandable(const OutlineItem& item) override { return item == top[0]; }
    String objectValueForTableColumn(int, const OutlineItem&) override { return {}; }

    // Filled by a lambda that is called on the spot, so the items exist as soon as the tree does.
    std::vector<OutlineItem> top = [] {
        std::vector<OutlineItem> items;
        items.reserve(10);
        for (int index = 0; index < 10; ++index)
            items.push_back(std::make_shared<int>(index));
        return items;
    }();
    OutlineItem child = std::make_shared<int>(-1);
};

TEST_F(TableAdditionsTest, AnOutlineSelectionIsReadAndSetAsItems)
{
    const auto tree = std::make_shared<Tree>();
    OutlineView outline;
    outline.setDataSource(tree);
    outline.reloadData();

    // With ten rows, index 99 has no item and is left out of the result.
    EXPECT_EQ(ardenix_objectsAtIndexes(outline, {1, 5, 99}), (std::vector{tree->top[1], tree->top[5]}));
    EXPECT_TRUE(ardenix_selectedItems(outline).empty());

    // Given as 7 and then 2, the items come back in the order of their rows.
    ardenix_setSelectedItems(outline, {tree->top[7], tree->top[2]});
    EXPECT_EQ(outline.selectedRowIndexes(), (IndexSet{2, 7}));
    EXPECT_EQ(ardenix_selectedItems(outline), (std::vector{tree->top[2], tree->top[7]}));

    // A child of a collapsed item has no row, and nothing opens to show it.
    ardenix_setSelectedItems(outline, {tree->child});
    EXPECT_TRUE(outline.selectedRowIndexes().empty());
    EXPECT_FALSE(outline.isItemExpanded(tree->top[0]));

    // Selects something first, so that the empty list has a selection to clear.
    ardenix_setSelectedItems(outline, {tree->top[3]});
    ardenix_setSelectedItems(outline, {});
    EXPECT_TRUE(outline.selectedRowIndexes().empty());
}

TEST_F(TableAdditionsTest, ACollectionViewFindsItemsByIndexPointAndIdentity)
{
    // At a width of 100 two items of 40 fit side by side, with 20 left over. The third wraps to
    // the next line, at (0, 20).
    const auto grid = std::make_shared<CollectionView>(Rect{0, 0, 100, 0});
    grid->setItemFactory([] { return std::make_shared<CollectionViewItem>(); });
    // Equal least and greatest sizes fix the items at 40 by 20, which the points below rely on.
    grid->setMinItemSize({40, 20});
    grid->setMaxItemSize({40, 20});
    std::vector<std::shared_ptr<std::string>> objects;
    for (const char* name : {"a", "b", "c"})
        objects.push_back(std::make_shared<std::string>(name));
    grid->setContent(std::vector<std::any>(objects.begin(), objects.end()));
    grid->layoutSubtreeIfNeeded();

    EXPECT_EQ(ardenix_frameForItemAtIndex(*grid, 2), Rect(0, 20, 40, 20));
    // Index 3 is one past the last of three items and gives null, for the item as for its view.
    EXPECT_EQ(ardenix_itemAtIndex(*grid, 3), nullptr);
    EXPECT_EQ(ardenix_viewAtIndex(*grid, 3), nullptr);
    EXPECT_EQ(ardenix_viewAtIndex(*grid, 1), grid->itemAtIndex(1)->view());

    // x = 60 lies in the second item, which runs from 40 to 80. x = 90 falls in the strip left
    // over at the right, and (60, 25) beside the lone item on the second line, so neither hits
    // one.
    EXPECT_EQ(ardenix_itemAtPoint(*grid, {60, 5}), grid->itemAtIndex(1));
    EXPECT_EQ(ardenix_itemAtPoint(*grid, {90, 5}), nullptr);
    EXPECT_EQ(ardenix_itemAtPoint(*grid, {60, 25}), nullptr);
    EXPECT_EQ(ardenix_indexOfItem<std::string>(*grid, *ardenix_itemAtPoint(*grid, {10, 25})), 2);

    // Objects are found by identity: another string that also reads "b" is not in the grid, nor is
    // a null pointer.
    EXPECT_EQ(ardenix_indexOfRepresentedObject(*grid, objects[1]), 1);
    EXPECT_EQ(ardenix_indexOfRepresentedObject(*grid, std::make_shared<std::string>("b")), -1);
    EXPECT_EQ(ardenix_indexOfRepresentedObject(*grid, std::shared_ptr<std::string>()), -1);
}

TEST_F(TableAdditionsTest, AMovedObjectEndsAtTheIndexCountedAfterItsRemoval)
{
    const auto names = [](const ArrayController<char>& controller) {
        std::string text;
        for (const auto& object : controller.arrangedObjects())
            text += *object;
        return text;
    };
    // The target counts in the list without the moved object. For 0 to 2, taking A out leaves BCD,
    // and putting it at 2 gives BCAD; counted before the removal it would be BACD.
    const struct {
        int from;
        int to;
        const char* order;
    } moves[] = {{0, 2, "BCAD"}, {3, 1, "ADBC"}, {2, 2, "ABCD"}};

    for (const auto& move : moves) {
        // A new controller for each move, so that all of them start from ABCD.
        ArrayController<char> controller;
        controller.setContent({std::make_shared<char>('A'), std::make_shared<char>('B'), std::make_shared<char>('C'),
            std::make_shared<char>('D')});
        moveObjectAtIndex(controller, move.from, move.to);
        EXPECT_EQ(names(controller), move.order) << move.from << " to " << move.to;

        // Moving the first object to the end would change any of these orders, so an unchanged one
        // shows that a controller which is not editable refuses the move.
        controller.setEditable(false);
        moveObjectAtIndex(controller, 0, 3);
        EXPECT_EQ(names(controller), move.order);
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
