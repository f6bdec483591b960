// Several libraries at once, one library view each, stacked in one scrolling column.

#include "Examples/Host/LibraryContent.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/MenuFiles.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryCollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryCollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Collection = Framework::Cocoa::LibraryCollectionView;
using DataBinding::ILibrary;
using DataBinding::LibraryDisplayMode::DisplayParams;

// Sets up three libraries of which the middle one is hidden, so two ways of counting meet in these
// tests. In the source, Brushes, Hidden and Papers are 0, 1 and 2; among the rows, Brushes is 0
// and Papers is 1. The helpers take row positions.
class LibraryCollectionTest : public FrameworkTest {
protected:
    LibraryCollectionTest()
    {
        // The members declared at the end of the class are initialised before this body runs, so
        // the libraries already exist here. The host is told the library of each item by the
        // item's id.
        for (Example::Library* library : {&brushes, &papers, &hidden}) {
            for (const auto& item : library->contents())
                host.setLibraryOfItem(item->uniqueId(), library->name());
        }
        // The false hides the second library: it keeps its index in the list but gets no row.
        libraries.setItems({{&brushes}, {&hidden, L"", false}, {&papers}});
    }

    // Extra attributes are put into the tag as they stand. The id of the collection and the name
    // of its source are both shelf, and the id of a chosen item goes to the source named chosen.
    Collection& showCollection(const std::string& attributes = {})
    {
        auto& ui = show(R"(<librarycollectionview id="shelf" width="220" height="300" data-source="shelf"
            overrideSelectionChanged="data-source:chosen;" )"
            + attributes + "/>");
        return ui.get<Collection>("shelf");
    }

    // Lays out the column before returning it, so that frames read afterwards are current. Call it
    // again after a change that can move or resize the rows.
    static TALibraryCollectionView& columnOf(Collection& collection)
    {
        TALibraryCollectionView& column = collection.controller()->libraryCollectionCollectionView();
        column.enclosingScrollView()->layoutSubtreeIfNeeded();
        return column;
    }

    // The cast to a reference throws when the view is of another type, so a wrong child fails the
    // test instead of being used.
    static Framework::Cocoa::LibraryView& child(Collection& collection, int position)
    {
        return dynamic_cast<Framework::Cocoa::LibraryView&>(*collection.libraryViews().at(position));
    }

    static TALibraryView& viewOf(Collection& collection, int position)
    {
        return child(collection, position).controller()->libraryView();
    }

    // The order matters: the column's layout gives the library view its frame, and only then can
    // that view place its own items. The row counts the items within one library, from 0.
    static TALibraryImageView& itemView(Collection& collection, int position, int row)
    {
        TALibraryView& view = viewOf(collection, position);
        columnOf(collection);
        view.layoutSubtreeIfNeeded();
        return dynamic_cast<TALibraryImageView&>(*view.viewAtIndex(row));
    }

    // The third text is the stem of the item ids, which are numbered from 1: this library holds
    // brushes1 to brushes4.
    Example::Library& brushes = host.addLibrary(L"Brushes", L"brushes", "brushes", 4);
    Example::Library& papers = host.addLibrary(L"Papers", L"paper", "papers", 3);
    Example::Library& hidden = host.addLibrary(L"Hidden", L"paper", "hidden", 2);
    Example::ListSource<ILibrary*>& libraries = host.addList<ILibrary*>("shelf");
    DataBinding::DataSource<std::wstring>& chosen = host.addSource("chosen", std::wstring());
    // The markup in showCollection does not mention this source, yet changing it switches the
    // libraries between icons and list.
    DataBinding::DataSource<DisplayParams>& displayMode =
        host.addSource<DisplayParams>("shelf-display-mode", {.mode = DataBinding::LibraryDisplayMode::LargeIcons});
};

TEST_F(LibraryCollectionTest, EachVisibleLibraryHasAViewAndChoosingAnItemClearsTheOthers)
{
    Collection& collection = showCollection();
    ASSERT_EQ(collection.libraryViews().size(), 2U);
    EXPECT_EQ(child(collection, 0).getLibraryName(), L"Brushes");
    EXPECT_EQ(child(collection, 1).getLibraryName(), L"Papers");
    // The markup says nothing of read-only, so this is what a library view gets by default.
    EXPECT_TRUE(child(collection, 1).isReadOnly());

    // The rows stack from the top, each as tall as its library asks for.
    TALibraryCollectionView& column = columnOf(collection);
    const Platform::Rect first = viewOf(collection, 0).frame();
    const Platform::Rect second = viewOf(collection, 1).frame();
    EXPECT_EQ(first.minY(), 0);
    EXPECT_EQ(second.minY(), first.maxY());
    EXPECT_EQ(first.height(), viewOf(collection, 0).desiredHeightForWidth(first.width()));
    // The column ends where its last row ends, with no space left over below.
    EXPECT_EQ(column.frame().height(), second.maxY());

    // Row 2 is the third item, hence brushes3.
    user.click(itemView(collection, 0, 2));
    EXPECT_EQ(chosen.getValue(), L"brushes3");
    user.click(itemView(collection, 1, 0));
    EXPECT_EQ(chosen.getValue(), L"papers1");
    // Each library view keeps a selection of its own, so choosing in Papers has to clear the one
    // in Brushes explicitly.
    EXPECT_TRUE(viewOf(collection, 0).collectionView()->selectionIndexes().empty());
    EXPECT_EQ(viewOf(collection, 1).collectionView()->selectionIndexes(), std::set{0});
}

TEST_F(LibraryCollectionTest, TheItemsTextNamesTheListAndEveryLibraryTakesTheCollectionsSettings)
{
    // Set before the collection exists, so the views have to take the mode when they are made and
    // not just when it changes.
    displayMode = DisplayParams{.mode = DataBinding::LibraryDisplayMode::List};
    // The list is named through items here instead of data-source, and the spaces and the
    // semicolon around shelf must not become part of the name.
    auto& ui = show(R"(<librarycollectionview id="shelf" items="data-source: shelf ;" multi-select="false"
        force-reselect="true" allow-copy="false" custom-palettes="false" enabled="false"/>)");
    auto& collection = ui.get<Collection>("shelf");
    ASSERT_EQ(collection.libraryViews().size(), 2U);
    // Reads a setting from the library view itself, to show that the value reached it and did not
    // stop at the collection.
    const auto flag = [&](int position, const char* name) {
        return dynamic_cast<DataBinding::Attribute<bool>&>(*child(collection, position).getAttributeByName(name))
            .getValue();
    };
    for (const int position : {0, 1}) {
        EXPECT_TRUE(viewOf(collection, position).isListMode()) << position;
        EXPECT_FALSE(flag(position, "multi-select")) << position;
        EXPECT_TRUE(flag(position, "force-reselect")) << position;
        EXPECT_TRUE(flag(position, "read-only")) << position;
        EXPECT_FALSE(flag(position, "allow-copy")) << position;
        EXPECT_FALSE(flag(position, "custom-palettes")) << position;
        EXPECT_FALSE(child(collection, position).isEnabled()) << position;
    }
    // The type is not in the markup: it comes from the library, which was added as paper.
    EXPECT_EQ(
        dynamic_cast<DataBinding::Attribute<std::wstring>&>(*child(collection, 1).getAttributeByName("library-type"))
            .getValue(),
        L"paper");

    // The host's setters reach the libraries there are.
    collection.setSupportsCopy(true);
    collection.setSupportsCustomPalettes(true);
    EXPECT_TRUE(flag(0, "allow-copy"));
    EXPECT_TRUE(flag(1, "custom-palettes"));
}

TEST_F(LibraryCollectionTest, TheChosenLibraryCountsAmongTheVisibleOnes)
{
    Collection& collection = showCollection();
    TALibraryCollectionView& column = columnOf(collection);

    // Index 2 is Papers, which is row 1 because the hidden library before it takes no row.
    libraries.setSelectedIndex(2);
    EXPECT_EQ(column.selectionIndexes(), std::set{1});
    collection.notifySelectionChanged(0);
    EXPECT_EQ(libraries.getSelectedIndex(), 0U);
    // The same count in the other direction: row 1 skips the hidden library and becomes index 2.
    // Passing the row on unchanged would choose Hidden.
    collection.notifySelectionChanged(1);
    EXPECT_EQ(libraries.getSelectedIndex(), 2U);
    EXPECT_EQ(column.selectionIndexes(), std::set{1});

    // A hidden library that the host chooses shows no row as chosen.
    libraries.setSelectedIndex(1);
    EXPECT_TRUE(column.selectionIndexes().empty());
    // Clearing the rows must not be written back to the source, or the host would lose its own
    // choice.
    EXPECT_EQ(libraries.getSelectedIndex(), 1U);
}

TEST_F(LibraryCollectionTest, TheDisplayModeSourceSwitchesEveryLibraryAndTheColumnFollows)
{
    Collection& collection = showCollection();
    TALibraryCollectionView& column = columnOf(collection);
    // Kept as a number before the switch, for comparison with the height in list mode at the end.
    const double iconHeight = column.frame().height();

    displayMode = DisplayParams{.mode = DataBinding::LibraryDisplayMode::List};
    EXPECT_TRUE(viewOf(collection, 0).isListMode());
    EXPECT_TRUE(viewOf(collection, 1).isListMode());
    // The new mode changes the heights of the rows, so the column is laid out again before the
    // frames are read.
    columnOf(collection);
    const Platform::Rect first = viewOf(collection, 0).frame();
    EXPECT_EQ(first.height(), viewOf(collection, 0).desiredHeightForWidth(first.width()));
    EXPECT_EQ(viewOf(collection, 1).frame().minY(), first.maxY());
    EXPECT_NE(column.frame().height(), iconHeight);
}

TEST_F(LibraryCollectionTest, ANewListOfLibrariesGivesNewRowsAndTheColoursSetsBackgroundStays)
{
    // The two backgrounds differ, so the value read later tells which of them is in use.
    host.setDefault("library-background", "0xff303030");
    host.setDefault("color-sets-library-background-color", "0xff505050");
    Collection& collection = showCollection(R"(read-only="false")");
    EXPECT_EQ(collection.background(), 0xFF303030);
    // The type is what makes this a library of colour sets. It is written Colors here and colors
    // in the last test, and both count.
    Example::Library& colors = host.addLibrary(L"Swatches", L"Colors", "swatches", 2);
    EXPECT_FALSE(child(collection, 0).isReadOnly());

    // Replaces the whole list, so the rows are built anew in the new order, with Swatches first.
    libraries.setItems({{&colors}, {&papers}, {&brushes}});
    ASSERT_EQ(collection.libraryViews().size(), 3U);
    EXPECT_EQ(child(collection, 0).getLibraryName(), L"Swatches");
    EXPECT_EQ(columnOf(collection).displayedItems().size(), 3U);
    EXPECT_EQ(collection.background(), 0xFF505050);

    // Swatches leaves the list, but the background it brought stays.
    libraries.setItems({{&papers}});
    EXPECT_EQ(collection.libraryViews().size(), 1U);
    // Counts the views in the column as well, since a row left over from the old list would still
    // be there.
    EXPECT_EQ(columnOf(collection).subviews().size(), 1U);
    EXPECT_EQ(collection.background(), 0xFF505050);
    const auto& scrollView = *collection.controller()->scrollView();
    // The three channels of 0xff505050 are equal, so the colour is a plain grey of 0x50 / 255,
    // about 0.31.
    EXPECT_EQ(scrollView.backgroundColor(), Platform::Color::fromWhite(0x50 / 255.0));

    // Both calls come after the rows were rebuilt, so they have to reach the library view that now
    // stands there.
    collection.setReadOnly(true);
    EXPECT_TRUE(child(collection, 0).isReadOnly());
    collection.disable();
    EXPECT_FALSE(child(collection, 0).isEnabled());
}

TEST_F(LibraryCollectionTest, TheCollectionsMenuOpensOverTheItemsOfEveryLibrary)
{
    writeMenuFiles(uiFiles, "M", "<item guidRef='Tidy'/>");
    // Also in a collection that its element made disabled, once it is enabled.
    for (const std::string enabled : {"true", "false"}) {
        SCOPED_TRACE("enabled=" + enabled);
        Collection& collection = showCollection(R"(menu="M" enabled=")" + enabled + R"(")");
        // Matters in the second round, where the element began disabled: its libraries have to
        // offer the menu once they are enabled.
        collection.enable();
        for (const int position : {0, 1}) {
            int menus = 0;
            // The callback runs while the menu is open, so it checks the items and also dismisses
            // the menu. The count shows that a right click opened it exactly once, which the
            // checks inside could not tell if the callback never ran.
            user.meanwhile([&] {
                ++menus;
                EXPECT_EQ(openMenuItems(), std::vector<std::string>{"Tidy"});
                dismissMenu();
            });
            user.rightClick(itemView(collection, position, 0));
            EXPECT_EQ(menus, 1) << position;
        }
    }
}

TEST_F(LibraryCollectionTest, TheScrollerTakesTheCollectionsScrollerColours)
{
    // The colours are decimal numbers that hold alpha, red, green and blue: 4279312947 is
    // 0xFF112233, which gives the knob 0x11, 0x22 and 0x33.
    Collection& collection =
        showCollection(R"(knob-color="4279312947" background-color="4282664294" border-color="4286023833")");
    const TAScrollView& scrollView = *collection.controller()->scrollView();
    EXPECT_EQ(scrollView.scrollerKnobColor(), Platform::Color::fromRGB(0x11 / 255.0, 0x22 / 255.0, 0x33 / 255.0));
    EXPECT_EQ(scrollView.scrollerBackgroundColor(), Platform::Color::fromRGB(0x44 / 255.0, 0x45 / 255.0, 0x66 / 255.0));
    EXPECT_EQ(scrollView.scrollerBezelsColor(), Platform::Color::fromRGB(0x77 / 255.0, 0x88 / 255.0, 0x99 / 255.0));
    // The border-color attribute goes to the scroller's bezels, while the scroll view's own border
    // takes its background colour and so does not stand out.
    EXPECT_EQ(scrollView.borderColor(), scrollView.backgroundColor());
}

TEST_F(LibraryCollectionTest, AHostThatRebuildsTheLibrariesDuringADropLosesNothing)
{
    // Set before the collection is shown. The new list gives Hidden without the false, so here it
    // has a row, at position 1.
    host.setFeatureEnabled("libraries-drag-and-drop", true);
    libraries.setItems({{&papers}, {&hidden}});
    Collection& collection = showCollection(R"(read-only="false")");
    std::vector<std::string> notices;
    // Runs in the middle of the drop and replaces the list then, so the code that handles the drop
    // must not use the old views afterwards.
    host.onNotice = [&](const std::string& notice) {
        notices.push_back(notice);
        // Every library view goes, the one that takes the drop included.
        libraries.setItems({{&papers}});
    };

    // A drop names the item 16 points left of the pointer.
    user.drag(itemView(collection, 0, 0), {itemView(collection, 1, 1), {34, 18}});
    EXPECT_EQ(notices, std::vector<std::string>{"moveLibraryItem(papers1, hidden2)"});
    ASSERT_EQ(collection.libraryViews().size(), 1U);
    EXPECT_EQ(columnOf(collection).subviews().size(), 1U);
    // The handler refers to variables of this test, so it is taken off the host before they go out
    // of scope.
    host.onNotice = nullptr;
}

TEST_F(LibraryCollectionTest, WithoutAListOfLibrariesTheCollectionIsEmpty)
{
    // The host has no source of this name, so the collection is built without a list.
    auto& ui = show(R"(<librarycollectionview id="shelf" data-source="nothing"/>)");
    auto& collection = ui.get<Collection>("shelf");
    EXPECT_TRUE(collection.libraryViews().empty());
    EXPECT_TRUE(columnOf(collection).selectionIndexes().empty());
    // No width is given in the markup, so this is the size the collection falls back on.
    EXPECT_EQ(collection.getActualSize().width, 100);
    // Nothing is checked after this call: it has to return without a list to choose from.
    collection.notifySelectionChanged(0);

    // A change that names the list or the selection shows nothing, for there is no list to read.
    for (const char* property : {DataBinding::PropertyNames::kList, DataBinding::PropertyNames::kSelection}) {
        // The change arrives without a sender, and both properties are tried because each leads to
        // a reading of the list.
        const DataBinding::PropertyChangedEventArgs change(property);
        collection.onPropertyChanged(nullptr, &change);
    }
    EXPECT_TRUE(columnOf(collection).displayedItems().empty());
    EXPECT_TRUE(columnOf(collection).selectionIndexes().empty());
}

TEST_F(LibraryCollectionTest, ACollectionWithoutTraitsHasTheFallbackBackground)
{
    // Uses load and not show, which leaves the collection without traits, as the check below makes
    // sure.
    auto& ui = load(R"(<librarycollectionview id="shelf" data-source="shelf"/>)");
    auto& collection = ui.get<Collection>("shelf");
    ASSERT_EQ(collection.getTraits(), nullptr);
    EXPECT_EQ(collection.background(), 0xFFEDEDED);

    // A listed library of colour sets gives the fallback of its own background.
    auto& background =
        dynamic_cast<DataBinding::Attribute<unsigned int>&>(*collection.getAttributeByName("background"));
    // A colour unlike the fallback, so that the check at the end proves a change. Without it the
    // background would be 0xFFEDEDED before and after, whether or not the new library had any
    // effect.
    background = 0xFF123456U;
    Example::Library& colors = host.addLibrary(L"Swatches", L"colors", "swatches", 2);
    libraries.setItems({{&colors}});
    EXPECT_EQ(collection.background(), 0xFFEDEDED);
    EXPECT_EQ(collection.libraryViews().size(), 1U);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
