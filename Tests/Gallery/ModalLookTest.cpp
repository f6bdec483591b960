// What a modal dialog disables in the gallery's dark palettes looks disabled, and can still be seen.
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"

#include <algorithm>

namespace Tavon::Ardenix::Testing {

namespace {

double brightness(const Platform::Color& color)
{
    return std::max({color.red(), color.green(), color.blue()});
}

/// The brightest of the pixels that a tool button shows.
double brightestOf(User& user, Framework::IFrameworkObject& button)
{
    double brightest = 0;
    for (int y = 1; y < button.getObjectRect().height; y += 2) {
        for (int x = 1; x < button.getObjectRect().width; x += 2)
            brightest = std::max(brightest, brightness(user.pixel(Spot(button, Platform::Point(x, y)))));
    }
    return brightest;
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

} // namespace Tavon::Ardenix::Testing
