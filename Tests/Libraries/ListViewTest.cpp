// The single column of rows that the library collection stacks its libraries in.

#include "Platform/Views/Controls/ScrollView.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TAListView.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;

/// A row that wants to be as high as it is told.
class Row : public View {
public:
    explicit Row(double wanted)
        : height(wanted)
    {
    }
    double desiredHeightForWidth(double) const override { return height; }

    // Left open to change: a test raises it to 45 and then sets the content again to have the row
    // measured anew.
    double height;
};

/// An object that brings its row along, as the library collection's objects do.
struct Entry : TAListViewObject {
    explicit Entry(double height = 20)
        : row(std::make_shared<Row>(height))
    {
    }
    // Hands out the same row at each call, so a test can tell by pointer whether a row was kept or
    // lost.
    std::shared_ptr<View> view() const override { return row; }
    std::shared_ptr<Row> row;
};

// Makes items around the entry's own row instead of copying a prototype, and counts them in
// itemsMade. A rebuild that reuses an item leaves the count as it was, which is how the tests tell
// reuse from replacement.
class EntryListView : public TAListView {
public:
    std::shared_ptr<TAListViewItem> newItemForRepresentedObject(const Object& object) override
    {
        ++itemsMade;
        auto item = std::make_shared<TAListViewItem>();
        item->setRepresentedObject(object);
        item->showView(object->view());
        return item;
    }
    int itemsMade = 0;
};

class ListViewTest : public FrameworkTest {
protected:
    ListViewTest()
    {
        scrollView->setHasVerticalScroller(true);
        scrollView->setDocumentView(list);
    }

    /// The rows from the top, by the entries that they show.
    std::vector<TAListView::Object> shown()
    {
        scrollView->layoutSubtreeIfNeeded();
        std::vector<std::shared_ptr<View>> rows(list->subviews().begin(), list->subviews().end());
        std::ranges::sort(rows, {}, [](const auto& row) { return row->frame().minY(); });
        std::vector<TAListView::Object> objects;
        for (const auto& row : rows) {
            // Rows are matched to entries by pointer, and a subview that belongs to no entry is
            // left out of the result.
            for (const auto& entry : entries) {
                if (entry->row == row)
                    objects.push_back(entry);
            }
        }
        return objects;
    }

    std::shared_ptr<ScrollView> scrollView = std::make_shared<ScrollView>(Rect{0, 0, 300, 60});
    std::shared_ptr<EntryListView> list = std::make_shared<EntryListView>();
    std::vector<std::shared_ptr<Entry>> entries{
        std::make_shared<Entry>(20), std::make_shared<Entry>(30), std::make_shared<Entry>(40)};
};

TEST_F(ListViewTest, ARebuildKeepsTheRowsOfObjectsThatStay)
{
    const auto& [a, b, c] = std::tie(entries[0], entries[1], entries[2]);
    list->setContent({a, b});
    const auto itemOfA = list->displayedItems()[0];

    // Two items exist and only c needs a new one, which makes three. The rows that stay keep their
    // old order and the new one goes last, so b, c, a is shown as a, b, c.
    list->setContent({b, c, a});
    EXPECT_EQ(list->itemsMade, 3);
    EXPECT_EQ(list->displayedItems()[0], itemOfA);
    EXPECT_EQ(shown(), (std::vector<TAListView::Object>{a, b, c}));

    list->setContent({b});
    EXPECT_EQ(shown(), (std::vector<TAListView::Object>{b}));
    EXPECT_EQ(a->row->superview(), nullptr);
    EXPECT_EQ(itemOfA->listView(), nullptr);

    // The same objects again keep their rows, which are laid out again.
    scrollView->layoutSubtreeIfNeeded();
    // The layout above clears what was pending, so the 45 below has to come from setting the
    // content again with the same object.
    b->row->height = 45;
    list->setContent({b});
    EXPECT_EQ(list->itemsMade, 3);
    EXPECT_EQ(shown(), (std::vector<TAListView::Object>{b}));
    EXPECT_EQ(b->row->frame().height(), 45);

    // A new prototype drops the rows, and the same objects handed over again get new ones.
    list->setItemPrototype(std::make_shared<TAListViewItem>());
    EXPECT_EQ(shown(), (std::vector<TAListView::Object>{}));
    list->setContent({b});
    // newItemForRepresentedObject is overridden here and looks at no prototype, so b gets its
    // second item from the fourth call counted.
    EXPECT_EQ(list->itemsMade, 4);
    EXPECT_EQ(shown(), (std::vector<TAListView::Object>{b}));
}

TEST_F(ListViewTest, RowsStackFromTheTopAsWideAsTheScrollViewLeaves)
{
    scrollView->setAutohidesScrollers(true);
    scrollView->setFrameSize({300, 100});
    list->setContent({entries.begin(), entries.end()});
    scrollView->layoutSubtreeIfNeeded();
    // The rows need 20 + 30 + 40 = 90 of the 100 points, so the scroller stays hidden. Each row
    // starts where the one before ends: 0, 20, 50.
    EXPECT_EQ(entries[0]->row->frame(), Rect(0, 0, 298, 20));
    EXPECT_EQ(entries[1]->row->frame(), Rect(0, 20, 298, 30));
    EXPECT_EQ(entries[2]->row->frame(), Rect(0, 50, 298, 40));
    EXPECT_EQ(list->frame().size, Size(298, 90));

    scrollView->setFrameSize({300, 60});
    scrollView->layoutSubtreeIfNeeded();
    // Now 90 points do not fit in 60, the scroller appears, and its 15 points come off the width:
    // 298 - 15 = 283.
    EXPECT_EQ(entries[2]->row->frame(), Rect(0, 50, 283, 40));
}

TEST_F(ListViewTest, TheSelectionFollowsTheRules)
{
    list->setContent({entries.begin(), entries.end()});
    list->setSelectionIndexes({2, 1});
    // Without multiple selection the lowest index wins, whatever the order given: 2, 1 leaves 1.
    EXPECT_EQ(list->selectionIndexes(), (std::set{1}));
    EXPECT_TRUE(list->displayedItems()[1]->isSelected());

    list->setAllowsMultipleSelection(true);
    list->setSelectionIndexes({0, 2});
    EXPECT_FALSE(list->displayedItems()[1]->isSelected());
    scrollView->layoutSubtreeIfNeeded();
    list->setAllowsMultipleSelection(false);
    EXPECT_EQ(list->selectionIndexes(), (std::set{0}));

    // The only selected row that the user deselects keeps its index while the list avoids an empty selection.
    list->setAvoidsEmptySelection(true);
    list->displayedItems()[0]->setSelected(false);
    EXPECT_EQ(list->selectionIndexes(), (std::set{0}));
    list->displayedItems()[2]->setSelected(true);
    EXPECT_EQ(list->selectionIndexes(), (std::set{2}));
    EXPECT_FALSE(list->displayedItems()[0]->isSelected());

    list->setContent({});
    list->setSelectionIndexes({});
    // With an empty selection avoided, an empty set turns into index 0 even though the list has no
    // rows to select.
    EXPECT_EQ(list->selectionIndexes(), (std::set{0}));
}

TEST_F(ListViewTest, TurningMultipleSelectionOffScrollsToTheFirstSelectedRowThatThereIs)
{
    scrollView->setFrameSize({300, 40});
    list->setContent({entries.begin(), entries.end()});
    list->setAllowsMultipleSelection(true);
    scrollView->layoutSubtreeIfNeeded();

    list->setSelectionIndexes({2, 1});
    list->setAllowsMultipleSelection(false);
    // Row 1 lies from 20 to 50 and the view shows 40 points, so scrolling just far enough to show
    // its end gives 50 - 40 = 10.
    EXPECT_EQ(scrollView->documentVisibleRect().minY(), 10);

    // An index beyond the content stays selected, but there is nothing there to scroll to.
    scrollView->contentView().scrollToPoint({0, 0});
    // The scroll position was put back to 0 first, or the 10 from the step before would hide
    // whether anything moved.
    list->setAllowsMultipleSelection(true);
    list->setSelectionIndexes({5, 7});
    list->setAllowsMultipleSelection(false);
    EXPECT_EQ(list->selectionIndexes(), (std::set{5}));
    EXPECT_EQ(list->frameForItemAtIndex(5), Rect());
    EXPECT_EQ(scrollView->documentVisibleRect().minY(), 0);
}

/// An item whose view is built afresh for each copy.
class LabelItem : public TAListViewItem {
protected:
    std::shared_ptr<TAListViewItem> makeCopy() const override { return std::make_shared<LabelItem>(); }
    // makeCopy passes no view on, so a copy gets its Row from here and shares none with the
    // prototype.
    void loadView() override { setView(std::make_shared<Row>(25)); }
};

TEST_F(ListViewTest, ItemsAreCopiesOfThePrototype)
{
    const auto plain = std::make_shared<TAListView>();
    scrollView->setDocumentView(plain);
    // Asked directly for an item without a prototype, the list throws; through setContent the same
    // failure is logged and leaves the list without items.
    EXPECT_THROW(plain->newItemForRepresentedObject(entries[0]), std::invalid_argument);
    plain->setContent({entries[0]});
    EXPECT_TRUE(logged("prototype must not be nil"));
    EXPECT_TRUE(plain->displayedItems().empty());

    const auto prototype = std::make_shared<LabelItem>();
    plain->setItemPrototype(prototype);
    plain->setContent({entries[0], entries[1]});
    ASSERT_EQ(plain->displayedItems().size(), 2U);
    const auto& copy = plain->displayedItems()[1];
    EXPECT_NE(dynamic_cast<LabelItem*>(copy.get()), nullptr);
    EXPECT_EQ(copy->object(), entries[1]);
    EXPECT_NE(copy->view(), prototype->view());
    EXPECT_EQ(copy->view()->superview(), plain.get());
    EXPECT_EQ(copy->listView(), plain.get());
    scrollView->layoutSubtreeIfNeeded();
    EXPECT_EQ(plain->frame().height(), 50);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
