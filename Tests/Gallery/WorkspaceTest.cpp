#include "Tests/Gallery/GalleryTest.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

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
        EXPECT_EQ(gallery.mainWindow().frame().maxY(), kScreen.maxY() - top);
    }

    gallery.host().executeCommand("toggle-all", "");
    EXPECT_EQ(gallery.mainWindow().frame().width(), kScreen.width());
}

} // namespace Tavon::Ardenix::Testing
