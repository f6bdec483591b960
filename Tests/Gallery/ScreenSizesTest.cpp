// A size that no screen can show, in a user's layout or a UI file, is cut down to what the screens show, and saved so.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <gmock/gmock.h>

#include <optional>
#include <regex>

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
            found.str(), std::regex(" " + length + "=\"[^\"]*\""), " " + length + "=\"value:99999999;\"");
        layout.replace(static_cast<std::size_t>(found.position()), static_cast<std::size_t>(found.length()), element);
    };
    // Canvas floats, Sliders is docked at the right.
    enlarge("canvas", "height");
    enlarge("sliders", "width");
    userFiles.write("Layouts/Layout.xml", layout);

    start();
    expectAllWithinTheScreen();
    // A layout that the user has not changed is not written; one that was is written as it is shown.
    gallery->framework().ItemFactory()->handleCommand("lists-panel");
    Framework::LayoutManager::instance()->save();
    gallery.reset();
    takeLog();

    const std::string saved = userFiles.read("Layouts/Layout.xml");
    EXPECT_THAT(
        savedLengths(saved, "width"), testing::AllOf(testing::Contains(1920), testing::Each(testing::Le(1920))));
    EXPECT_THAT(
        savedLengths(saved, "height"), testing::AllOf(testing::Contains(1080), testing::Each(testing::Le(1080))));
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

} // namespace Tavon::Ardenix::Testing
