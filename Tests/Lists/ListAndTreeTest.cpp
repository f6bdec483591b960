/*
 * Works a plain list and a tree with clicks, drags and keys, and checks both what they show and
 * what the host hears of it. On the host's side a source holds the selected index, the filter or
 * the root node, and a responder receives double clicks. Trees read their rows from nodes that the
 * tests own and pass by raw pointer, so an element must be gone before nodes on the heap are
 * deleted. Lists answer with row indexes, trees with node ids.
 */
#include "Platform/Views/Tables/OutlineView.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TATreeViewController.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_TreeView.h"

namespace Tavon::Ardenix::Testing {
namespace {

using DataBinding::ITreeData;

using ListAndTreeTest = FrameworkTest;

// Gives the centre of the row as it lies at the time of the call. Ask again after scrolling or
// expanding, since the same row may then be elsewhere.
Spot rowOf(const Platform::TableView& table, int row)
{
    return {table, table.rectOfRow(row).center()};
}

// A node shows its number as its caption, so Node(7) reads "7". It does not own its children:
// whoever made them must keep them alive as long as a tree shows them, and free them afterwards if
// they came from new.
struct Node : ITreeData {
    Node(std::int16_t nodeId, std::vector<ITreeData*> childNodes = {})
        : number(nodeId)
        , nodes(std::move(childNodes))
    {
    }

    std::wstring caption() const override { return std::to_wstring(number); }
    std::int16_t id() const override { return number; }
    std::span<ITreeData* const> children() const override { return nodes; }

    std::int16_t number;
    // Open to the tests, which can add children without the tree being told.
    std::vector<ITreeData*> nodes;
};

TEST_F(ListAndTreeTest, ClicksAndArrowsSelectAndADoubleClickIsReported)
{
    // The source starts at 1, so row 1 must be selected as soon as the list is shown.
    auto& selected = host.addSource("selected", 1);
    auto& opened = host.addResponder("open");
    auto& ui = show(R"(<list id="l" width="160" height="120" items="A;B;C" selected="data-source:selected;"
        onDoubleClick="open"/>)");
    auto& table = ui.view<Platform::TableView>("l");
    EXPECT_EQ(table.selectedRow(), 1);

    // The double click both selects row 2 and is reported, once and not once per click. It also
    // leaves the keyboard with the list, which the arrow key below relies on.
    user.doubleClick(rowOf(table, 2));
    EXPECT_EQ(selected.getValue(), 2);
    EXPECT_EQ(opened.eventCount(), 1);

    user.pressKey(Platform::KeyCharacter::UpArrow);
    EXPECT_EQ(selected.getValue(), 1);
}

TEST_F(ListAndTreeTest, ADragAcrossTheRowsOfAListOrATreeSelectsTheRowUnderThePointer)
{
    auto& selected = host.addSource("selected", 0);
    Node root(0, {new Node(1), new Node(2), new Node(3)});
    host.addSource<ITreeData*>("root", &root);
    // Four names and 26 letters make 30 rows, more than the list's half of the 240 points can
    // show, so there is something to scroll to.
    std::string items = "Acrylic;Chalk;Gouache;Ink";
    for (char name = 'A'; name <= 'Z'; ++name)
        items += std::string(";") + name;
    auto& ui = show(R"(<container width="160" height="240" flow="equal-vertical"><list id="l" items=")" + items
        + R"(" selected="data-source:selected;"/><tree id="t" data-source="root"/></container>)");
    auto& table = ui.view<Platform::TableView>("l");

    user.press(rowOf(table, 0));
    // Down, back up and down again: the selection has to follow the pointer both ways.
    for (const int row : {2, 1, 3}) {
        user.dragTo(rowOf(table, row));
        EXPECT_EQ(selected.getValue(), row);
    }
    // Past the bottom of the list the rows below come into view as the pointer goes.
    const Platform::Rect shown = table.visibleRect();
    // The end of the range is one past the last row, hence the 1 taken off.
    const int lastShown = table.rowsInRect(shown).end - 1;
    // The button is still down, and the pointer is now 10 points under the visible part. The row
    // selected there was out of view before and must have been scrolled in whole.
    user.dragTo({table, {shown.midX(), shown.maxY() + 10}});
    const int below = selected.getValue();
    EXPECT_GT(below, lastShown);
    EXPECT_TRUE(table.visibleRect().contains(table.rectOfRow(below)));
    user.release();
    EXPECT_EQ(table.selectedRow(), below);

    auto& outline = ui.view<Platform::OutlineView>("t");
    // The tree answers with the node's id and not its row: row 2 holds Node(3), so the result is
    // 3.
    user.drag(rowOf(outline, 0), rowOf(outline, 2));
    EXPECT_EQ(ui.get<Framework::TreeView>("t").getSelectedItem(), 3);
    // The tree reads its rows from these nodes, so it has to go before they are deleted.
    ui.destroy("t");
    for (ITreeData* node : root.nodes)
        delete node;
}

// In a palette, which takes the keyboard only for a view that needs it, while the main window has it.
TEST_F(ListAndTreeTest, KeysMoveTheSelectionOfAListAndATreeInAPalette)
{
    auto& selected = host.addSource("selected", 0);
    Node leaf(7);
    // The branch and its leaf live on the stack, while nodes 4 and 5 come from new. The clean-up
    // at the end depends on this difference and on the branch being first.
    Node branch(3, {&leaf});
    Node root(0, {&branch, new Node(4), new Node(5)});
    host.addSource<ITreeData*>("root", &root);
    // Gives the main window something to show first, so that the palette opens beside a window
    // that has the keyboard.
    show("<label caption='Canvas'/>");
    std::string items = "A";
    for (char name = 'B'; name <= 'Z'; ++name)
        items += std::string(";") + name;
    auto& ui = load(R"(<palette id="p" width="160" height="300" flow="equal-vertical">
        <list id="l" items=")"
        + items + R"(" selected="data-source:selected;"/>
        <tree id="t" data-source="root"/></palette>)");
    ui["p"].show();
    auto& table = ui.view<Platform::TableView>("l");

    user.click(rowOf(table, 2));
    // The steps build on each other, starting from the click on row 2: down to 3, End to 25 (the
    // last of 26 letters), up to 24, Home to 0. Where Page Down lands depends on the height of a
    // page, so -1 marks it as not checked; Page Up must then return to 0.
    const struct {
        char16_t key;
        int row;
    } steps[] = {{Platform::KeyCharacter::DownArrow, 3}, {Platform::KeyCharacter::End, 25},
        {Platform::KeyCharacter::UpArrow, 24}, {Platform::KeyCharacter::Home, 0},
        {Platform::KeyCharacter::PageDown, -1}, {Platform::KeyCharacter::PageUp, 0}};
    for (const auto& step : steps) {
        user.pressKey(step.key);
        if (step.row >= 0) {
            EXPECT_EQ(selected.getValue(), step.row) << static_cast<int>(step.key);
        }
    }
    const Platform::TableView::RowRange shown = table.rowsInRect(table.visibleRect());
    // With more than two rows to a page, a page step differs from the single step of an arrow key.
    EXPECT_GT(shown.end - shown.first, 2);
    user.pressKey(Platform::KeyCharacter::PageDown);
    // From row 0 the selection moves by the rows in view less one: with ten in view it would land
    // on row 9.
    EXPECT_EQ(selected.getValue(), shown.end - shown.first - 1) << "a page down, less a row";
    EXPECT_TRUE(table.rowsInRect(table.visibleRect()).end > selected.getValue());

    auto& outline = ui.view<Platform::OutlineView>("t");
    user.click(rowOf(outline, 0));
    // Right opens the branch, so its one child joins the three rows at the top level.
    user.pressKey(Platform::KeyCharacter::RightArrow);
    EXPECT_EQ(outline.numberOfRows(), 4);
    user.pressKey(Platform::KeyCharacter::DownArrow);
    EXPECT_EQ(outline.selectedRow(), 1);
    // The first Left on the child just moves to the parent and leaves four rows. The second, on
    // the open parent, closes it.
    user.pressKey(Platform::KeyCharacter::LeftArrow);
    EXPECT_EQ(outline.selectedRow(), 0) << "a child hands the selection to its parent";
    EXPECT_EQ(outline.numberOfRows(), 4);
    user.pressKey(Platform::KeyCharacter::LeftArrow);
    EXPECT_EQ(outline.numberOfRows(), 3);

    // Neither keeps Tab: it goes round the views that take typing, and Shift-Tab back.
    Platform::Window& window = *table.window();
    user.pressKey(Platform::KeyCharacter::Tab);
    EXPECT_EQ(window.firstResponder(), &table);
    user.pressKey(Platform::KeyCharacter::Tab);
    EXPECT_EQ(window.firstResponder(), &outline);
    user.pressKey(Platform::KeyCharacter::Tab, Platform::kShiftKeyMask);
    EXPECT_EQ(window.firstResponder(), &table);
    ui.destroy("p");
    // Starts at the second node because the first is the branch on the stack, which must not be
    // deleted.
    for (ITreeData* node : std::vector(root.nodes.begin() + 1, root.nodes.end()))
        delete node;
}

TEST_F(ListAndTreeTest, UnderAFilterTheHostDealsInIndexesOfTheFullList)
{
    auto& selected = host.addSource("selected", 0);
    auto& filter = host.addSource("filter", L"");
    auto& ui = show(R"(<list id="l" width="160" height="120" items="Oil;Ink;Chalk;Ink"
        selected="data-source:selected;" filter="data-source:filter;"/>)");
    auto& table = ui.view<Platform::TableView>("l");

    // The match ignores case and finds both "Ink" entries, at 1 and 3 of the full list. "Oil",
    // selected until now, is hidden, so the selection moves to the first match and the host reads
    // 1, not row 0.
    filter.setValue(L"iN", nullptr);
    user.settle();
    EXPECT_EQ(table.numberOfRows(), 2);
    EXPECT_EQ(selected.getValue(), 1);

    // Row 1 of the filtered table is entry 3 of the full list, and 3 is what the host gets.
    user.click(rowOf(table, 1));
    EXPECT_EQ(selected.getValue(), 3);

    // An index past the end, no index, and "Chalk", which the filter hides. None has a row, yet
    // the host's value must stay as it was set. Setting 1 first gives the table a selection to
    // lose.
    for (const int hidden : {99, -1, 2}) {
        selected.setValue(1, nullptr);
        selected.setValue(hidden, nullptr);
        EXPECT_EQ(table.selectedRow(), -1);
        EXPECT_EQ(selected.getValue(), hidden);
    }

    // The last hidden value, 2, was kept, so "Chalk" is selected once it has a row again.
    filter.setValue(L"", nullptr);
    EXPECT_EQ(table.selectedRow(), 2);
}

TEST_F(ListAndTreeTest, ADoubleClickGivesTheNodesIdAndANewRootKeepsWhatIsExpanded)
{
    Node leaf(7);
    Node branch(3, {&leaf});
    auto gone = std::make_unique<Node>(4);
    Node firstRoot(0, {gone.get(), &branch});
    Node secondRoot(0, {&branch});
    auto& root = host.addSource<ITreeData*>("root", &firstRoot);
    int reported = 0;
    host.addResponder("open", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        reported = dynamic_cast<const Framework::TreeViewDoubleClickArguments&>(*arguments).id;
    });
    auto& ui = show(R"(<container width="160" height="240" flow="equal-vertical">
        <tree id="t" data-source="root" onDoubleClick="open"/><tree id="none"/></container>)");
    auto& outline = ui.view<Platform::OutlineView>("t");
    EXPECT_EQ(ui.view<Platform::OutlineView>("none").numberOfRows(), 0);
    // A node without children has no triangle.
    EXPECT_TRUE(outline.frameOfOutlineCell(0).isEmpty());
    EXPECT_FALSE(outline.frameOfOutlineCell(1).isEmpty());

    // Opens the branch in row 1, which puts its leaf, with the id 7, in row 2.
    user.click({outline, outline.frameOfOutlineCell(1).center()});
    user.doubleClick(rowOf(outline, 2));
    EXPECT_EQ(reported, 7);

    // The old root's first child is destroyed while the tree still shows that root, so changing to
    // the new one must not read the old nodes.
    gone.reset();
    root.setValue(&secondRoot, nullptr);
    // The branch is now in row 0 and still open, with the leaf in row 1. The selection went with
    // the leaf from row 2 to row 1.
    EXPECT_EQ(outline.numberOfRows(), 2);
    EXPECT_EQ(outline.selectedRow(), 1);

    // A point below both rows. It reports -1 and not the leaf, although the leaf was selected.
    user.doubleClick({outline, {50, 90}});
    EXPECT_EQ(reported, -1);
    ui.destroy("t");
}

// An outline row whose node has no host node behind it, such as one that another source of rows put there.
struct Bare : Platform::OutlineViewDataSource {
    // An empty item stands for the root, which has one child; that child has none.
    int numberOfChildrenOfItem(const Platform::OutlineItem& item) override { return item ? 0 : 1; }
    Platform::OutlineItem outlineViewChildOfItem(int, const Platform::OutlineItem&) override { return node; }
    bool isItemExpandable(const Platform::OutlineItem&) override { return false; }
    Platform::String objectValueForTableColumn(int, const Platform::OutlineItem&) override { return "Bare"; }
    std::shared_ptr<TANode> node = std::make_shared<TANode>();
};

TEST_F(ListAndTreeTest, ARowWithoutANodeIsNoSelection)
{
    // A root without children leaves the tree empty at first, so the one row counted below comes
    // from the replaced data source.
    Node root(0, {});
    host.addSource<ITreeData*>("root", &root);
    int reported = 0;
    host.addResponder("open", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        reported = dynamic_cast<const Framework::TreeViewDoubleClickArguments&>(*arguments).id;
    });
    auto& ui = show(R"(<tree id="t" data-source="root" onDoubleClick="open" width="160" height="120"/>)");
    auto& outline = ui.view<Platform::OutlineView>("t");
    const auto bare = std::make_shared<Bare>();
    // Takes the place of the element's own data source; the reload makes the outline ask the new
    // one for rows.
    outline.setDataSource(bare);
    outline.reloadData();
    ASSERT_EQ(outline.numberOfRows(), 1);

    // The count starts at 0, so -1 shows that the double click was reported, with no node to name.
    user.doubleClick(rowOf(outline, 0));
    EXPECT_EQ(reported, -1);
    EXPECT_EQ(ui.get<Framework::TreeView>("t").getSelectedItem(), -1);
}

TEST_F(ListAndTreeTest, AnIndexTheListDoesNotHaveSelectsNothing)
{
    auto& selected = host.addSource("selected", 7);
    auto& ui = show(R"(<list id="l" width="160" height="120" items="A;B;C" selected="data-source:selected;"/>)");
    auto& table = ui.view<Platform::TableView>("l");
    EXPECT_EQ(table.selectedRow(), -1);
    // Going back to 2 in between makes each negative index clear a real selection. The expected
    // row is the index itself or, for any negative one, -1: 2 stays 2 and -25536 becomes -1.
    for (const int index : {2, -1, 2, -25536}) {
        selected = index;
        EXPECT_EQ(table.selectedRow(), std::max(index, -1)) << index;
    }
    user.click(rowOf(table, 0));
    EXPECT_EQ(selected.getValue(), 0);
}

TEST_F(ListAndTreeTest, TwoSelectedNodesAreNoSelectionAndNodesTheHostAddsLaterDoNoHarm)
{
    Node first(1);
    Node second(2);
    Node root(0, {&first, &second});
    host.addSource<ITreeData*>("root", &root);
    int reported = 0;
    host.addResponder("open", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        reported = dynamic_cast<const Framework::TreeViewDoubleClickArguments&>(*arguments).id;
    });
    auto& ui = show(R"(<tree id="t" data-source="root" onDoubleClick="open" width="160" height="120"/>)");
    auto& outline = ui.view<Platform::OutlineView>("t");
    // Two rows selected together give no single id to return.
    outline.selectRowIndexes({0, 1});
    EXPECT_EQ(ui.get<Framework::TreeView>("t").getSelectedItem(), -1);

    Node added(3);
    // The tree is not told of the change. Growing the vector may also move its storage, so a span
    // that children() returned earlier may no longer be valid. After the reload, row 0 must still
    // lead to node 1.
    root.nodes.push_back(&added);
    first.nodes.push_back(&added);
    outline.reloadData();
    user.doubleClick(rowOf(outline, 0));
    EXPECT_EQ(reported, 1);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
