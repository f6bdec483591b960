/*
 * Drives table views, themed lists and a bound grid with simulated mouse input, then checks the
 * data, the selection and the pixels. The fixture joins a data source to a table in a scroll view
 * and a panel. A gesture goes through the table to the data source, which records what it was
 * asked and reorders its names when a drop lands in a gap. Later drags in a test start from the
 * order that earlier ones left. The binding test uses no fixture and checks that a grid and an
 * array controller follow each other.
 */
#include "Platform/Views/Tables/TableView.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Panel.h"
#include "Platform/Views/Tables/ArrayController.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAOutlineView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TATableView.h"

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

    // The rows are kept before the decision, so a refused drag sets dragged too. The pasteboard
    // gets a type but no data, because acceptDrop takes the rows from dragged.
    bool writeRowsWithIndexes(TableView&, const IndexSet& rows, Pasteboard& pasteboard) override
    {
        dragged = rows;
        if (!startsDrags)
            return false;
        pasteboard.declareTypes({kRowType});
        return true;
    }

    // The table's proposal is recorded before any redirection, so proposed keeps the first target
    // and accepted shows the final one. A drag from another source gets None whatever answer
    // holds.
    DragOperation validateDrop(
        TableView& table, const DraggingInfo& info, int row, TableViewDropOperation operation) override
    {
        proposed = {row, operation};
        if (dropsOntoWhole)
            table.setDropRow(-1, TableViewDropOperation::On);
        return info.source.get() == &table ? answer : DragOperation::None;
    }

    // Only a drop into a gap moves rows; one onto a row or the whole table is recorded and
    // accepted, and the names stay.
    bool acceptDrop(TableView& table, const DraggingInfo&, int row, TableViewDropOperation operation) override
    {
        accepted = {row, operation};
        if (operation == TableViewDropOperation::Above) {
            std::vector<std::string> moved;
            // Erasing from the highest index down keeps the lower indexes valid, and inserting at
            // the front restores the order. For rows 1 and 3 dropped above row 0, Alpha is taken
            // and then Green, moved becomes Green, Alpha, and the result is Green, Alpha, Red,
            // Blue.
            for (auto each = dragged.rbegin(); each != dragged.rend(); ++each) {
                moved.insert(moved.begin(), names[static_cast<std::size_t>(*each)]);
                names.erase(names.begin() + *each);
                // The gap is counted before the removal, so each dragged row above it shifts it up
                // by one. Row 0 dropped at 3 goes in at 2, after Green and Blue; at 3 it would
                // follow Alpha.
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
    // Empty until the table first proposes a drop, which tells a drag that never began from one
    // that was refused. Later proposals overwrite it, and nothing resets it.
    std::optional<Drop> proposed;
    std::optional<Drop> accepted;
    DragOperation answer = DragOperation::Move;
    bool startsDrags = true;
    bool dropsOntoWhole = false;
};

class TableViewTest : public testing::Test {
protected:
    // Four rows of 18 with 2 between them fill about 80 of the 200 in height, which leaves room
    // below them for the drops at y 190.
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
        // The middle of a row means the row itself, while 0.1 and 0.9 are near enough to an edge
        // to mean the gap above or below it.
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

    // Alpha moves to the front here. The next drag ends in the middle of a row, so it counts as On
    // and changes no order.
    user.drag(inRow(3), inRow(0, 0.1));
    EXPECT_EQ(names->accepted, Names::Drop(0, TableViewDropOperation::Above));
    user.drag(inRow(0), inRow(1));
    EXPECT_EQ(names->accepted, Names::Drop(1, TableViewDropOperation::On));
    // Below the last row the target is the gap after it, numbered by the count of rows, 4.
    user.drag(inRow(0), {*table, {100, 190}});
    EXPECT_EQ(names->accepted, Names::Drop(4, TableViewDropOperation::Above));
}

TEST_F(TableViewTest, APressOnTheSelectionDragsAllOfItAndAClickSelectsOneRow)
{
    user.click(inRow(1));
    user.click(inRow(3), kCommandKeyMask);
    // The press on row 3 must not reduce the selection to that row, or Alpha alone would be
    // dragged.
    user.drag(inRow(3), inRow(0, 0.1));
    EXPECT_EQ(names->dragged, (IndexSet{1, 3}));
    EXPECT_EQ(names->names, (std::vector<std::string>{"Green", "Alpha", "Red", "Blue"}));

    table->selectRowIndexes({0, 1});
    user.click(inRow(1));
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{1});
}

TEST_F(TableViewTest, ShiftSelectsFromTheAnchorAndCommandTogglesARow)
{
    user.click(inRow(1));
    user.click(inRow(3), kShiftKeyMask);
    EXPECT_EQ(table->selectedRowIndexes(), (IndexSet{1, 2, 3}));
    // The anchor is still row 1 from the plain click, so the range turns round to 0 and 1, and
    // rows 2 and 3 leave the selection.
    user.click(inRow(0), kShiftKeyMask);
    EXPECT_EQ(table->selectedRowIndexes(), (IndexSet{0, 1}));
    user.click(inRow(2), kCommandKeyMask);
    user.click(inRow(0), kCommandKeyMask);
    EXPECT_EQ(table->selectedRowIndexes(), (IndexSet{1, 2}));

    // With one row at most, Shift selects the row alone, and Command deselects it.
    table->setAllowsMultipleSelection(false);
    user.click(inRow(3), kShiftKeyMask);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{3});
    user.click(inRow(3), kCommandKeyMask);
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet{});
}

TEST_F(TableViewTest, RefusedDragsAndDropsChangeNothing)
{
    names->startsDrags = false;
    // The data source refuses before a drop is considered, so validateDrop is not reached; the
    // press alone selects row 0.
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
    // Copy has nothing in common with the source's mask of Move, so the drop ends without a call
    // of acceptDrop.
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

/// Refuses one row, and keeps the selection that each notice tells of.
struct Watcher : TableViewDelegate {
    bool shouldSelectRow(const TableView&, int row) override { return row != refused; }
    // The row is read at the moment of the notice, so a notice without a change would show up as a
    // repeated number.
    void tableViewSelectionDidChange(TableView& table) override { seen.push_back(table.selectedRow()); }

    int refused = 1;
    std::vector<int> seen;
};

TEST_F(TableViewTest, InASingleSelectionTableADragThatMovesNoRowsMovesTheSelection)
{
    const auto watcher = std::make_shared<Watcher>();
    table->setDelegate(std::shared_ptr<TableViewDelegate>(watcher));
    table->setAllowsMultipleSelection(false);
    names->startsDrags = false;

    // The press gives 0 and the move within row 0 nothing. Row 1 is refused, and the way to row 3
    // gives 2 and 3. The spot below the rows means 3 again, so it adds nothing; then come 2 and,
    // past the refused row 1, 0.
    user.press(inRow(0));
    // The pointer passes the rows between in its moves. Row 1 is refused; below the rows and above the table the
    // pointer stands for the last and the first row.
    for (const Spot& spot :
        {inRow(0, 0.9), inRow(1), inRow(3), Spot{*table, {100, 190}}, inRow(2), Spot{*table, {100, -30}}})
        user.dragTo(spot);
    user.release();
    EXPECT_EQ(watcher->seen, (std::vector{0, 2, 3, 2, 0}));
    EXPECT_EQ(names->proposed, std::nullopt);

    // Rows that can be dragged are dragged, and the selection stays.
    names->startsDrags = true;
    watcher->seen.clear();
    user.drag(inRow(0), inRow(2, 0.9));
    EXPECT_EQ(names->names, (std::vector<std::string>{"Green", "Blue", "Red", "Alpha"}));
    EXPECT_EQ(watcher->seen, std::vector<int>{});
}

/// Wants the highlight in the second column only.
struct SecondColumn : TableViewDelegate, TATableViewDelegate {
    bool tableViewShouldHightlightCellForTableColumn(const TableView&, int column) override { return column == 1; }
};

TEST_F(TableViewTest, AThemedTableHighlightsTheCellsThatItsDelegateWantsAndMakesItsWindowKey)
{
    const auto themed = std::make_shared<TATableView>();
    themed->setViewBased(false);
    themed->setDataSource(names);
    themed->addTableColumn({.width = 60});
    themed->addTableColumn({.resizesWithTable = true});
    themed->setHighlightColor(Color::redColor());
    themed->setGridColor(Color::blueColor());
    themed->setGridStyleMask(SolidVerticalGridLineMask);
    const auto titled = std::make_shared<Window>(Rect{400, 100, 200, 200}, Window::Titled);
    titled->orderFront();
    titled->contentView()->addSubview(themed);
    EXPECT_TRUE(titled->isKeyWindow());

    themed->setFrame({0, 0, 200, 200});
    themed->reloadData();
    themed->selectRowIndexes({1});
    const double middle = themed->rectOfRow(1).midY();
    const Spot first{*themed, {30, middle}};
    const Spot second{*themed, {themed->frameOfCell(1, 1).midX(), middle}};
    // Without such a delegate the whole row has the table's usual highlight.
    EXPECT_EQ(user.pixel(first), Color::selectedControlColor());
    EXPECT_EQ(user.pixel(second), Color::selectedControlColor());

    const auto judge = std::make_shared<SecondColumn>();
    // The table is handed the TableViewDelegate base, yet it also has to find the highlight
    // method, which comes from the other base.
    themed->setDelegate(std::shared_ptr<TableViewDelegate>(judge));
    themed->setNeedsDisplay();
    EXPECT_EQ(user.pixel(second), Color::redColor());
    EXPECT_NE(user.pixel(first), Color::redColor());
    EXPECT_NE(user.pixel(first), Color::selectedControlColor());

    // The line between the columns goes only as far down as the rows.
    const double line = themed->rectOfColumn(0).maxX() - 0.5;
    EXPECT_EQ(user.pixel({*themed, {line, 5}}), Color::blueColor());
    EXPECT_NE(user.pixel({*themed, {line, 150}}), Color::blueColor());
}

// Both themed lists start with the platform's highlight; the layer and image lists' controllers set another.
TEST_F(TableViewTest, BothThemedListsStartWithThePlatformsHighlight)
{
    ASSERT_NE(Color::highlightColor(), Color::selectedControlColor());
    EXPECT_EQ(std::make_shared<TATableView>()->highlightColor(), Color::highlightColor());
    EXPECT_EQ(std::make_shared<TAOutlineView>()->highlightColor(), Color::highlightColor());
}

struct Swatch {
    // For make_shared, since clang builds no aggregate from parentheses.
    explicit Swatch(int index)
        : index(index)
    {
    }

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
    // One notice for each of the two selections and one for the filter, which moves the selected
    // Swatch 1 from index 1 to 0.
    EXPECT_EQ(notices, 3);

    // Only two objects are arranged, so index 7 is out of range and clears the selection.
    swatches.setSelectionIndex(7);
    EXPECT_EQ(grid.selectionIndexes(), std::set<int>());
    // Swatch 9 passes the filter, so the arranged objects become 9, 1, 2, and removing index 2
    // leaves 9, 1. Neither edit selects anything.
    swatches.insertObjectAtArrangedObjectIndex(std::make_shared<Swatch>(9), 0);
    swatches.removeObjectAtArrangedObjectIndex(2);
    EXPECT_EQ(std::any_cast<std::shared_ptr<Swatch>>(grid.itemAtIndex(0)->representedObject())->index, 9);
    EXPECT_EQ(grid.numberOfItems(), 2);
    EXPECT_EQ(swatches.selectionIndex(), -1);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
