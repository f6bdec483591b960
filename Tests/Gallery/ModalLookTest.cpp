// What a modal dialog disables in the gallery's dark palettes looks disabled, and can still be seen.
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

double brightness(const Platform::Color& color)
{
    return std::max({color.red(), color.green(), color.blue()});
}

/// The brightest of the pixels that a control shows.
double brightestOf(User& user, Framework::IFrameworkObject& control)
{
    double brightest = 0;
    for (int y = 1; y < control.getObjectRect().height; y += 2) {
        for (int x = 1; x < control.getObjectRect().width; x += 2)
            brightest = std::max(brightest, brightness(user.pixel(Spot(control, Platform::Point(x, y)))));
    }
    return brightest;
}

/// How far, on average, what a control shows stands out from the background beneath it.
double contrastOf(User& user, Framework::IFrameworkObject& control, double background)
{
    constexpr int step = 3;
    double sum = 0;
    int count = 0;
    for (int y = 1; y < control.getObjectRect().height; y += step) {
        for (int x = 1; x < control.getObjectRect().width; x += step, ++count)
            sum += std::abs(brightness(user.pixel(Spot(control, Platform::Point(x, y)))) - background);
    }
    return count ? sum / count : 0;
}

Framework::IFrameworkObject& objectById(Framework::IItemFactory& factory, const char* id)
{
    auto* found = factory.findObjectById(id);
    if (!found)
        throw std::runtime_error(std::string("The gallery has no object \"") + id + "\"");
    return *found;
}

} // namespace

TEST_F(GalleryTest, AToolThatAModalDialogDisablesIsGreyedAndNotLostInItsPalette)
{
    User user;
    auto* tools = gallery.framework().ItemFactory()->findObjectById("ToolsBar");
    ASSERT_TRUE(tools && !tools->getChildren().empty());
    auto& brush = *tools->getChildren().front();
    const double background = brightness(user.pixel(Spot(*tools, Platform::Point(1, 1))));
    const double enabled = brightestOf(user, brush);

    gallery.host().setModal(true);
    ASSERT_FALSE(brush.isEnabled());
    const double disabled = brightestOf(user, brush);
    gallery.host().setModal(false);

    EXPECT_LT(disabled, enabled - 0.1);
    EXPECT_GT(disabled, background + 0.1);
}

TEST_F(GalleryTest, MyToolsButtonsThatAModalDialogDisablesFadeIntoTheirPalette)
{
    User user;
    user.settle();
    const auto& palettes = gallery.framework().LayoutManager()->getCustomPaletteAccess()->getCustomPalettes();
    ASSERT_FALSE(palettes.empty());
    ASSERT_FALSE(palettes.front()->getChildren().empty());
    auto& button = *palettes.front()->getChildren().front();
    const double background = brightness(user.pixel(Spot(*palettes.front(), Platform::Point(1, 1))));
    const double enabled = brightestOf(user, button);
    ASSERT_GT(enabled, background + 0.3);

    gallery.host().setModal(true);
    ASSERT_FALSE(button.isEnabled());
    const double disabled = brightestOf(user, button);
    gallery.host().setModal(false);

    EXPECT_LT(disabled, enabled - 0.15);
    EXPECT_GT(disabled, background + 0.1);
    EXPECT_NEAR(brightestOf(user, button), enabled, 0.01);
}

TEST_F(GalleryTest, ListsThatAModalDialogDisablesFadeOverTheirBackground)
{
    struct Case {
        const char* panel;
        const char* command;
        /// Which of the panel's controls.
        int control;
        const char* what;
    };
    const Case cases[] = {
        {"Layers", "layers-panel", 0, "the layer list"},
        {"Collection", "collection-panel", 1, "the shelf's libraries"},
    };
    User user;
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
        if (!gallery.framework().LayoutManager()->getVisibleStatus(shown.command))
            factory.handleCommand(shown.command);
        user.settle();
        Framework::IFrameworkObject& panel = objectById(factory, shown.panel);
        ASSERT_GT(panel.getChildren().size(), static_cast<size_t>(shown.control));
        Framework::IFrameworkObject& list = **std::next(panel.getChildren().begin(), shown.control);
        const double background = brightness(user.pixel(Spot(panel, Platform::Point(2, 2))));
        const double enabled = contrastOf(user, list, background);
        ASSERT_GT(enabled, 0.1);

        gallery.host().setModal(true);
        const double disabled = contrastOf(user, list, background);
        gallery.host().setModal(false);

        EXPECT_LT(disabled, enabled * 0.7);
        EXPECT_GT(disabled, enabled * 0.3);
        EXPECT_NEAR(contrastOf(user, list, background), enabled, 0.01);
    }
}

} // namespace Tavon::Ardenix::Testing
