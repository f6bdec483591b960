// The search box: typing writes the query, the host's results open a pop-up under the field, and picking a real result
// or the host's word closes it.

#include "DataBinding/Client/ILibraryItem.h"
#include "Examples/Host/LibraryContent.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/SearchField.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"
#include "Vantaframe/Source/Objects/Controls/Popups/FlyoutWindowRect.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::SearchBox;
using Results = Example::ListSource<DataBinding::ILibraryItem*>;

/// Runs a search whenever the query changes.
struct Searcher : DataBinding::IDataListener {
    // Hears nothing until listenTo names a source.
    explicit Searcher(std::function<void()> search)
        : run(std::move(search))
    {
    }
    // The source is not looked at, so one class serves the query and the picked row alike. The
    // function runs inside the notification: results that it sets are there before the change of
    // the query returns.
    void onSourceChanged(const DataBinding::IDataSource*) override { run(); }
    std::function<void()> run;
};

// Holds what the host would provide: a query source that the box writes, a results source that it
// watches and a string table for its hint. The test plays the host by filling the results itself
// or through a Searcher.
class SearchBoxTest : public FrameworkTest {
protected:
    SearchBoxTest()
    {
        writeUI("Framework/Popups/Results.xml", R"(<palette width="160" height="90"/>)");
        host.addStrings("Search", {{"EmptyQueryTxt", "Search brushes"}});
    }

    // The box finds the sources by the names given here, which have to match those of the members
    // below. The close-flyout name is the one under which a test looks up the responder that
    // closes the results.
    LoadedUI& showSearchBox()
    {
        return show(R"(<searchbox id="find" flyout="Results.xml" query="query" results="results" )"
                    R"(close-flyout="close-results" width="160" height="22"/>)");
    }

    Platform::SearchField& fieldOf(LoadedUI& ui) { return ui.view<Platform::SearchField>("find"); }

    // The member initialisers run before the constructor's body and before any UI is shown, so the
    // box finds its sources in place.
    DataBinding::DataSource<std::wstring>& query = host.addSource("query", L"");
    Results& results = host.addList<DataBinding::ILibraryItem*>("results");
    // Told from a real result by its kind alone; picking it leaves the results open. The results
    // list holds pointers to these items, so they are members and not temporaries.
    Example::SearchResult placeholder{L"No brush yet", std::string(DataBinding::ILibraryItem::kPlaceholderKind)};
    Example::SearchResult pen{L"Pen", "brush"};
};

TEST_F(SearchBoxTest, TypingSearchesTheResultsOpenUnderTheFieldAndPickingARealOneClosesThem)
{
    std::vector<std::wstring> queries;
    Searcher searcher([&] {
        // Recorded before the results are set, so the list shows what the box had written at the
        // time of each search.
        queries.push_back(query.getValue());
        results.setItems({{&placeholder, L"No brush yet"}, {&pen, L"Pen"}});
    });
    searcher.listenTo(&query, false);

    auto& ui = showSearchBox();
    auto& box = ui.get<SearchBox>("find");
    Framework::IFrameworkObject& popup = *box.flyout();
    EXPECT_FALSE(popup.isVisible());

    user.click(fieldOf(ui));
    user.type("pe");
    // Two keys make two searches: the box does not wait for the end of the typing.
    EXPECT_EQ(queries, (std::vector<std::wstring>{L"p", L"pe"}));
    ASSERT_TRUE(popup.isVisible());
    // The field's left edge and its bottom give the corner of the pop-up, both in screen
    // coordinates.
    const Utility::Rect field = box.getGlobalRect();
    EXPECT_EQ(popup.getObjectRect().x, field.x);
    EXPECT_EQ(popup.getObjectRect().y, field.y + field.height);

    // The pop-up leaves the keyboard with the field.
    user.type("n");
    EXPECT_EQ(query.getValue(), L"pen");

    // Index 0 is the placeholder, which is no result to pick, so the pop-up stays; index 1 is Pen
    // and closes it.
    results.setSelectedIndex(0);
    EXPECT_TRUE(popup.isVisible());
    results.setSelectedIndex(1);
    EXPECT_FALSE(popup.isVisible());
}

/// A search box whose results are a list, as the host's are: every query finds Pen and Ink, and a row picked in the
/// list selects that result.
class ListedSearchBoxTest : public SearchBoxTest {
protected:
    ListedSearchBoxTest()
    {
        writeUI("Framework/Popups/Listed.xml", R"(<palette width="160" height="90" flow="fill">
            <list items="data-source:names;" selected="data-source:picked;"/></palette>)");
        // Joined in the body, when both sources and both searchers have been built by the member
        // initialisers.
        searcher.listenTo(&query, false);
        picker.listenTo(&picked, false);
    }

    LoadedUI& showListed()
    {
        return show(R"(<searchbox id="find" flyout="Listed.xml" query="query" results="results" width="160"
            height="22"/>)");
    }

    // The rows that the list draws. They are kept in the order of the results, so that a row's
    // index is also the index of its result.
    DataBinding::DataSource<std::vector<DataBinding::WString>>& names =
        host.addSource("names", std::vector<DataBinding::WString>());
    // Written by the list when a row is picked; -1 means none.
    DataBinding::DataSource<int>& picked = host.addSource("picked", -1);
    Example::SearchResult ink{L"Ink", "brush"};
    // The rows are set first because setting the results opens the pop-up, which then has its rows
    // already.
    Searcher searcher{[this] {
        names.setValue({L"Pen", L"Ink"}, nullptr);
        results.setItems({{&pen, L"Pen"}, {&ink, L"Ink"}});
    }};
    Searcher picker{[this] {
        // A value of -1 cast to an unsigned size would become a huge index, so it is left out
        // here.
        if (picked.getValue() >= 0)
            results.setSelectedIndex(static_cast<std::size_t>(picked.getValue()));
    }};
};

TEST_F(ListedSearchBoxTest, DownTakesTheKeysToTheResultsAndReturnPicksOne)
{
    auto& ui = showListed();
    Framework::IFrameworkObject& popup = *ui.get<SearchBox>("find").flyout();

    user.click(fieldOf(ui));
    user.type("n");
    ASSERT_TRUE(popup.isVisible());
    // Two Downs and Return pick index 1, Ink, so the Down that leaves the field also counts as a
    // step in the list.
    user.pressKey(Platform::KeyCharacter::DownArrow);
    user.pressKey(Platform::KeyCharacter::DownArrow);
    EXPECT_EQ(picked.getValue(), -1) << "the keys only choose";
    EXPECT_TRUE(popup.isVisible());
    // Return makes the list write picked, picker passes the index on to the results, and that
    // selection closes the pop-up.
    user.type("\n");
    EXPECT_EQ(picked.getValue(), 1);
    EXPECT_FALSE(popup.isVisible());
}

// Once Down has taken the keyboard into the results, a pick and Escape each close them and give the keyboard back to
// the field, where the typing goes on.
TEST_F(ListedSearchBoxTest, APickOrEscapeInTheResultsGivesTheKeyboardBackToTheField)
{
    auto& ui = showListed();
    Framework::IFrameworkObject& popup = *ui.get<SearchBox>("find").flyout();
    Platform::SearchField& field = fieldOf(ui);
    user.click(field);
    user.type("n");

    // Both endings run on one box. The "k" typed at the end of the first round searches again and
    // so opens the pop-up for the second; the query grows from "n" to "nk" to "nkk".
    for (const char16_t ending : {Platform::KeyCharacter::Return, Platform::KeyCharacter::Escape}) {
        SCOPED_TRACE(ending == Platform::KeyCharacter::Return ? "Return" : "Escape");
        const std::wstring before = query.getValue();
        ASSERT_TRUE(popup.isVisible());
        user.pressKey(Platform::KeyCharacter::DownArrow);
        // Without this check a Down that stayed in the field would let the later checks of the
        // keyboard pass with nothing shown.
        ASSERT_EQ(field.currentEditor(), nullptr) << "the results have the keyboard";
        user.pressKey(ending);
        EXPECT_FALSE(popup.isVisible());
        EXPECT_TRUE(field.window()->isKeyWindow());
        EXPECT_NE(field.currentEditor(), nullptr);
        user.type("k");
        // The letter is added at the end: getting the keyboard back must not select the text, or
        // typing would replace it.
        EXPECT_EQ(query.getValue(), before + L"k");
    }
}

// As a list that pops up under a field does: the first Escape closes it, and only the next gives the edit up.
TEST_F(SearchBoxTest, EscapeClosesTheResultsBeforeItGivesUpTheEdit)
{
    Searcher searcher([&] { results.setItems({{&pen, L"Pen"}}); });
    searcher.listenTo(&query, false);
    auto& ui = showSearchBox();
    Framework::IFrameworkObject& popup = *ui.get<SearchBox>("find").flyout();
    Platform::SearchField& field = fieldOf(ui);

    user.click(field);
    user.type("pe");
    ASSERT_TRUE(popup.isVisible());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(popup.isVisible());
    // The editor is still open and the query untouched, so this Escape was spent on the pop-up
    // alone.
    EXPECT_NE(field.currentEditor(), nullptr);
    EXPECT_EQ(query.getValue(), L"pe");

    // Closing by Escape does not last: the next key searches again and the results reopen.
    user.type("n");
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(query.getValue(), L"pen");
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(field.stringValue(), "pen");
    // With the pop-up gone, this Escape reaches the edit and takes the field back to the empty
    // text it had before.
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_EQ(field.stringValue(), "");
}

TEST_F(SearchBoxTest, NearTheBottomOfTheScreenTheHostPutsTheResultsAboveTheField)
{
    auto& ui = showSearchBox();
    Platform::Window& window = *ui.view("find").window();
    // This point counts y from the bottom of the screen, so the window's top is 60 above it;
    // getGlobalRect counts from the top, which is why the field's y below is a large number.
    window.setFrameTopLeftPoint({100, 60});
    auto& box = ui.get<SearchBox>("find");
    const Utility::Rect field = box.getGlobalRect();
    // Makes sure that the 90 of the results cannot fit under the field on a screen 1080 high;
    // otherwise the pop-up would rightly open below.
    ASSERT_GT(field.y + field.height + 90, 1080);

    // Setting the results is enough to open them, without any typing.
    results.setItems({{&pen, L"Pen"}});
    // The whole window, frame and strip, lies above it.
    EXPECT_EQ(box.flyout()->getObjectRect().y, field.y - windowRectOf(*box.flyout()).height);
    // The window is higher than its content. Placing by the content's 90 would let the window's
    // lower part cover the field.
    EXPECT_GT(windowRectOf(*box.flyout()).height, 90);
    EXPECT_EQ(box.flyout()->getObjectRect().x, field.x);
}

TEST_F(SearchBoxTest, TheSameQueryAgainSearchesAgainAndAnEmptyFieldSendsAnEmptyOne)
{
    int searches = 0;
    Searcher counter([&] { ++searches; });
    // Listens before the box is built, so a search sent by the building would show in the count.
    counter.listenTo(&query, false);
    auto& box = showSearchBox().get<SearchBox>("find");

    // A source that tells its listeners only of a changed value would count one here. The same
    // holds for the empty query: two calls bring the count from 2 to 4.
    box.SearchQueryUpdated(L"pen");
    box.SearchQueryUpdated(L"pen");
    EXPECT_EQ(searches, 2);
    box.SearchQueryUpdated(L"");
    box.SearchQueryUpdated(L"");
    EXPECT_EQ(searches, 4);
    EXPECT_EQ(query.getValue(), L"");
}

TEST_F(SearchBoxTest, TheHostsEventAndAPaletteThatComesOrGoesCloseTheResultsAndGiveTheFieldItsWindowBack)
{
    auto& ui = showSearchBox();
    auto& box = ui.get<SearchBox>("find");
    Framework::IFrameworkObject& popup = *box.flyout();
    // The test adds no such responder itself; it is there because the box names it in
    // close-flyout, so it is looked up after the box is shown.
    DataBinding::IEventResponder* close = host.findResponder("close-results");
    ASSERT_NE(close, nullptr);

    // Hidden, it stays so, and the keyboard is not moved.
    Platform::Window& other = *ui.view("find").window();
    close->onEvent(nullptr, nullptr, nullptr);
    EXPECT_FALSE(popup.isVisible());

    results.setItems({{&pen, L"Pen"}});
    ASSERT_TRUE(popup.isVisible());
    close->onEvent(nullptr, nullptr, nullptr);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(other.isKeyWindow());

    // An empty list opens the pop-up as well, which sets up the second way of closing it.
    results.setItems({});
    ASSERT_TRUE(popup.isVisible());
    // Sent straight to the box, in place of a palette that comes or goes.
    box.notify(Framework::Messages::kPalette_Visibility_Change);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(other.isKeyWindow());
}

TEST_F(SearchBoxTest, TheEmptyFieldShowsTheHintOfTheStringTable)
{
    auto& ui = showSearchBox();
    // The text is the one that the fixture put under "EmptyQueryTxt" in the "Search" table; the
    // view and the box must both give it.
    EXPECT_EQ(fieldOf(ui).cell().placeholderString(), Platform::String("Search brushes"));
    EXPECT_EQ(ui.get<SearchBox>("find").GetSearchBoxEmptyText(), L"Search brushes");
}

TEST_F(SearchBoxTest, WithoutItsFileOrWithAResultsSourceOfAnotherKindItStillSearches)
{
    // A text where the box expects a list of items, so it has no results to watch.
    host.addSource("words", L"");
    auto& ui =
        show(R"(<searchbox id="find" flyout="Missing.xml" query="query" results="words" width="160" height="22"/>)");
    auto& box = ui.get<SearchBox>("find");
    EXPECT_EQ(box.flyout(), nullptr);
    box.SearchQueryUpdated(L"pen");
    EXPECT_EQ(query.getValue(), L"pen");
    // Neither call has a pop-up to work on; both have to return without one.
    box.positionAndDisplayFlyout();
    box.onCloseFlyoutEvent(nullptr, nullptr);
    // Down has no results to go to.
    user.click(fieldOf(ui));
    user.pressKey(Platform::KeyCharacter::DownArrow);
    // The editor is still there, so Down did not take the keyboard from the field.
    EXPECT_NE(fieldOf(ui).currentEditor(), nullptr);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
