#include "Platform/Views/Application.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <sstream>

namespace Tavon::Ardenix::Testing {

TEST_F(GalleryTest, EveryStockLayoutLoadsAndLeavesTheMainWindowItsRoom)
{
    auto& layouts = *Framework::LayoutManager::instance();
    const auto stock = layouts.getStockLayoutList();
    EXPECT_THAT(stock,
        ::testing::IsSupersetOf({::testing::Pair(L"Compact", L"Compact"), ::testing::Pair(L"Studio", L"Studio")}));

    for (std::size_t i = 0; i < stock.size(); ++i) {
        layouts.loadDefaultLayout(i);
        EXPECT_THAT(layouts.tree().selfCheck(), ::testing::IsEmpty());
        EXPECT_TRUE(layouts.getVisibleStatus("workspace-bar"));
        EXPECT_LT(gallery.mainWindow().frame().width(), kScreen.width());

        // Offscreen nothing draws a title bar, so none is left room for between the docks and the main window.
        int top = 0, left = 0, bottom = 0, right = 0;
        gallery.framework().ItemFactory()->calculateDockingBounds(top, left, bottom, right);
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

    gallery.host().executeCommand("toggle-all", "");
    EXPECT_EQ(gallery.mainWindow().frame().width(), kScreen.width());
}

// A floating palette that hangs over the edge of the screen, or lies on another, is the first thing a user sees.
TEST_F(GalleryTest, EveryStockLayoutKeepsItsPalettesOnTheScreenAndApart)
{
    auto& layouts = *Framework::LayoutManager::instance();
    for (std::size_t i = 0; i < layouts.getStockLayoutList().size(); ++i) {
        layouts.loadDefaultLayout(i);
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
            floating.push_back(frame);
        }
    }
}

} // namespace Tavon::Ardenix::Testing
