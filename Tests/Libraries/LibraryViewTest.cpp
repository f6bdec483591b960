// A library's view: its items and the selection that it shares with the host.

#include "Tests/Libraries/LibraryView.h"

namespace Tavon::Ardenix::Testing {
namespace {

// Two numberings meet here: the list's indexes count hidden items and the view's rows do not. With
// papers2 hidden, papers3 is index 2 in the list but row 1 in the view.
TEST_F(LibraryViewTest, RowsCountTheVisibleItemsOnly)
{
    papers.setVisible(L"papers2", false);
    papers.items()->setSelectedIndex(2);
    Adapter& library = showLibrary();
    EXPECT_EQ(shownIds(library), (std::vector<std::string>{"papers1", "papers3", "papers4", "papers5"}));
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{1});
    EXPECT_TRUE(itemView(library, 1).isSelected());
    // The selected item's border, in the theme's colour when no trait gives one.
    const Platform::Color border = user.pixel({itemView(library, 1), {0.5, 18}});
    EXPECT_NEAR(border.red(), 0xB8 / 255.0, 0.02);
    EXPECT_NEAR(border.green(), 0xEA / 255.0, 0.02);
    EXPECT_NEAR(border.blue(), 0x4C / 255.0, 0.02);

    user.click(itemView(library, 2));
    // Row 2 shows papers4, which is index 3 in the list: the click is translated back to the
    // list's numbering, while getVisibleIndex stays with the rows.
    EXPECT_EQ(papers.items()->getSelectedIndex(), 3U);
    EXPECT_EQ(library.getVisibleIndex(), 2);

    // A hidden item that the host selects shows no selection.
    papers.items()->setSelectedIndex(1);
    // Index 1 is the hidden papers2. It has no row, hence -1, yet getSelectedIndex still gives the
    // list's own index.
    EXPECT_EQ(library.getVisibleIndex(), -1);
    EXPECT_EQ(library.getSelectedIndex(false), 1);
    EXPECT_TRUE(viewOf(library).collectionView()->selectionIndexes().empty());
}

TEST_F(LibraryViewTest, ArrowKeysChooseAsClicksDo)
{
    Example::Library& many = host.addLibrary(L"Brushes", L"brush", "many", 12);
    int events = 0;
    host.addResponder("picked", [&] { ++events; });
    auto& library = show(R"(<libraryview id="lib" width="200" height="150" data-source="many"
        on-user-left-clicked-something="picked"/>)")
                        .get<Adapter>("lib");
    const Platform::CollectionView& grid = *viewOf(library).collectionView();
    // The number of columns is read from the layout, by counting the items that share the first
    // one's y, so the expected target of the down arrow follows the grid's spacing.
    int columns = 1;
    while (columns < grid.numberOfItems() && grid.frameForItemAtIndex(columns).y() == grid.frameForItemAtIndex(0).y())
        ++columns;
    ASSERT_LT(columns, grid.numberOfItems()) << "more than one row";

    user.click(itemView(library, 0));
    const struct {
        char16_t key;
        std::size_t chosen;
    } steps[] = {{Platform::KeyCharacter::RightArrow, 1}, {Platform::KeyCharacter::LeftArrow, 0},
        {Platform::KeyCharacter::LeftArrow, 0}, {Platform::KeyCharacter::DownArrow, std::size_t(columns)},
        {Platform::KeyCharacter::UpArrow, 0}, {Platform::KeyCharacter::End, 11}, {Platform::KeyCharacter::Home, 0}};
    // The count starts at 1 for the click on row 0. A key that leaves the index as it was adds
    // nothing: the second left arrow stays at 0 and fires no event, so the seven steps end at 7.
    int choices = 1;
    for (const auto& step : steps) {
        const std::size_t before = many.items()->getSelectedIndex();
        user.pressKey(step.key);
        EXPECT_EQ(many.items()->getSelectedIndex(), step.chosen) << static_cast<int>(step.key);
        choices += step.chosen != before ? 1 : 0;
        EXPECT_EQ(events, choices) << static_cast<int>(step.key);
    }

    // After an item chosen quietly by a right click, a key's choice is heard as a click's is.
    user.rightClick(itemView(library, 3));
    EXPECT_EQ(events, choices);
    user.pressKey(Platform::KeyCharacter::RightArrow);
    EXPECT_EQ(many.items()->getSelectedIndex(), 4U);
    EXPECT_EQ(events, choices + 1);
}

// As in the lists: a page is the rows in sight less one, and the keys stop at the first and the last item.
TEST_F(LibraryViewTest, ThePageKeysMoveTheChoiceByTheRowsInSight)
{
    Example::Library& many = host.addLibrary(L"Brushes", L"brush", "many", 60);
    auto& library = show(R"(<libraryview id="lib" width="200" height="150" data-source="many"/>)").get<Adapter>("lib");
    const Platform::CollectionView& grid = *viewOf(library).collectionView();
    user.click(itemView(library, 0));
    const Platform::Rect first = grid.frameForItemAtIndex(0);
    int columns = 1;
    while (columns < grid.numberOfItems() && grid.frameForItemAtIndex(columns).y() == first.y())
        ++columns;
    // The cast drops a row that is only partly in sight. With 4 whole rows of 5 columns, a page
    // would be (4 - 1) * 5 = 15 items.
    const int rowsInSight = static_cast<int>(grid.visibleRect().height() / first.height());
    ASSERT_GE(rowsInSight, 2);
    const auto page = static_cast<std::size_t>((rowsInSight - 1) * columns);
    // Two pages down must stay short of the last index, 59, or the second step would stop at the
    // end and not at 2 * page.
    ASSERT_LT(2 * page, 59U);

    const struct {
        char16_t key;
        std::size_t chosen;
    } steps[] = {{Platform::KeyCharacter::PageDown, page}, {Platform::KeyCharacter::PageDown, 2 * page},
        {Platform::KeyCharacter::PageUp, page}, {Platform::KeyCharacter::End, 59},
        {Platform::KeyCharacter::PageDown, 59}, {Platform::KeyCharacter::PageUp, 59 - page},
        {Platform::KeyCharacter::Home, 0}, {Platform::KeyCharacter::PageUp, 0}};
    for (const auto& step : steps) {
        user.pressKey(step.key);
        EXPECT_EQ(many.items()->getSelectedIndex(), step.chosen) << static_cast<int>(step.key);
    }
}

TEST_F(LibraryViewTest, AHostThatKeepsTheSelectionAsAnIdHearsOfEachNewChoice)
{
    auto& selection = host.addSource("brush", L"");
    // The view is named Papers, and an id shows as selected in a named view only if the host
    // places it in the library of that name.
    for (const auto* id : {L"papers1", L"papers2", L"papers3"})
        host.setLibraryOfItem(id, L"Papers");
    std::vector<std::wstring> chosen;
    int nullArguments = 0;
    host.addResponder("picked", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        // A cast of null gives null, so the else branch counts events without arguments as well as
        // those with arguments of another type.
        if (const auto* choice = dynamic_cast<const DataBinding::SelectItemChangedArguments*>(arguments))
            chosen.push_back(choice->item->uniqueId());
        else
            ++nullArguments;
    });
    Adapter& library = showLibrary(R"(library-name="Papers" overrideSelectionChanged="data-source:brush;"
        on-user-left-clicked-something="picked")");

    user.click(itemView(library, 2));
    EXPECT_EQ(selection.getValue(), L"papers3");
    EXPECT_EQ(chosen, std::vector<std::wstring>{L"papers3"});
    // The choice went into the host's source alone; the list's own selection is never set.
    EXPECT_EQ(papers.items()->getSelectedIndex(), DataBinding::IListDataSource::kNoSelection);

    // The same item again changes nothing, unless the library reselects.
    user.click(itemView(library, 2));
    // The sum covers both kinds of event, so 1 means that the second click fired neither.
    EXPECT_EQ(chosen.size() + nullArguments, 1U);
    library.setForceReselect(true);
    std::vector<std::wstring> written;
    struct Recorder : DataBinding::IDataListener {
        // A local class cannot use the function's local variables, so the vector is handed over by
        // pointer.
        std::vector<std::wstring>* values;
        void onSourceChanged(const DataBinding::IDataSource* source) override
        {
            values->push_back(dynamic_cast<const DataBinding::DataSource<std::wstring>*>(source)->getValue());
        }
    } recorder;
    recorder.values = &written;
    selection.registerForChangeNotifications(&recorder, false);
    user.click(itemView(library, 2));
    // Reselecting clears the id before writing it again, which makes the source change twice
    // although it ends at the value it had. The one event without an item comes with this click.
    EXPECT_EQ(written, (std::vector<std::wstring>{L"", L"papers3"}));
    EXPECT_EQ(nullArguments, 1);
    // The recorder is a local and must be taken off before it goes; the writes below would also
    // reach it.
    selection.unregisterForChangeNotifications(&recorder);

    // An id that the host places in another library shows no selection here.
    selection = L"papers4";
    EXPECT_TRUE(viewOf(library).collectionView()->selectionIndexes().empty());
    selection = L"papers1";
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{0});
}

TEST_F(LibraryViewTest, AReselectOfTheListsItemSetsTheListAgainAndTellsNoResponder)
{
    int events = 0;
    host.addResponder("picked", [&] { ++events; });
    Adapter& library = showLibrary(R"(force-reselect="true" on-user-left-clicked-something="picked")");
    // This selection is made before the recorder listens, so the record starts with the click.
    papers.items()->setSelectedIndex(1);
    struct Recorder : DataBinding::IDataListener {
        std::vector<std::size_t> selected;
        void onSourceChanged(const DataBinding::IDataSource* source) override
        {
            selected.push_back(dynamic_cast<const DataBinding::IListDataSource*>(source)->getSelectedIndex());
        }
    } recorder;
    papers.items()->registerForChangeNotifications(&recorder, false);

    user.click(itemView(library, 1));
    // The index goes to no selection and back to 1, so listeners hear of a choice that ends where
    // it began. The responder stays silent, as the item is the same.
    EXPECT_EQ(recorder.selected, (std::vector<std::size_t>{DataBinding::IListDataSource::kNoSelection, 1}));
    EXPECT_EQ(events, 0);
    user.click(itemView(library, 2));
    EXPECT_EQ(recorder.selected.back(), 2U);
    EXPECT_EQ(events, 1);
    papers.items()->unregisterForChangeNotifications(&recorder);
}

TEST_F(LibraryViewTest, ALibraryWithoutANameShowsTheHostsSelectionWhereverTheHostPlacesIt)
{
    auto& selection = host.addSource("brush", L"papers2");
    host.setLibraryOfItem(L"papers2", L"Elsewhere");
    host.setLibraryOfItem(L"papers4", L"Papers");
    Adapter& library = showLibrary(R"(overrideSelectionChanged="data-source:brush;")");
    // With no library-name there is nothing to compare the host's placement with: papers2 is
    // selected at row 1 even though it is placed in Elsewhere.
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{1});
    selection = L"papers4";
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{3});
}

TEST_F(LibraryViewTest, AListThatTheHostDestroysIsForgotten)
{
    auto& first = host.addList<DataBinding::ILibraryItem*>("first", {{papers.findItem(L"papers1")}});
    auto& second = host.addList<DataBinding::ILibraryItem*>("second", {{papers.findItem(L"papers2")}});
    auto& ui = show(R"(<libraryview id="lib" width="200" height="150" items="data-source:second;"/>)");
    auto& library = ui.get<Adapter>("lib");
    ASSERT_EQ(library.getItems(), &second);

    // A library collection hands its views their lists, which the host may destroy before it says so.
    library.setItems(&first);
    // setItems is followed by updateItemsList here and below, and the shown ids are read only
    // after both.
    library.updateItemsList();
    EXPECT_EQ(shownIds(library), std::vector<std::string>{"papers1"});
    host.removeSource("first");
    // The view drops its pointer when the source is removed, so the next setItems starts from no
    // list and not from a destroyed one.
    EXPECT_EQ(library.getItems(), nullptr);
    library.setItems(&second);
    library.updateItemsList();
    EXPECT_EQ(shownIds(library), std::vector<std::string>{"papers2"});
    // A change inside the list that the view already holds needs no updateItemsList: the view
    // empties by itself.
    second.setItems({});
    EXPECT_TRUE(shownIds(library).empty());
}

TEST_F(LibraryViewTest, ASelectionOverrideThatTheHostDestroysIsForgotten)
{
    host.addSource("brush", L"papers2");
    auto& ui = show(R"(<libraryview id="lib" width="200" height="150" data-source="papers"
        overrideSelectionChanged="data-source:brush;"/>)");
    auto& library = ui.get<Adapter>("lib");
    // The index comes from the host's id: papers2 is at index 1, while nothing has been selected
    // in the list.
    EXPECT_EQ(library.getSelectedIndex(false), 1);

    // Without the host's source the choice is the list's, as in a library that never had one.
    host.removeSource("brush");
    user.click(itemView(library, 3));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 3U);
    EXPECT_EQ(library.getSelectedIndex(false), 3);
    // The view is destroyed while the host still lives and after its override has gone, so its
    // teardown has to manage without that source.
    ui.destroy("lib");
}

} // namespace
} // namespace Tavon::Ardenix::Testing
