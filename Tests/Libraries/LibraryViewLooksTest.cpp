// How a library view looks: its display modes, its colours, its header and the room its items take.

#include "Tests/Libraries/LibraryView.h"

namespace Tavon::Ardenix::Testing {
namespace {

TEST_F(LibraryViewTest, TheDisplayModeSetsTheSizeOfTheItems)
{
    using DataBinding::LibraryDisplayMode::DisplayParams;
    auto& mode = host.addSource<DisplayParams>("mode", {.mode = DataBinding::LibraryDisplayMode::LargeIcons});
    Adapter& library = showLibrary(R"(display-mode="data-source:mode")");
    const auto& grid = *viewOf(library).collectionView();
    EXPECT_EQ(grid.frameForItemAtIndex(0).size, Platform::Size(68, 68));

    const struct {
        DataBinding::LibraryDisplayMode::Mode mode;
        Platform::Size item;
        bool listMode;
    } cases[] = {
        {DataBinding::LibraryDisplayMode::List, {200, 20}, true},
        {DataBinding::LibraryDisplayMode::Stroke, {193, 56}, false},
        {DataBinding::LibraryDisplayMode::SmallIcons, {20, 20}, false},
        {DataBinding::LibraryDisplayMode::MediumIcons, {36, 36}, false},
        {DataBinding::LibraryDisplayMode::Unspecified, {20, 20}, false},
    };
    for (const auto& each : cases) {
        mode = DisplayParams{.mode = each.mode};
        viewOf(library).layoutSubtreeIfNeeded();
        EXPECT_EQ(grid.frameForItemAtIndex(1).size, each.item) << each.mode;
        EXPECT_EQ(viewOf(library).isListMode(), each.listMode) << each.mode;
    }

    // A keyword that is none of the modes shows small icons.
    Adapter& unknown = showLibrary(R"(display-mode="huge")");
    EXPECT_EQ(viewOf(unknown).collectionView()->frameForItemAtIndex(0).size, Platform::Size(20, 20));
}

TEST_F(LibraryViewTest, TheKindOfLibraryChoosesItsColours)
{
    host.setTraitColor(Utility::Trait::ColorSetsLibraryBackgroundColor, Utility::Color::FromPixel(0x00112233));
    host.setDefault("library-selected-item-thickness", "2.5");
    auto& bound = host.addSource<unsigned int>("text", 0xFF00FF00);
    const struct {
        const char* type;
        unsigned int background;
    } cases[] = {
        {"paper", 0xFFEDEDED},
        {"colors", 0xFF112233},
        // The kinds that have colours of their own are told apart by case.
        {"Colors", 0xFFEDEDED},
        // Brush libraries fall back to a background that is transparent.
        {"brush-categories", 0x00EDEDED},
        {"", 0xFFEDEDED},
    };
    for (const auto& each : cases) {
        Adapter& library =
            showLibrary(std::string(R"(library-type=")") + each.type + R"(" text-color="data-source:text")");
        EXPECT_EQ(library.colors().background, each.background) << each.type;
        EXPECT_EQ(library.colors().itemBorderStart, 0xFFB8EA4CU) << each.type;
        EXPECT_FLOAT_EQ(library.getSelectedItemThickness(), 2.5f);
    }
    // The theme's colour goes into the host's source that the attribute is bound to.
    EXPECT_EQ(bound.getValue(), 0xFF000000U);
}

TEST_F(LibraryViewTest, TheHeaderShowsTheNameAboveTheItemsWhereverTheViewStands)
{
    Adapter& library = showLibrary(R"(library-name="Papers")", R"(x="30" y="40")");
    TALibraryView& view = viewOf(library);
    EXPECT_FALSE(view.titleView()->isHidden());
    EXPECT_EQ(view.titleView()->caption(), "Papers");
    EXPECT_EQ(view.collectionView()->frame().origin, Platform::Point(0, TALibraryHeaderView::kHeight));

    library.setLibraryName(L"Paper textures");
    EXPECT_EQ(view.titleView()->caption(), "Paper textures");
    EXPECT_EQ(view.collectionView()->frame().origin, Platform::Point(0, TALibraryHeaderView::kHeight));

    library.setLibraryName(L"");
    EXPECT_TRUE(view.titleView()->isHidden());
    EXPECT_EQ(view.collectionView()->frame(), Platform::Rect(0, 0, 200, 150));
}

// The header of a library and that of the recent items run from their start colour at the top to their end colour at
// the bottom.
TEST_F(LibraryViewTest, AHeadersGradientRunsFromItsStartColourAtTheTop)
{
    host.addLibrary(L"Recent", L"brushes", "recent", 3);
    const struct {
        const char* markup;
        std::function<TALibraryHeaderView&(LoadedUI&)> header;
    } headers[] = {
        {R"(<libraryview id="h" width="200" height="150" data-source="papers" library-name="Papers"
            library-header-start-color="4294901760" library-header-end-color="4278190335"/>)",
            [](LoadedUI& ui) -> TALibraryHeaderView& { return *viewOf(ui.get<Adapter>("h")).titleView(); }},
        {R"(<recent-items id="h" width="200" height="150" data-source="recent" caption="Recent"
            header-color-start="4294901760" header-color-end="4278190335"/>)",
            [](LoadedUI& ui) -> TALibraryHeaderView& {
                return ui.get<Framework::Cocoa::RecentItemView>("h").controller()->recentItemView().titleView();
            }},
    };
    for (const auto& each : headers) {
        SCOPED_TRACE(each.markup);
        TALibraryHeaderView& header = each.header(show(each.markup));
        const Platform::Rect box = header.bounds();
        ASSERT_FALSE(header.isHidden());
        const Platform::Color top = user.pixel({header, {box.maxX() - 2, box.maxY() - 0.5}});
        const Platform::Color bottom = user.pixel({header, {box.maxX() - 2, box.minY() + 0.5}});
        EXPECT_GT(top.red(), 0.9);
        EXPECT_LT(top.blue(), 0.1);
        EXPECT_GT(bottom.blue(), 0.9);
        EXPECT_LT(bottom.red(), 0.1);
    }
}

TEST_F(LibraryViewTest, TheItemGridTakesTheViewBelowTheHeaderHoweverManyItemsItHolds)
{
    using DataBinding::LibraryDisplayMode::DisplayParams;
    using DataBinding::LibraryDisplayMode::Mode;
    host.addLibrary(L"Brushes", L"brush", "many", 20);
    auto& mode = host.addSource<DisplayParams>("mode", {.mode = Mode::LargeIcons});
    Adapter& library = show(R"(<libraryview id="lib" width="200" height="300" data-source="many"
        display-mode="data-source:mode"/>)")
                           .get<Adapter>("lib");
    TALibraryView& view = viewOf(library);

    // Twenty items need 680 points large and 40 small: the grid is the view below the header either way.
    for (const Mode each : {Mode::LargeIcons, Mode::SmallIcons, Mode::MediumIcons, Mode::List, Mode::Stroke}) {
        for (const std::wstring& caption : {std::wstring(), std::wstring(L"Brushes")}) {
            mode = DisplayParams{.mode = each};
            library.setLibraryName(caption);
            view.layoutSubtreeIfNeeded();
            const double header = caption.empty() ? 0 : TALibraryHeaderView::kHeight;
            const Platform::Rect grid = view.collectionView()->frame();
            EXPECT_EQ(grid.height(), 300 - header) << each << (caption.empty() ? " without" : " with") << " a name";
            EXPECT_EQ(grid.origin, Platform::Point(0, header)) << each;
            EXPECT_EQ(grid.width(), 200) << each;
        }
    }
}

TEST_F(LibraryViewTest, AScrollableLibraryIsAsHighAsItsItemsNeed)
{
    Adapter& library = showLibrary(R"(scrollable="true" library-name="Papers")");
    TALibraryView& view = viewOf(library);
    ASSERT_NE(view.enclosingScrollView(), nullptr);
    // Five items of 36 points in a row of five at most: one row, under the header.
    EXPECT_EQ(view.desiredHeightForWidth(190), 36 + TALibraryHeaderView::kHeight);
    EXPECT_EQ(view.desiredHeightForWidth(40), 5 * 36 + TALibraryHeaderView::kHeight);
    // An unsized scroll view asks with a negative width, and gets one column, however negative the width.
    EXPECT_EQ(view.desiredHeightForWidth(-2), 5 * 36 + TALibraryHeaderView::kHeight);
    EXPECT_EQ(view.desiredHeightForWidth(-100), 5 * 36 + TALibraryHeaderView::kHeight);
    EXPECT_EQ(view.frame().height(), view.desiredHeightForWidth(view.frame().width()));

    // The rows of list display span the width: their items are 0 wide.
    Adapter& list = showLibrary(R"(scrollable="true" display-mode="list")");
    for (const double width : {190.0, 0.0, -2.0})
        EXPECT_EQ(viewOf(list).desiredHeightForWidth(width), 5 * 20) << width;

    papers.takeItem(L"papers1");
    EXPECT_EQ(library.controller()->libraryContent().size(), 4U);
    auto& empty = host.addList<DataBinding::ILibraryItem*>("empty");
    library.setItems(&empty);
    library.updateItemsList();
    EXPECT_EQ(view.desiredHeightForWidth(190), TALibraryHeaderView::kHeight);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
