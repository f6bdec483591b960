// The strip of recently used library items: choosing, dragging out, the header and the two displays.

#include "Examples/Host/LibraryContent.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_RecentItemView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryBadges.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemCells.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemView.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::Cocoa::RecentItemView;

class RecentItemsTest : public FrameworkTest {
protected:
    // The attributes go into the markup as they are, so a test that passes its own replaces the
    // default caption too.
    RecentItemView& showRecentItems(const std::string& attributes = R"(caption="Recent")")
    {
        auto& ui =
            show(R"(<recent-items id="recent" width="120" height="100" data-source="recent" )" + attributes + "/>");
        return ui.get<RecentItemView>("recent");
    }

    static TARecentItemView& panelOf(RecentItemView& recent) { return recent.controller()->recentItemView(); }

    // The layout pass makes the grid's items ready before one is taken. The index has to name an
    // existing item, since its view is dereferenced right here, and the reference is of use only
    // while the grid keeps that item.
    static Platform::View& cell(RecentItemView& recent, int index)
    {
        Platform::CollectionView& grid = panelOf(recent).collectionView();
        grid.layoutSubtreeIfNeeded();
        return *grid.itemAtIndex(index)->view();
    }

    // Ten items, recent1 to recent10, so the cell at index 2 stands for recent3. As a member it is
    // registered before a test's markup asks for the source by name.
    Example::Library& recentItems = host.addLibrary(L"Recent", L"brushes", "recent", 10);
};

TEST_F(RecentItemsTest, AClickTellsTheHostWhichItemWasChosenAndLeavesTheListAlone)
{
    auto& recent = showRecentItems();
    // Taking the notices empties them, so the checks below see what the clicks caused and nothing
    // from the setup.
    takeNotices();

    user.click(cell(recent, 2));
    user.click(cell(recent, 5));
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"recentItemSelected(recent3)", "recentItemSelected(recent6)"}));
    EXPECT_EQ(recentItems.items()->getSelectedIndex(), recentItems.items()->kNoSelection);
    EXPECT_EQ(panelOf(recent).collectionView().selectionIndexes(), std::set{5});

    // The list's own selection means nothing to the strip; a new list starts unselected and tells the host nothing.
    recentItems.items()->setSelectedIndex(1);
    EXPECT_EQ(panelOf(recent).collectionView().selectionIndexes(), std::set{5});
    recentItems.addItem(L"recent11", L"Recent 11");
    EXPECT_TRUE(panelOf(recent).collectionView().selectionIndexes().empty());
    EXPECT_EQ(panelOf(recent).collectionView().numberOfItems(), 11);
    EXPECT_TRUE(takeNotices().empty());

    EXPECT_EQ(recent.getLibraryItemUniqueId(3), L"recent4");
    // With the item added above the indexes run from 0 to 10, so 11 is one past the last and gives
    // an empty id.
    EXPECT_EQ(recent.getLibraryItemUniqueId(11), L"");
    // An index of -1 stands for no item, and the host hears nothing of it.
    recent.notifySelectionChanged(-1, true);
    EXPECT_TRUE(takeNotices().empty());
}

TEST_F(RecentItemsTest, AShiftDragOutOfTheWindowHandsTheItemAndTheScreenPointToTheHost)
{
    auto& recent = showRecentItems();
    const Spot from = cell(recent, 1);
    takeNotices();

    // A plain drag carries nothing: its release is a click.
    user.drag(from, Spot(Platform::Point(1700, 100)));
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"recentItemSelected(recent2)"});

    // With Shift, six points are not yet a drag; seven are.
    user.drag(cell(recent, 3), Spot(cell(recent, 3)).movedBy(6, -6), Platform::kShiftKeyMask);
    // The move is 6 points on both axes at once, some 8.5 along the diagonal, and still a click:
    // the axes are measured one by one.
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"recentItemSelected(recent4)"});
    user.drag(from, Spot(Platform::Point(1700, 100)), Platform::kShiftKeyMask);
    // The host's y counts down from the top of a screen 1080 points high: 1080 - 100 = 980.
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"itemDroppedOutside(recent2, 1700, 980)"});

    const auto& dragged = dynamic_cast<TARecentItemImageView&>(cell(recent, 1));
    EXPECT_EQ(dragged.createCustomPaletteDragImage().size(), Platform::Size(40, 40));

    // A drop on the window itself does nothing, and selects nothing.
    user.drag(from, Spot(cell(recent, 4)).movedBy(0, 10), Platform::kShiftKeyMask);
    EXPECT_TRUE(takeNotices().empty());
    // Index 3 is left from the short Shift-drag above, which counted as a click; the real drags of
    // item 1 left it alone.
    EXPECT_EQ(panelOf(recent).collectionView().selectionIndexes(), std::set{3});
}

TEST_F(RecentItemsTest, AShiftDragShowsTheItemFadedWithAMoveBadgeAtThePointer)
{
    // Inserted before recent1, the item with a picture of its own becomes index 0.
    recentItems.insertItem(std::make_unique<Example::BrushItem>(L"oil", L"Oil", Example::libraryThumbnail(0),
                               Example::libraryThumbnail(5), Utility::ImageBuffer()),
        L"recent1");
    auto& recent = showRecentItems();
    auto& dragged = dynamic_cast<TARecentItemImageView&>(cell(recent, 0));
    const Platform::Image picture = dragged.secondaryImage();
    ASSERT_FALSE(picture.isNull());
    const Platform::Point to(1500, 500);
    // Both callbacks are queued before the gesture, because dragTo further down does not return
    // until the drag is over. The first moves the pointer, and the second looks at what floats
    // there and then lets go.
    user.meanwhile([&] { user.dragTo(Spot(to)); });
    user.meanwhile([&] {
        // Its bottom left corner 16 points left of and below the pointer; the picture in the top 32 points, the badge
        // at the bottom right over it, and nothing else.
        Platform::View& view = floatingViewOfSize({40, 40});
        EXPECT_EQ(view.window()->frame().origin, to - Platform::Point(16, 16));
        // The picture fills y 8 to 40, but the badge covers y 0 to 16 at the right, so the
        // comparison starts at 16. The 0.75 is the fade.
        EXPECT_EQ(pixelsUnlike(user, view, {0, 8, 32, 32}, picture, {0, 16, 32, 24}, 0.75), 0);
        EXPECT_EQ(pixelsUnlike(user, view, {24, 0, 16, 16}, libraryBadge("move_badge")), 0);
        // Two places that neither part reaches: right of the picture above the badge, and left of
        // the badge below the picture.
        EXPECT_TRUE(isNear(user.pixel(Spot(view, {36, 30})), Platform::Color::clearColor()));
        EXPECT_TRUE(isNear(user.pixel(Spot(view, {4, 4})), Platform::Color::clearColor()));
        user.release();
    });
    takeNotices();
    user.holdKeys(Platform::kShiftKeyMask);
    user.press(dragged);
    user.dragTo(Spot(dragged).movedBy(10, 0));
    user.holdKeys(0);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"itemDroppedOutside(oil, 1500, 580)"});
}

TEST_F(RecentItemsTest, ACellShowsItsPictureWithItsNameUnderItAndAnUnnamedItemIsUnknown)
{
    recentItems.insertItem(std::make_unique<Example::BrushItem>(L"oil", L"Oil", Example::libraryThumbnail(0),
                               Example::libraryThumbnail(5), Utility::ImageBuffer()),
        L"recent1");
    // This goes before recent1 as well, and so behind oil: oil is 0, nameless 1.
    recentItems.insertItem(std::make_unique<Example::BrushItem>(L"nameless", L"", Example::libraryThumbnail(0),
                               Example::libraryThumbnail(5), Utility::ImageBuffer()),
        L"recent1");
    auto& recent = showRecentItems();
    auto& named = dynamic_cast<TARecentItemImageView&>(cell(recent, 0));
    auto& unnamed = dynamic_cast<TARecentItemImageView&>(cell(recent, 1));
    user.settle();

    // The picture in 24 points above a strip of 10 for the name; the rest of the cell is left as it was.
    EXPECT_EQ(pixelsUnlike(user, named, {4, 10, 24, 24}, named.secondaryImage()), 0);
    // Taken right of the picture, which ends at x 28 in a cell of 36, and used as the colour that
    // counts as no ink.
    const Platform::Color background = user.pixel(Spot(named, {34.5, 20.5}));
    const auto inkIn = [&](const Platform::View& view, const Platform::Rect& area) {
        // Samples the middle of each point, so an area 31 wide and 10 high gives 310 samples, and
        // counts those that are not within 0.1 of the background.
        int ink = 0;
        for (double x = area.minX() + 0.5; x < area.maxX(); x += 1)
            for (double y = area.minY() + 0.5; y < area.maxY(); y += 1)
                ink += isNear(user.pixel(Spot(view, {x, y})), background, 0.1) ? 0 : 1;
        return ink;
    };
    EXPECT_GT(inkIn(named, {1, 0, 31, 10}), 5);
    EXPECT_EQ(inkIn(named, {28, 10, 8, 26}), 0);

    // An item without a name is called unknown, in the cell and in its tool-tip.
    EXPECT_EQ(unnamed.itemName(), "Unknown");
    EXPECT_EQ(user.toolTipAt(unnamed), "Unknown");
    // Unknown is longer than Oil, so more ink shows that the fallback name is really drawn.
    EXPECT_GT(inkIn(unnamed, {1, 0, 31, 10}), inkIn(named, {1, 0, 31, 10}));

    // The cell draws no selection mark of its own: choosing it changes none of its pixels.
    const auto pixels = [&] {
        std::vector<Platform::Color> colors;
        for (double x = 0.5; x < 36; x += 1)
            for (double y = 0.5; y < 36; y += 1)
                colors.push_back(user.pixel(Spot(named, {x, y})));
        return colors;
    };
    const auto before = pixels();
    user.click(named);
    // Makes sure that the click did select the cell, without which equal pixels would prove
    // nothing.
    EXPECT_EQ(panelOf(recent).collectionView().selectionIndexes(), std::set{0});
    EXPECT_EQ(pixels(), before);
}

TEST_F(RecentItemsTest, AShiftClickArmsNoLaterDragAndEveryGestureGivesTheCursorBack)
{
    auto& recent = showRecentItems();
    const Platform::Cursor cursor = Platform::Cursor::currentCursor();
    takeNotices();

    // A Shift-click is a click; the plain drag after it carries nothing.
    user.click(cell(recent, 2), Platform::kShiftKeyMask);
    EXPECT_EQ(Platform::Cursor::currentCursor(), cursor);
    user.drag(cell(recent, 4), Spot(Platform::Point(1700, 100)));
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"recentItemSelected(recent3)", "recentItemSelected(recent5)"}));
    EXPECT_EQ(Platform::Cursor::currentCursor(), cursor);

    // While the item is dragged the hand holds it; after the drop the cursor is what it was.
    user.meanwhile([&] {
        // Queued ahead of the press; the hand is checked before the pointer moves on, so it is
        // there from the start of the drag.
        EXPECT_EQ(Platform::Cursor::currentCursor(), Platform::Cursor::closedHandCursor());
        user.dragTo(Spot(Platform::Point(1700, 100)));
        user.release();
    });
    user.holdKeys(Platform::kShiftKeyMask);
    user.press(cell(recent, 1));
    user.dragTo(Spot(cell(recent, 1)).movedBy(10, 0));
    user.holdKeys(0);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"itemDroppedOutside(recent2, 1700, 980)"});
    EXPECT_EQ(Platform::Cursor::currentCursor(), cursor);
}

TEST_F(RecentItemsTest, AClickIntoAnInactiveWindowChoosesAtOnce)
{
    auto& recent = showRecentItems();
    const auto other = std::make_shared<Platform::Window>(
        Platform::Rect(1200, 600, 200, 100), Platform::Window::Titled | Platform::Window::Closable);
    other->makeKeyAndOrderFront();
    // The case depends on the strip's window not being key, so the test stops here if the other
    // window failed to take over.
    ASSERT_FALSE(cell(recent, 3).window()->isKeyWindow());
    takeNotices();

    user.click(cell(recent, 3));
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"recentItemSelected(recent4)"});
    EXPECT_EQ(panelOf(recent).collectionView().selectionIndexes(), std::set{3});
    other->close();
}

TEST_F(RecentItemsTest, AListReplacedDuringADragIsNotAskedForTheDroppedItem)
{
    auto& recent = showRecentItems();
    const Spot from = cell(recent, 2);
    // The grid's item outlives the grid's new content, as a drag may keep it.
    const auto draggedItem = panelOf(recent).collectionView().itemAtIndex(2);
    takeNotices();

    user.holdKeys(Platform::kShiftKeyMask);
    user.press(from);
    user.meanwhile([&] {
        // The host forgets the dragged item while the drag goes on.
        recentItems.takeItem(L"recent3");
        user.dragTo(Spot(Platform::Point(1700, 100)));
        user.release();
    });
    user.dragTo(from.movedBy(20, 0));
    user.holdKeys(0);
    // The drop point lies outside the window, yet recent3 is gone and nothing is reported. Looking
    // index 2 up in the new list would have named recent4.
    EXPECT_TRUE(takeNotices().empty());
    EXPECT_EQ(panelOf(recent).collectionView().numberOfItems(), 9);
}

TEST_F(RecentItemsTest, APanelTakenOutOfItsWindowDuringADragStillHandsOverTheDrop)
{
    auto& recent = showRecentItems();
    const Spot from = cell(recent, 2);
    takeNotices();

    user.holdKeys(Platform::kShiftKeyMask);
    user.press(from);
    user.meanwhile([&] {
        // The panel has no window any more when the drop comes, but the list is unchanged, so
        // index 2 is still recent3.
        panelOf(recent).removeFromSuperview();
        user.dragTo(Spot(Platform::Point(1700, 100)));
        user.release();
    });
    user.dragTo(from.movedBy(20, 0));
    user.holdKeys(0);
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"itemDroppedOutside(recent3, 1700, 980)"});
}

TEST_F(RecentItemsTest, TheHeaderShowsTheCaptionAndTheGridTakesTheRest)
{
    auto& caption = host.addSource<std::wstring>("recent-caption", L"Used lately");
    auto& recent = showRecentItems(R"(caption="data-source:recent-caption")");
    TARecentItemView& panel = panelOf(recent);
    EXPECT_EQ(panel.titleView().title(), "Used lately");
    EXPECT_FALSE(panel.titleView().isHidden());
    // The header takes 18 of the 100 points at the top, and y counts up from the bottom: the grid
    // has 0 to 82, the header 82 to 100.
    EXPECT_EQ(panel.gridView().frame(), Platform::Rect(0, 0, 120, 82));
    EXPECT_EQ(panel.titleView().frame(), Platform::Rect(0, 82, 120, 18));

    // Ten icons of 36 in 100 points make two columns of five rows.
    EXPECT_EQ(panel.desiredHeightForWidth(100), 180 + 18);
    // A width of 0 still gives one column: 10 x 36 = 360.
    EXPECT_EQ(panel.desiredHeightForWidth(0), 360 + 18);

    caption.setValue(L"", nullptr);
    EXPECT_TRUE(panel.titleView().isHidden());
    EXPECT_EQ(panel.gridView().frame(), Platform::Rect(0, 0, 120, 100));

    // Wherever the panel stands, the header and the grid are placed within its bounds.
    panel.setFrameOrigin({10, 30});
    // Showing the header again makes the panel lay itself out at its new origin; placed by the
    // frame instead of the bounds, the grid would start at (10, 30).
    caption.setValue(L"Used lately", nullptr);
    EXPECT_EQ(panel.gridView().frame(), Platform::Rect(0, 0, 120, 82));
    EXPECT_EQ(panel.titleView().frame(), Platform::Rect(0, 82, 120, 18));

    // Without items the panel asks for its header alone.
    recentItems.items()->setItems({});
    EXPECT_EQ(panel.desiredHeightForWidth(100), 18);
}

TEST_F(RecentItemsTest, TheListDisplayShowsOneRowAnItem)
{
    auto& recent = showRecentItems();
    TARecentItemView& panel = panelOf(recent);
    int prototypeChanges = 0;
    const auto observer = Platform::NotificationCenter::defaultCenter().addObserver(
        TARecentItemViewPrototypeDidChange, &panel, [&](const auto&) { ++prototypeChanges; });

    recent.controller()->displayAsList(true);
    recent.controller()->displayAsList(true);
    // The second call asks for the display already in place and posts nothing.
    EXPECT_EQ(prototypeChanges, 1);
    EXPECT_NE(dynamic_cast<TARecentItemNameView*>(&cell(recent, 0)), nullptr);
    EXPECT_EQ(panel.collectionView().frameForItemAtIndex(1).height(), 32);
    // Ten rows of 32 and the header make 338, where icons at this width needed 198.
    EXPECT_EQ(panel.desiredHeightForWidth(100), 32 * 10 + 18);

    user.click(cell(recent, 1));
    EXPECT_EQ(takeNotices().back(), "recentItemSelected(recent2)");
    EXPECT_EQ(user.toolTipAt(cell(recent, 1)), "Recent 2");
}

TEST_F(RecentItemsTest, AModelWithoutAParentHasTheFallbackColoursAndDropsWholePoints)
{
    auto& ui = load(R"(<recent-items id="recent" data-source="recent"/>)");
    auto& recent = ui.get<RecentItemView>("recent");
    // Loaded without a parent, the model finds no traits to take colours from. That is asserted
    // first, since the values below are the fallbacks.
    ASSERT_EQ(recent.getTraits(), nullptr);
    EXPECT_EQ(recent.textColor(), 0xFF000000);
    EXPECT_EQ(recent.headerColorStart(), 0xFF919396);
    EXPECT_EQ(recent.headerColorEnd(), 0xFF5A5B5D);

    takeNotices();
    recent.dragItem(L"recent1", -0.5, 7.99);
    // Fractions are cut off towards zero: -0.5 becomes 0, where rounding down would give -1, and
    // 7.99 becomes 7, not 8.
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"itemDroppedOutside(recent1, 0, 7)"});
}

} // namespace
} // namespace Tavon::Ardenix::Testing
