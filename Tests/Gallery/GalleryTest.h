#pragma once

#include "Examples/Gallery/Gallery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {

/// The whole gallery, started on a desktop-sized screen for a user who has never run it.
class GalleryTest : public ::testing::Test {
protected:
    static constexpr Platform::Rect kScreen{0, 0, 1920, 1080};

    const Platform::Handle desktop = Platform::Screen::replaceScreens({{kScreen, kScreen}});
    TemporaryFolder userFiles;
    Example::Gallery gallery{userFiles.path()};

    /// Shows the panel that this command of the Window menu brings back, unless it is shown already.
    void showPanel(const std::string& command)
    {
        if (!gallery.framework().LayoutManager()->getVisibleStatus(command))
            gallery.framework().ItemFactory()->handleCommand(command);
    }
};

} // namespace Tavon::Ardenix::Testing
