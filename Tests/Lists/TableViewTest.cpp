#include "Platform/Views/Tables/TableView.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Panel.h"
#include "Platform/Views/Tables/ArrayController.h"
#include "Tests/Support/User.h"

#include <gtest/gtest.h>

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;

constexpr char kRowType[] = "row";

/// Rows of names that the user reorders by dragging them.
class Names : public TableViewDataSource {
public:
    int numberOfRowsInTableView(const TableView&) override { return static_cast<int>(names.size()); }
    String objectValueForTableColumn(const TableView&, int, int row) override
    {
        return names[static_cast<std::size_t>(row)];
    }

    bool writeRowsWithIndexes(TableView&, const IndexSet& rows, Pasteboard& pasteboard) override
    {
        dragged = rows;
        if (!startsDrags)
            return false;
        pasteboard.declareTypes({kRowType});
        return true;
    }

    DragOperation validateDrop(
        TableView& table, const DraggingInfo& info, int row, TableViewDropOperation operation) override
    {
        proposed = {row, operation};
        if (dropsOntoWhole)
            table.setDropRow(-1, TableViewDropOperation::On);
        return info.source.get() == &table ? answer : DragOperation::None;
    }

    bool acceptDrop(TableView& table, const DraggingInfo&, int row, TableViewDropOperation operation) override
    {
        accepted = {row, operation};
        if (operation == TableViewDropOperation::Above) {
            std::vector<std::string> moved;
            for (auto each = dragged.rbegin(); each != dragged.rend(); ++each) {
                moved.insert(moved.begin(), names[static_cast<std::size_t>(*each)]);
                names.erase(names.begin() + *each);
                row -= *each < row ? 1 : 0;
            }
            names.insert(names.begin() + row, moved.begin(), moved.end());
            table.reloadData();
        }
        return true;
    }

    using Drop = std::pair<int, TableViewDropOperation>;

    std::vector<std::string> names{"Red", "Green", "Blue", "Alpha"};
    IndexSet dragged;
    std::optional<Drop> proposed;
    std::optional<Drop> accepted;
    DragOperation answer = DragOperation::Move;
    bool startsDrags = true;
    bool dropsOntoWhole = false;
};

class TableViewTest : public testing::Test {
protected:
    TableViewTest()
    {
        table->setDataSource(names);
        table->addTableColumn({.resizesWithTable = true});
        table->setRowHeight(18);
        table->setIntercellSpacing({0, 2});
        table->setAllowsMultipleSelection(true);
        table->registerForDraggedTypes({kRowType});
        scrollView->setDocumentView(table);
        window->contentView()->addSubview(scrollView);
        window->orderFront();
        table->reloadData();
        user.settle();
    }

    /// At a fraction of the row's height from its top.
    Spot inRow(int row, double fraction = 0.5) const
    {
        const Rect rect = table->rectOfRow(row);
        return {*table, {rect.midX(), rect.minY() + rect.height() * fraction}};
    }

    std::shared_ptr<Names> names = std::make_shared<Names>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>();
    std::shared_ptr<ScrollView> scrollView = std::make_shared<ScrollView>(Rect{0, 0, 200, 200});
    std::shared_ptr<Panel> window = std::make_shared<Panel>(Rect{100, 100, 200, 200});
    User user;
};

TEST_F(TableViewTest, ARowDraggedIntoAGapIsDroppedAboveTheRowBelowIt)
{
    user.drag(inRow(0), inRow(2, 0.9));
    EXPECT_EQ(names->dragged, IndexSet{0});
    EXPECT_EQ(names->accepted, Names::Drop(3, TableViewDropOperation::Above));
    EXPECT_EQ(names->names, (std::vector<std::string>{"Green", "Blue", "Red", "Alpha"}));

    user.drag(inRow(3), inRow(0, 0.1));
    EXPECT_EQ(names->accepted, Names::Drop(0, TableViewDropOperation::Above));
    user.drag(inRow(0), inRow(1));
    EXPECT_EQ(names->accepted, Names::Drop(1, TableViewDropOperation::On));
    user.drag(inRow(0), {*table, {100, 190}});
    EXPECT_EQ(names->accepted, Names::Drop(4, TableViewDropOperation::Above));
}

TEST_F(TableViewTest, APressOnTheSelectionDragsAllOfItAndAClickSelectsOneRow)
{
    user.click(inRow(1));
    user.click(inRow(3), kCommandKeyMask);
    user.drag(inRow(3), inRow(0, 0.1));
    EXPECT_EQ(names->dragged, (IndexSet{1, 3}));
    EXPECT_EQ(names->names, (std::vector<std::string>{"Green", "Alpha", "Red", "Blue"}));

    table->selectRowIndexes({0, 1});
    user.click(inRow(1));
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{1});
}

TEST_F(TableViewTest, RefusedDragsAndDropsChangeNothing)
{
    names->startsDrags = false;
    user.drag(inRow(0), inRow(2));
    EXPECT_EQ(names->proposed, std::nullopt);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{0});

    names->startsDrags = true;
    names->answer = DragOperation::None;
    user.drag(inRow(0), inRow(2));
    EXPECT_EQ(names->proposed, Names::Drop(2, TableViewDropOperation::On));
    EXPECT_EQ(names->accepted, std::nullopt);

    // The source offers a move only.
    table->setDraggingSourceOperationMask(DragOperation::Move);
    names->answer = DragOperation::Copy;
    user.drag(inRow(0), inRow(2));
    EXPECT_EQ(names->accepted, std::nullopt);
    EXPECT_EQ(names->names.front(), "Red");
}

TEST_F(TableViewTest, TheDataSourceMaySendTheDropElsewhere)
{
    names->dropsOntoWhole = true;
    user.drag(inRow(0), inRow(2, 0.1));
    EXPECT_EQ(names->proposed, Names::Drop(2, TableViewDropOperation::Above));
    EXPECT_EQ(names->accepted, Names::Drop(-1, TableViewDropOperation::On));
}

struct Swatch {
    int index;
};

TEST(CollectionBindingTest, TheGridShowsTheArrangedObjectsAndSharesTheirSelection)
{
    ArrayController<Swatch> swatches;
    CollectionView grid(Rect{0, 0, 100, 20});
    grid.setItemFactory([] { return std::make_shared<CollectionViewItem>(); });
    swatches.setContent({std::make_shared<Swatch>(0), std::make_shared<Swatch>(1), std::make_shared<Swatch>(2)});
    int notices = 0;
    const Handle counting = swatches.observeSelection([&] { ++notices; });
    const Handle binding = bindContent(grid, swatches);
    EXPECT_EQ(grid.numberOfItems(), 3);
    EXPECT_EQ(swatches.selectionIndex(), -1);

    grid.itemAtIndex(2)->setSelected(true);
    EXPECT_EQ(swatches.selectedObject()->index, 2);
    grid.itemAtIndex(1)->setSelected(true);
    EXPECT_EQ(grid.selectionIndexes(), std::set{1});

    // An object that is still arranged stays selected, under its new index.
    swatches.setFilter([](const Swatch& swatch) { return swatch.index != 0; });
    EXPECT_EQ(grid.numberOfItems(), 2);
    EXPECT_EQ(grid.selectionIndexes(), std::set{0});
    EXPECT_TRUE(grid.itemAtIndex(0)->isSelected());
    EXPECT_EQ(notices, 3);

    swatches.setSelectionIndex(7);
    EXPECT_EQ(grid.selectionIndexes(), std::set<int>());
    swatches.insertObjectAtArrangedObjectIndex(std::make_shared<Swatch>(9), 0);
    swatches.removeObjectAtArrangedObjectIndex(2);
    EXPECT_EQ(std::any_cast<std::shared_ptr<Swatch>>(grid.itemAtIndex(0)->representedObject())->index, 9);
    EXPECT_EQ(grid.numberOfItems(), 2);
    EXPECT_EQ(swatches.selectionIndex(), -1);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
