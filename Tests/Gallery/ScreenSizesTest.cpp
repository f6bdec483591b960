// A size that no screen can show, in a user's layout or a UI file, is cut down to what the screens show, within the
// palette that holds it, and saved so.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

constexpr Platform::Rect kScreen{0, 0, 1920, 1080};

/// Every width or height of a panel or a tab group in the saved layout, in pixels.
std::vector<int> savedLengths(const std::string& layout, const std::string& name)
{
    std::vector<int> lengths;
    const std::regex length(" " + name + R"(="value:(\d+);)");
    for (std::sregex_iterator match(layout.begin(), layout.end(), length), end; match != end; ++match)
        lengths.push_back(std::stoi((*match)[1]));
    return lengths;
}

} // namespace

class ScreenSizesTest : public ::testing::Test {
protected:
    ScreenSizesTest()
    {
        start();
        Framework::LayoutManager::instance()->save();
        gallery.reset();
    }

    void start() { gallery.emplace(userFiles.path()); }

    /// Each shown window, by its frame.
    static std::vector<Platform::Size> windowSizes()
    {
        std::vector<Platform::Size> sizes;
        for (const auto& window : Platform::Application::shared().windows()) {
            if (window->isVisible())
                sizes.push_back(window->frame().size);
        }
        return sizes;
    }

    static void expectAllWithinTheScreen()
    {
        const auto sizes = windowSizes();
        EXPECT_FALSE(sizes.empty());
        for (const auto size : sizes) {
            EXPECT_LE(size.width, kScreen.width());
            EXPECT_LE(size.height, kScreen.height());
        }
    }

    const Platform::Handle desktop = Platform::Screen::replaceScreens({{kScreen, kScreen}});
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

TEST_F(ScreenSizesTest, AHugePanelInTheUsersLayoutIsShownAndSavedAsLargeAsTheScreen)
{
    std::string layout = userFiles.read("Layouts/Layout.xml");
    const auto enlarge = [&](const std::string& panel, const std::string& length) {
        std::smatch found;
        ASSERT_TRUE(std::regex_search(layout, found, std::regex("<panel [^>]*tag=\"" + panel + "-panel\"[^>]*>")));
        const std::string element = std::regex_replace(
            found.str(), std::regex(" " + length + "=\"[^\"]*\""), " " + length + "=\"value:30000;\"");
        layout.replace(static_cast<std::size_t>(found.position()), static_cast<std::size_t>(found.length()), element);
    };
    // Canvas floats, Sliders is docked at the right.
    enlarge("canvas", "height");
    enlarge("sliders", "width");
    userFiles.write("Layouts/Layout.xml", layout);

    start();
    expectAllWithinTheScreen();
    // Canvas's palette is as tall as the screen, and holds the panel whole.
    const Framework::Panel& canvas = *panelNode("canvas-panel").getPanel();
    auto& palette =
        dynamic_cast<Framework::Cocoa::Palette&>(*panelNode("canvas-panel").getPaletteLayout()->getPalette());
    EXPECT_EQ(palette.window()->frame().height(), kScreen.height());
    EXPECT_THAT(viewsCutByTheirPalette(palette), testing::IsEmpty());
    const int shown = canvas.getObjectRect().height;
    // A layout that the user has not changed is not written; one that was is written as it is shown.
    gallery->framework().ItemFactory()->handleCommand("lists-panel");
    Framework::LayoutManager::instance()->save();
    gallery.reset();
    takeLog();

    const std::string saved = userFiles.read("Layouts/Layout.xml");
    EXPECT_THAT(
        savedLengths(saved, "width"), testing::AllOf(testing::Contains(1920), testing::Each(testing::Le(1920))));
    EXPECT_THAT(
        savedLengths(saved, "height"), testing::AllOf(testing::Contains(shown), testing::Each(testing::Le(1080))));
}

// A layout saved before a panel or a bar needed the room it now has, or written by hand, remembers lengths without
// their least, or far below it: each palette and dock still shows all that it holds, also narrowed as far as it goes.
TEST_F(ScreenSizesTest, TinyLengthsInTheUsersLayoutLeaveEachPaletteAndDockAllItHolds)
{
    std::string layout = userFiles.read("Layouts/Layout.xml");
    layout = std::regex_replace(layout, std::regex(R"( (width|height)="[^"]*")"), R"( $1="value:10;")");
    layout = std::regex_replace(layout, std::regex(R"(width: \d+;)"), "width: 10;");
    layout = std::regex_replace(layout, std::regex(R"(height:\d+;)"), "height:10;");
    layout = std::regex_replace(layout, std::regex("<bar "), R"(<bar width="value:4;" height="value:4;" )");
    userFiles.write("Layouts/Layout.xml", layout);

    start();
    const auto palettes = shownPalettes();
    EXPECT_GE(palettes.size(), 10u);
    for (Framework::Cocoa::Palette* palette : palettes)
        EXPECT_THAT(viewsCutByTheirPalette(*palette), testing::IsEmpty());
    User user;
    for (Framework::Cocoa::Palette* palette : palettes) {
        if (palette->isDocked())
            continue;
        narrowAsFarAsItGoes(user, *palette);
        EXPECT_THAT(viewsCutByTheirPalette(*palette), testing::IsEmpty());
    }
    gallery.reset();
    takeLog();
}

TEST_F(ScreenSizesTest, AHugePaletteOfAUIFileIsAsLargeAsTheScreen)
{
    start();
    const std::string file = userFiles.write("Tall.xml", R"(<ardenix-ui>
        <palette id="tall" width="99999999" height="value:99999999;minimum:99999999;" visible="true">
            <checkbox caption="Tall" height="20"/>
        </palette></ardenix-ui>)");
    ASSERT_TRUE(gallery->showUI(file));
    expectAllWithinTheScreen();
    gallery.reset();
    takeLog();
}

namespace {

/// The bottom of the main window's menu bar, or the top of the screen when it shows none.
double belowTheMenuBar(Platform::Window& main, const Platform::Rect& screen)
{
    double bottom = screen.maxY();
    const std::function<void(const Platform::View&)> visit = [&](const Platform::View& view) {
        if (dynamic_cast<const Platform::MenuBar*>(&view) && !view.isHiddenOrHasHiddenAncestor())
            bottom = main.convertRectToScreen(view.convertRectToView(view.bounds(), nullptr)).minY();
        for (const auto& child : view.subviews())
            visit(*child);
    };
    if (main.isVisible() && main.contentView())
        visit(*main.contentView());
    return bottom;
}

/// Each floating palette that does not lie wholly on the screen, or whose title bar, by which it is moved and brought
/// to the front, the palettes above it cover from end to end. One taller than the room below the main window's menu
/// bar hangs off the bottom of the screen by what it lacks there, no more, and leaves the menu bar free.
std::vector<std::string> palettesNotWhollySeen(const Platform::Rect& screen, double menuBarBottom)
{
    std::vector<std::string> problems;
    const auto windows = Platform::Application::shared().orderedWindows();
    for (auto window = windows.begin(); window != windows.end(); ++window) {
        if ((*window)->level() != Platform::WindowLevel::Floating)
            continue;
        const Platform::Rect frame = (*window)->frame();
        std::ostringstream place;
        place << "the palette at " << frame.x() << ", " << frame.y() << ", " << frame.width() << " x "
              << frame.height();
        const double lacking = frame.height() - (menuBarBottom - screen.minY());
        const Platform::Rect allowed{screen.minX(), screen.minY() - std::max(0.0, lacking), screen.width(),
            screen.height() + std::max(0.0, lacking)};
        if (!allowed.contains(frame))
            problems.push_back(place.str() + " runs past the screen");
        bool reached = false;
        for (double x = frame.minX() + 2; x < frame.maxX() - 2 && !reached; x += 4) {
            const Platform::Point grip(x, frame.maxY() - 3);
            reached = std::none_of(windows.begin(), window, [&](const auto& above) {
                return above->level() >= Platform::WindowLevel::Floating && above->frame().contains(grip);
            });
        }
        if (!reached)
            problems.push_back(place.str() + " has its title bar covered");
    }
    return problems;
}

} // namespace

// On a laptop's screen, or one of 1920 x 1080 pixels at twice the scale, each stock layout starts with every floating
// palette on the screen, or hanging off its bottom where it is taller than the room below the menu bar, and its title
// bar in reach, so that none lies under another.
TEST(SmallScreensTest, EveryStockLayoutStartsWithAllItsPalettesSeen)
{
    // Whose own screen the one below replaces.
    User user;
    const Platform::Size sizes[] = {{960, 540}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};
    for (const Platform::Size size : sizes) {
        const Platform::Rect screen{{0, 0}, size};
        const Platform::Handle desktop = Platform::Screen::replaceScreens({{screen, screen}});
        const TemporaryFolder userFiles;
        Example::Gallery gallery(userFiles.path());
        auto& layouts = *Framework::LayoutManager::instance();
        for (std::size_t layout = 0; layout < layouts.getStockLayoutList().size(); ++layout) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + " x "
                + std::to_string(static_cast<int>(size.height)) + ", stock layout " + std::to_string(layout));
            layouts.loadDefaultLayout(layout);
            user.settle();
            EXPECT_THAT(
                palettesNotWhollySeen(screen, belowTheMenuBar(gallery.mainWindow(), screen)), testing::IsEmpty());
        }
        takeLog();
    }
}

} // namespace Tavon::Ardenix::Testing
