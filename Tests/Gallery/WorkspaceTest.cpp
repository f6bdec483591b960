/*
 * Walks through the stock layouts of a running gallery and checks where their windows lie and
 * whether their panels show all they hold. Most tests load a layout by its index through the
 * shared LayoutManager, then read the result from the application's windows, the layout tree or
 * the view hierarchy. Each load rearranges the same workspace, so windows, palettes and groups are
 * looked up afresh after it. Tests that act as a user settle before looking at views; the two that
 * only compare frames expect them to be right as soon as the load returns.
 */
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Tables/TableView.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

#include <sstream>

namespace Tavon::Ardenix::Testing {

TEST_F(GalleryTest, EveryStockLayoutLoadsAndLeavesTheMainWindowItsRoom)
{
    auto& layouts = *Framework::LayoutManager::instance();
    const auto stock = layouts.getStockLayoutList();
    // A superset, so further stock layouts may be added without a change here, but these two must
    // stay under these names.
    EXPECT_THAT(stock,
        ::testing::IsSupersetOf({::testing::Pair(L"Compact", L"Compact"), ::testing::Pair(L"Studio", L"Studio")}));

    for (std::size_t i = 0; i < stock.size(); ++i) {
        layouts.loadDefaultLayout(i);
        EXPECT_THAT(layouts.tree().selfCheck(), ::testing::IsEmpty());
        EXPECT_TRUE(layouts.getVisibleStatus("workspace-bar"));
        EXPECT_LT(gallery.mainWindow().frame().width(), kScreen.width());

        // Offscreen nothing draws a title bar, so none is left room for between the docks and the main window.
        int top = 0, left = 0, bottom = 0, right = 0;
        // The four counters are filled in by the call as the widths that the docks take from each
        // edge of the screen.
        gallery.framework().ItemFactory()->calculateDockingBounds(top, left, bottom, right);
        // The y axis points up, so the origin moves by the bottom inset and the top one only
        // lessens the height. On a screen of 1920 x 1080 at the origin, insets of top 30, left
        // 200, bottom 0 and right 250 leave a room at 200, 0 of 1470 x 1050.
        const Platform::Rect room{kScreen.minX() + left, kScreen.minY() + bottom, kScreen.width() - left - right,
            kScreen.height() - top - bottom};
        EXPECT_EQ(gallery.mainWindow().frame(), room);

        // The docks end at the screen's edges and where the main window begins, frames included.
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            if (window->level() != Platform::WindowLevel::Docked || !window->isVisible())
                continue;
            const Platform::Rect frame = window->frame();
            EXPECT_TRUE(kScreen.contains(frame))
                << frame.x() << " " << frame.y() << " " << frame.width() << " x " << frame.height();
            EXPECT_FALSE(frame.intersects(room));
        }
    }

    // Run on the layout that was loaded last. The loop has shown that the main window is narrower
    // than the screen in each layout, so reaching the full width here means that the docks gave up
    // their room.
    gallery.host().executeCommand("toggle-all", "");
    EXPECT_EQ(gallery.mainWindow().frame().width(), kScreen.width());
}

// A floating palette that hangs over the edge of the screen, or lies on another, is the first thing a user sees.
TEST_F(GalleryTest, EveryStockLayoutKeepsItsPalettesOnTheScreenAndApart)
{
    auto& layouts = *Framework::LayoutManager::instance();
    for (std::size_t i = 0; i < layouts.getStockLayoutList().size(); ++i) {
        layouts.loadDefaultLayout(i);
        // Begun anew for each layout, since palettes of different layouts may well share a place.
        std::vector<Platform::Rect> floating;
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            const Platform::Rect frame = window->frame();
            std::ostringstream place;
            place << "layout " << i << ", window at " << frame.x() << " " << frame.y() << " " << frame.width() << " x "
                  << frame.height();
            SCOPED_TRACE(place.str());
            if (window->level() != Platform::WindowLevel::Floating || !window->isVisible())
                continue;
            EXPECT_TRUE(kScreen.contains(frame));
            for (const Platform::Rect& other : floating)
                EXPECT_FALSE(frame.intersects(other));
            // Added only after the comparison, or the frame would be found to intersect itself.
            // Each pair is thus compared once: a third palette is checked against the first two.
            floating.push_back(frame);
        }
    }
}

// The user narrows or lowers each palette as far as it goes, bars and the host's own palette too, and it still shows
// all of what it has.
TEST_F(GalleryTest, NoPaletteCanBeMadeSmallerThanWhatItShows)
{
    User user;
    user.settle();
    int floating = 0;
    for (Framework::Cocoa::Palette* palette : shownPalettes()) {
        if (palette->isDocked())
            continue;
        ++floating;
        narrowAsFarAsItGoes(user, *palette);
        EXPECT_THAT(viewsCutByTheirPalette(*palette), ::testing::IsEmpty());
    }
    // Keeps the test from passing on a workspace where few or no palettes float and the loop has
    // little to check.
    EXPECT_GE(floating, 8);
}

// Each library and list of the workspace shows its items once its tab is chosen, also in a layout that another one gave
// way to: Compact after Studio showed the Shelf's libraries without a single tile.
TEST_F(GalleryTest, EveryLibraryAndListShowsItsItemsInEachStockLayoutAfterAnother)
{
    User user;
    auto& layouts = *Framework::LayoutManager::instance();
    const std::size_t count = layouts.getStockLayoutList().size();
    // Two rounds, so that the first layout is loaded after another one too: with two layouts the
    // order is 0, 1, 0, 1, and step 2 is layout 0 following layout 1.
    for (std::size_t step = 0; step < 2 * count; ++step) {
        const std::size_t layout = step % count;
        layouts.loadDefaultLayout(layout);
        user.settle();
        for (const auto& [item, tag] :
            {std::pair{"Collection|Title", "collection-panel"}, std::pair{"Libraries|Title", "libraries-panel"},
                std::pair{"Lists|Title", "lists-panel"}, std::pair{"Layers|Title", "layers-panel"}}) {
            // The command runs if the tab is not the selected one or its menu item is not checked;
            // a panel that is already up is left as it is.
            if (!layouts.isSelectedTab(tag) || !gallery.host().isCommandChecked(item, {}))
                gallery.host().executeCommand(item, {});
            user.settle();
            int libraries = 0;
            // A std::function rather than auto, because the lambda calls itself by name to go down
            // the subviews. A hidden view ends the descent, so nothing below it is counted or
            // checked.
            const std::function<void(const Platform::View&)> look = [&](const Platform::View& view) {
                if (view.isHiddenOrHasHiddenAncestor())
                    return;
                const auto* library = dynamic_cast<const TALibraryView*>(&view);
                // A library without items, or one wholly scrolled or clipped out of sight, need
                // not have any tiles, so it is neither checked nor counted.
                if (library && library->collectionView()->numberOfItems() > 0
                    && !library->collectionView()->visibleRect().isEmpty()) {
                    ++libraries;
                    EXPECT_FALSE(library->collectionView()->subviews().empty())
                        << "layout " << layout << ", step " << step << ", " << item << ": "
                        << library->titleView()->caption().utf8();
                }
                const auto* table = dynamic_cast<const Platform::TableView*>(&view);
                // Only a view-based table has subviews for its rows; one that draws cells could be
                // full and still have none.
                if (table && table->isViewBased() && table->numberOfRows() > 0 && !table->visibleRect().isEmpty()) {
                    EXPECT_FALSE(table->subviews().empty()) << "layout " << layout << ", step " << step << ", " << item
                                                            << ": a list of " << table->numberOfRows();
                }
                for (const auto& subview : view.subviews())
                    look(*subview);
            };
            for (Framework::Cocoa::Palette* palette : shownPalettes())
                look(*palette->window()->contentView());
            // Compared as a string_view, since == on two plain character pointers would compare
            // addresses. The minimum shows that the search did reach libraries with items, without
            // which the checks above would pass unseen.
            if (std::string_view(item) == "Collection|Title") {
                EXPECT_GE(libraries, 2) << "layout " << layout;
            }
        }
    }
}

// Each tab of each group, palettes and docks alike, in both stock layouts, chosen by a click: its panel shows all of
// what it holds, nothing cut by the panel, its group or the window around them.
TEST_F(GalleryTest, EveryPanelOfEachStockLayoutShowsAllItHoldsInItsGroup)
{
    User user;
    auto& layouts = *Framework::LayoutManager::instance();
    int panels = 0;
    for (std::size_t layout = 0; layout < layouts.getStockLayoutList().size(); ++layout) {
        layouts.loadDefaultLayout(layout);
        user.settle();
        for (const auto* node : layouts.tree().palettesAndDocks()) {
            for (const auto* group :
                node->isVisible() ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
                auto* control = dynamic_cast<Framework::TabGroupControl*>(group->getFrameworkObject());
                const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(control);
                const auto* tabs = shown ? dynamic_cast<const TATabGroupView*>(shown->containerView()) : nullptr;
                // A null control gives null at each cast and ends here too, so control can be used
                // freely below.
                if (!tabs || !tabs->window() || !tabs->window()->isVisible())
                    continue;
                for (std::size_t tab = 0; tab < control->getTabs().size(); ++tab) {
                    // The same index serves the control's tabs and the strip's, so both must keep
                    // one order. The title's place is read anew for each click, as the strip may
                    // have been laid out again since the last one.
                    user.click(Spot(*tabs, tabs->strip().tabs().at(tab).titleRect.center()));
                    Framework::Panel* panel = control->activeTab();
                    ASSERT_NE(panel, nullptr);
                    const auto* view = dynamic_cast<Framework::Cocoa::ICocoaObject&>(*panel).containerView();
                    ASSERT_NE(view, nullptr);
                    const std::string name = "layout " + std::to_string(layout) + ", " + panel->getID();
                    ++panels;
                    // Within the panel, and the panel within its window.
                    const Platform::Rect inside = view->convertRectToView(view->bounds(), nullptr)
                                                      .intersected(view->window()->contentView()->bounds());
                    // Frames are compared in window coordinates, which converting to a null view
                    // gives. As the panel's rectangle is cut to the window's content, a part that
                    // lies within the panel but beyond the window fails as well.
                    forEachShownView(*view, [&](const Platform::View& part, Platform::Rect frame) {
                        // Half a point is allowed for rounding: if the panel ends at x 210, a part
                        // that ends at 210.4 passes and one at 210.6 fails. Empty frames show
                        // nothing and cannot be cut.
                        EXPECT_TRUE(frame.isEmpty()
                            || (frame.minX() >= inside.minX() - 0.5 && frame.maxX() <= inside.maxX() + 0.5
                                && frame.minY() >= inside.minY() - 0.5 && frame.maxY() <= inside.maxY() + 0.5))
                            << name << ": " << typeid(part).name() << " at " << frame.x() << " " << frame.y() << " "
                            << frame.width() << " x " << frame.height() << " is cut by " << inside.x() << " "
                            << inside.y() << " " << inside.width() << " x " << inside.height();
                    });
                }
            }
        }
    }
    // Counts a panel once for each layout it is clicked in, so that groups skipped for want of a
    // visible window cannot leave the test with little checked.
    EXPECT_GE(panels, 26);
}

} // namespace Tavon::Ardenix::Testing
