// The fixture of the tests of where the palettes stay when the painter has put them somewhere, and where the program
// moves them: the whole gallery on a desktop's screen, started and quit as the test says.
#pragma once

#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/String.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Screen.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Tavon::Ardenix::Testing {

inline constexpr Platform::Rect kDesktop{0, 0, 1920, 1080};

/// The menu bar along the top of the main window, on the screen.
inline Platform::Rect menuBarOf(Platform::Window& window)
{
    std::optional<Platform::Rect> found;
    const std::function<void(const Platform::View&)> visit = [&](const Platform::View& view) {
        if (dynamic_cast<const Platform::MenuBar*>(&view))
            found = window.convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
        for (const auto& child : view.subviews())
            visit(*child);
    };
    visit(*window.contentView());
    EXPECT_TRUE(found.has_value());
    return found.value_or(Platform::Rect());
}

class PalettePlacesTest : public ::testing::Test {
protected:
    void start()
    {
        gallery.emplace(userFiles.path());
        user.settle();
    }

    void quit()
    {
        Framework::LayoutManager::instance()->save();
        gallery.reset();
    }

    Platform::Rect frameOf(const std::string& name)
    {
        const auto shown = WorkspaceInvariants::places();
        EXPECT_TRUE(shown.contains(name)) << name;
        return shown.contains(name) ? shown.at(name).frame : Platform::Rect();
    }

    /// The frames of the floating palettes that show, by name.
    static std::map<std::string, Platform::Rect> floating()
    {
        std::map<std::string, Platform::Rect> frames;
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            const auto window = place.window.lock();
            if (window && window->level() == Platform::WindowLevel::Floating)
                frames.emplace(name, place.frame);
        }
        return frames;
    }

    /// By its strip, clear of the close button at its left end, so that the middle of the strip ends at `to`. Option
    /// keeps it from snapping to edges and from docking.
    void dragByTheStrip(const std::string& name, Platform::Point to)
    {
        const Platform::Rect frame = frameOf(name);
        const Platform::Point grip(frame.midX(), frame.maxY() - 4);
        user.drag(grip, to, Platform::kOptionKeyMask);
    }

    User user;
    const Platform::Handle screens = Platform::Screen::replaceScreens({{kDesktop, kDesktop}});
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

} // namespace Tavon::Ardenix::Testing
