// Dragging the items of libraries: within a library, between libraries, onto categories, and out with Shift.

#include "Platform/Views/Controls/ClipView.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Tables/CollectionView.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryCollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryBadges.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"
#include "Vantakit/Public/StringUtility.h"

#include <gmock/gmock.h>

#include <array>

namespace Tavon::Ardenix::Testing {
namespace {

using Adapter = Framework::Cocoa::LibraryView;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LibraryDragTest : public FrameworkTest {
protected:
    LibraryDragTest() { host.setFeatureEnabled("libraries-drag-and-drop", true); }

    static std::string library(const std::string& id, const std::string& attributes)
    {
        return R"(<libraryview id=")" + id + R"(" width="200" height="120" )" + attributes + "/>";
    }

    Adapter& showLibrary(const std::string& attributes) { return show(library("lib", attributes)).get<Adapter>("lib"); }

    static TALibraryImageView& itemView(Adapter& library, int row)
    {
        TALibraryView& view = library.controller()->libraryView();
        view.layoutSubtreeIfNeeded();
        auto* item = dynamic_cast<TALibraryImageView*>(view.viewAtIndex(row));
        if (!item)
            throw std::runtime_error("no view for row " + std::to_string(row));
        return *item;
    }

    /// A drop names the item 16 points left of the pointer, and goes before it from the left half of that item: this
    /// one goes before the row's item.
    static Spot onto(Adapter& library, int row) { return {itemView(library, row), {30, 18}}; }

    std::vector<std::string> order() const
    {
        std::vector<std::string> ids;
        for (const auto& item : papers.contents())
            ids.push_back(w_to_utf8(item->uniqueId()));
        return ids;
    }

    Example::Library& papers = host.addLibrary(L"Papers", L"paper", "papers", 4);
};

TEST_F(LibraryDragTest, AMoveOrACopyNamesTheItemUnderThePointerAndTheHostRebuildsTheList)
{
    Adapter& library = showLibrary(R"(data-source="papers" library-type="paper")");
    takeNotices();

    // The host moves the item while the drop is under way, and the view gets new wrappers at once.
    user.drag(itemView(library, 0), onto(library, 2));
    EXPECT_THAT(takeNotices(), ElementsAre("moveLibraryItem(papers1, papers3)"));
    EXPECT_THAT(order(), ElementsAre("papers2", "papers1", "papers3", "papers4"));
    EXPECT_EQ(library.controller()->libraryContent().size(), 4U);

    user.drag(itemView(library, 0), onto(library, 3), Platform::kOptionKeyMask);
    EXPECT_THAT(takeNotices(), ElementsAre("copyLibraryItem(papers2, papers4)"));
    EXPECT_THAT(order(), ElementsAre("papers2", "papers1", "papers3", "papers2 copy", "papers4"));

    // Nothing is dropped on the item itself, nor does the drag select it.
    papers.items()->setSelectedIndex(4);
    user.drag(itemView(library, 1), onto(library, 1));
    EXPECT_THAT(takeNotices(), ElementsAre("moveLibraryItem(papers1, papers1)"));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 4U);
}

TEST_F(LibraryDragTest, AMoveInAScrolledListKeepsTheSelectionOnItsItemAndTheListWhereItWas)
{
    Example::Library& patterns = host.addLibrary(L"Patterns", L"pattern", "patterns", 10);
    Adapter& list = show(library("list", R"(data-source="patterns" library-type="pattern" display-mode="list"
        scrollable="true")"))
                        .get<Adapter>("list");
    TALibraryView& view = list.controller()->libraryView();
    Platform::ClipView& clip = view.enclosingScrollView()->contentView();
    patterns.items()->setSelectedIndex(5);
    // As far down as it goes, where one item fewer would not reach.
    clip.scrollToPoint({0, 80});
    user.settle();
    ASSERT_EQ(clip.bounds().origin, Platform::Point(0, 80));
    takeNotices();

    // The eighth item goes to the top of what shows, before the fifth and the selected sixth.
    view.layoutSubtreeIfNeeded();
    user.drag(Spot(*view.viewAtIndex(7), {30, 10}), Spot(clip, {30, 83}));
    EXPECT_THAT(takeNotices(), ElementsAre("moveLibraryItem(patterns8, patterns5)"));
    const std::size_t selected = patterns.items()->getSelectedIndex();
    ASSERT_LT(selected, patterns.items()->count());
    EXPECT_EQ(patterns.items()->itemAt(selected)->uniqueId(), L"patterns6");
    EXPECT_EQ(view.collectionView()->selectionIndexes(), std::set<int>{6});
    EXPECT_EQ(clip.bounds().origin, Platform::Point(0, 80));
}

TEST_F(LibraryDragTest, ADragStartsOnceThePointerHasGoneSevenPointsAcrossOrUpAndDown)
{
    Adapter& library = showLibrary(R"(data-source="papers" library-type="paper")");
    takeNotices();
    const Spot start(itemView(library, 1), {18, 18});
    // Less is a click, which selects the item.
    user.drag(start, start.movedBy(6.9, 0));
    user.drag(start, start.movedBy(0, -6.9));
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_EQ(papers.items()->getSelectedIndex(), 1U);

    // The user's drag of 9 points passes 7 two moves before its end: the first move starts the drag, the next carries
    // it over the item, where it is dropped. The release selects nothing.
    papers.items()->setSelectedIndex(0);
    user.drag(start, start.movedBy(9, 0));
    user.drag(start, start.movedBy(0, -9));
    EXPECT_THAT(takeNotices(), ElementsAre("moveLibraryItem(papers2, papers2)", "moveLibraryItem(papers2, papers2)"));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 0U);
}

// In live drag mode the dragged item moves through the view as the pointer passes the others, and the drop still names
// the host's item under the pointer; out of it, items show only the mark of where the drop would go.
TEST_F(LibraryDragTest, InLiveDragModeTheItemMovesAsThePointerPassesTheOthers)
{
    Adapter& library = showLibrary(R"(data-source="papers" library-type="paper")");
    TALibraryView& view = library.controller()->libraryView();
    EXPECT_FALSE(view.isLiveDragMode());
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (const auto& item : library.controller()->libraryContent())
            ids.push_back(item->UUID().utf8());
        return ids;
    };
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "live" : "marked");
        view.setLiveDragMode(live);
        std::vector<std::string> atTheDrop;
        std::vector<std::string> told;
        host.onNotice = [&](const std::string& notice) {
            atTheDrop = shown();
            told.push_back(notice);
        };
        user.drag(itemView(library, 0), onto(library, 2));
        host.onNotice = nullptr;
        const std::vector<std::string> before = live
            ? std::vector<std::string>{"papers2", "papers1", "papers3", "papers4"}
            : std::vector<std::string>{"papers1", "papers2", "papers3", "papers4"};
        EXPECT_THAT(told, ElementsAre("moveLibraryItem(" + before[0] + ", " + before[2] + ")"));
        const std::vector<std::string> expected =
            live ? std::vector<std::string>{before[1], before[2], before[0], before[3]} : before;
        EXPECT_EQ(atTheDrop, expected);
    }
}

TEST_F(LibraryDragTest, WithoutCopiesOptionMovesAndAReadOnlyLibraryDragsNothing)
{
    Adapter& library = showLibrary(R"(data-source="papers" library-type="paper" allow-copy="false")");
    takeNotices();
    user.drag(itemView(library, 0), onto(library, 2), Platform::kOptionKeyMask);
    EXPECT_THAT(takeNotices(), ElementsAre("moveLibraryItem(papers1, papers3)"));

    Adapter& readOnly = showLibrary(R"(data-source="papers" library-type="paper" read-only="true")");
    takeNotices();
    user.drag(itemView(readOnly, 0), onto(readOnly, 2));
    EXPECT_THAT(takeNotices(), IsEmpty());

    host.setFeatureEnabled("libraries-drag-and-drop", false);
    user.drag(itemView(library, 0), onto(library, 2));
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(LibraryDragTest, ADropWhereNoItemWasValidatedIsRefused)
{
    host.addLibrary(L"More papers", L"paper", "empty");
    auto& ui = show(library("source", R"(data-source="papers" library-type="paper")")
        + library("empty", R"(data-source="empty" library-type="paper")")
        + library("other", R"(data-source="papers" library-type="paper")"));
    Adapter& source = ui.get<Adapter>("source");
    takeNotices();

    TALibraryView& empty = ui.get<Adapter>("empty").controller()->libraryView();
    user.drag(itemView(source, 0), {empty, {100, 60}});
    EXPECT_THAT(takeNotices(), IsEmpty());
    // Nor does an empty library take a drop that it is asked to perform all the same.
    Platform::DraggingInfo info;
    info.pasteboard.declareTypes({"com.tavon.ardenix.library.paper"});
    info.pasteboard.setString("papers1", "com.tavon.ardenix.library.paper");
    info.source = source.controller()->view();
    EXPECT_EQ(empty.draggingEntered(info), Platform::DragOperation::Move);
    EXPECT_FALSE(empty.performDragOperation(info));
    EXPECT_THAT(takeNotices(), IsEmpty());

    // After a drop on an item, a drag that ends over the gap beside the items has validated no target.
    Adapter& other = ui.get<Adapter>("other");
    user.drag(itemView(source, 3), onto(other, 1));
    EXPECT_THAT(takeNotices(), ElementsAre("moveLibraryItem(papers4, papers2)"));
    user.drag(itemView(source, 0), {other.controller()->libraryView(), {190, 18}});
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(LibraryDragTest, ABrushVariantDropsOnACategoryThatTheHostAllows)
{
    Example::Library& variantLibrary = host.addLibrary(L"Variants", L"brush-variants", "variants", 3);
    host.addLibrary(L"Categories", L"brush-categories", "categories", 3);
    auto& ui = show(library("variants", R"(data-source="variants" library-type="brush-variants")")
        + library("categories",
            R"(data-source="categories" library-type="brush-categories" aux-accepts-drop-from="brush-variants")"));
    Adapter& variants = ui.get<Adapter>("variants");
    Adapter& categories = ui.get<Adapter>("categories");
    variantLibrary.items()->setSelectedIndex(2);
    const auto types = categories.controller()->libraryView().registeredDraggedTypes();
    EXPECT_THAT(std::vector(types.begin(), types.end()),
        ::testing::UnorderedElementsAre(
            "com.tavon.ardenix.library.brush-categories", "com.tavon.ardenix.library.brush-variants"));
    takeNotices();

    // The selected variant, the last, leaves its library: the one that is last now is selected, here and in the host.
    user.drag(itemView(variants, 2), onto(categories, 1));
    EXPECT_THAT(takeNotices(), ElementsAre("moveBrushVariant(variants3, categories2)"));
    EXPECT_EQ(variants.controller()->libraryContent().size(), 2U);
    EXPECT_EQ(variants.controller()->libraryView().collectionView()->selectionIndexes(), std::set{1});
    EXPECT_EQ(variantLibrary.items()->getSelectedIndex(), 1U);

    user.drag(itemView(variants, 0), onto(categories, 0), Platform::kOptionKeyMask);
    EXPECT_THAT(takeNotices(), ElementsAre("copyBrushVariant(variants1, categories1)"));

    host.setAcceptsLibraryDrops(false);
    user.drag(itemView(variants, 0), onto(categories, 2));
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(LibraryDragTest, AVariantThatLeavesTheCategoriesShowsThatNothingTakesItThere)
{
    host.addLibrary(L"Variants", L"brush-variants", "variants", 3);
    host.addLibrary(L"Categories", L"brush-categories", "categories", 3);
    auto& ui = show(library("variants", R"(data-source="variants" library-type="brush-variants")")
        + library("categories",
            R"(data-source="categories" library-type="brush-categories" aux-accepts-drop-from="brush-variants")"));
    Adapter& variants = ui.get<Adapter>("variants");
    Adapter& categories = ui.get<Adapter>("categories");
    const auto showsNoDrop = [&] {
        return pixelsUnlike(
                   user, floatingViewOfSize({44, 44}), {28, 0, 16, 16}, libraryBadge("no_drop"), {28, 0, 16, 8})
            == 0;
    };

    user.meanwhile([&] { user.dragTo(onto(categories, 1)); });
    user.meanwhile([&] {
        EXPECT_FALSE(showsNoDrop());
        user.dragTo(Spot(Platform::Point(1500, 500)));
    });
    user.meanwhile([&] {
        EXPECT_TRUE(showsNoDrop());
        user.dragTo(Spot(Platform::Point(1501, 500)));
        user.release();
    });
    user.press(Spot(itemView(variants, 0), {18, 18}));
    user.dragTo(Spot(itemView(variants, 0), {30, 18}));
    takeNotices();
}

TEST_F(LibraryDragTest, AShiftDropOutsideAllWindowsReportsTheItemAndItsPlaceOnTheScreen)
{
    Adapter& library = showLibrary(R"(data-source="papers" library-type="paper")");
    takeNotices();
    user.drag(itemView(library, 1), Platform::Point(1500, 400), Platform::kShiftKeyMask);
    EXPECT_THAT(takeNotices(), ElementsAre("itemDroppedOutside(papers2, 1500, 680)"));

    // Over a library the drop is refused, and the item still goes to a custom palette.
    user.drag(itemView(library, 1), onto(library, 3), Platform::kShiftKeyMask);
    EXPECT_THAT(takeNotices(), ElementsAre(::testing::StartsWith("itemDroppedOutside(papers2, ")));
    // Shift with Option is neither a drop nor a custom palette.
    user.drag(itemView(library, 1), onto(library, 3), Platform::kShiftKeyMask | Platform::kOptionKeyMask);
    user.drag(itemView(library, 1), Platform::Point(1500, 400), Platform::kShiftKeyMask | Platform::kOptionKeyMask);
    EXPECT_THAT(takeNotices(), IsEmpty());

    Adapter& noPalettes = showLibrary(R"(data-source="papers" library-type="paper" custom-palettes="false")");
    takeNotices();
    user.drag(itemView(noPalettes, 1), Platform::Point(1500, 400), Platform::kShiftKeyMask);
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(LibraryDragTest, TheDragWindowShowsTheItemFadedInAFrameWithTheBadgeOfWhatTheDropWouldDo)
{
    Adapter& library = showLibrary(R"(data-source="papers" library-type="paper")");
    const TALibraryImageView& item = itemView(library, 1);
    // Half a point apart, so that at two pixels a point each of them counts.
    std::vector<Platform::Point> samples;
    for (double x = 4.25; x < 32; x += 0.5)
        samples.insert(samples.end(), {{x, 10.25}, {x, 18.75}, {x, 26.25}});
    std::vector<Platform::Color> shown;
    for (const Platform::Point point : samples)
        shown.push_back(user.pixel(Spot(item, point)));
    const auto dragView = []() -> Platform::View& { return floatingViewOfSize({44, 44}); };
    // The badge in the bottom right corner; its top left quarter lies over the item, which shows through it.
    const Platform::Rect badge(28, 0, 16, 16);
    const Platform::Rect belowTheItem(28, 0, 16, 8);
    const auto showsBadge = [&](const char* name) {
        return pixelsUnlike(user, dragView(), badge, libraryBadge(name), belowTheItem);
    };

    const Spot over = onto(library, 2);
    user.meanwhile([&] { user.dragTo(over); });
    // Over an item of its library: the item three quarters opaque in the top left 36 points, framed in grey, and no
    // badge for a move.
    user.meanwhile([&] {
        Platform::View& view = dragView();
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const Platform::Color& color = shown[index];
            const Platform::Point inWindow = samples[index] + Platform::Point(0, 8);
            EXPECT_TRUE(isNear(user.pixel(Spot(view, inWindow)),
                Platform::Color::fromRGB(color.red(), color.green(), color.blue(), 0.75)))
                << inWindow.x << ", " << inWindow.y;
        }
        EXPECT_TRUE(isNear(user.pixel(Spot(view, {0.5, 26})), Platform::Color::grayColor()));
        EXPECT_TRUE(isNear(user.pixel(Spot(view, {18, 43.5})), Platform::Color::grayColor()));
        EXPECT_TRUE(isNear(user.pixel(Spot(view, {36, 8})), Platform::Color::clearColor()));
        user.holdKeys(Platform::kOptionKeyMask);
        user.dragTo(over.movedBy(1, 0));
    });
    user.meanwhile([&] {
        EXPECT_EQ(showsBadge("add_badge"), 0);
        user.dragTo(Spot(Platform::Point(1500, 501)));
    });
    // Where nothing takes the drop, the refusal shows even while Option asks for a copy.
    user.meanwhile([&] {
        EXPECT_EQ(showsBadge("no_drop"), 0);
        user.holdKeys(0);
        user.dragTo(Spot(Platform::Point(1500, 500)));
    });
    user.meanwhile([&] {
        EXPECT_EQ(showsBadge("no_drop"), 0);
        EXPECT_GT(showsBadge("add_badge"), 20);
        user.holdKeys(Platform::kShiftKeyMask);
        user.dragTo(Spot(Platform::Point(1501, 500)));
    });
    user.meanwhile([&] {
        EXPECT_EQ(showsBadge("gear"), 0);
        EXPECT_GT(showsBadge("no_drop"), 20);
        user.holdKeys(0);
        user.dragTo(Spot(Platform::Point(1502, 500)));
        user.release();
    });
    takeNotices();
    user.press(item);
    user.dragTo(Spot(item).movedBy(10, 0));
    EXPECT_THAT(takeNotices(), IsEmpty());
}

// Wherever the pointer lets go over the items, in every display and in a library of a collection, the item goes where
// the mark showed it: before the marked item, or after it.
TEST_F(LibraryDragTest, ADroppedItemGoesWhereTheMarkShowedIt)
{
    using DataBinding::LibraryDisplayMode::DisplayParams;
    using DataBinding::LibraryDisplayMode::Mode;
    auto& mode = host.addSource<DisplayParams>("mode", {.mode = Mode::MediumIcons});
    host.addList<DataBinding::ILibrary*>("shelf").setItems({{&papers}});
    for (int more = 5; more <= 6; ++more)
        papers.addItem(L"papers" + std::to_wstring(more), L"Paper");
    const std::string views[] = {
        R"(<libraryview id="lib" width="220" height="400" data-source="papers" library-type="paper"
            display-mode="data-source:mode"/>)",
        R"(<librarycollectionview id="shelf" width="220" height="600" data-source="shelf"
            display-mode="data-source:mode"/>)",
    };
    struct Mark {
        std::string id;
        int side = TALibraryView::kNoInsertion;
    };
    // Drops marked before an item, and after one.
    std::array<int, 2> marked{};

    for (const std::string& markup : views) {
        for (const Mode each : {Mode::SmallIcons, Mode::MediumIcons, Mode::LargeIcons, Mode::List, Mode::Stroke}) {
            mode = DisplayParams{.mode = each};
            auto& ui = show(markup);
            auto* single = dynamic_cast<Adapter*>(ui.find("lib"));
            Adapter& shown = single ? *single
                                    : dynamic_cast<Adapter&>(
                                        *ui.get<Framework::Cocoa::LibraryCollectionView>("shelf").libraryViews().at(0));
            TALibraryView& view = shown.controller()->libraryView();
            const bool stacked = each == Mode::List || each == Mode::Stroke;
            const int count = static_cast<int>(papers.contents().size());
            for (const int dragged : {0, count - 1}) {
                for (const int over : {0, 2, count - 1}) {
                    for (const double share : {0.15, 0.85}) {
                        SCOPED_TRACE(std::to_string(each) + (single ? " alone" : " in a collection") + ", item "
                            + std::to_string(dragged) + " over " + std::to_string(over) + " at "
                            + std::to_string(share));
                        const std::vector<std::string> before = order();
                        const std::string id = before[static_cast<std::size_t>(dragged)];
                        // What the view marks while the host is told of the drop.
                        Mark mark;
                        host.onNotice = [&](const std::string&) {
                            for (int index = 0; index < count; ++index) {
                                auto* item = dynamic_cast<TALibraryImageView*>(view.viewAtIndex(index));
                                if (item && item->insertionPoint() != TALibraryView::kNoInsertion)
                                    mark = {before[static_cast<std::size_t>(index)], item->insertionPoint()};
                            }
                        };
                        TALibraryImageView& target = itemView(shown, over);
                        const Platform::Size size = target.bounds().size;
                        const Platform::Point at = stacked ? Platform::Point(size.width / 2, size.height * share)
                                                           : Platform::Point(size.width * share, size.height / 2);
                        user.drag(itemView(shown, dragged), Spot(target, at));
                        host.onNotice = nullptr;
                        takeNotices();
                        if (mark.side == TALibraryView::kNoInsertion)
                            continue;
                        ++marked[mark.side == TALibraryView::kInsertAfter];

                        std::vector<std::string> expected = before;
                        if (mark.id != id) {
                            std::erase(expected, id);
                            auto place = std::ranges::find(expected, mark.id);
                            if (mark.side == TALibraryView::kInsertAfter)
                                ++place;
                            expected.insert(place, id);
                        }
                        EXPECT_EQ(order(), expected)
                            << (mark.side == TALibraryView::kInsertAfter ? "after " : "before ") << mark.id;
                    }
                }
            }
        }
    }
    EXPECT_GT(marked[0], 15);
    EXPECT_GT(marked[1], 15);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
