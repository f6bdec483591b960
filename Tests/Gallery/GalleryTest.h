#pragma once

#include "Examples/Gallery/Gallery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Script.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <gmock/gmock.h>

#include <functional>
#include <iterator>
#include <string>

namespace Tavon::Ardenix::Testing {

/// Switches to the stock layout of this name, as the Workspace panel's buttons do, and lets it settle as `settle` does:
/// on a real window system that waits for the window manager's answers too.
inline void loadStockLayout(
    const std::wstring& name, const std::function<void()>& settle = [] { Script::settle(); })
{
    auto& layouts = *Framework::LayoutManager::instance();
    const auto list = layouts.getStockLayoutList();
    layouts.loadDefaultLayout(static_cast<std::size_t>(std::distance(list.begin(), list.find(name))));
    settle();
}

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
