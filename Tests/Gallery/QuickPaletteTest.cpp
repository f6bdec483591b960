// The quick palette of the Workspace panel: a disc round the pointer that shows the colour wheel, which Escape or a
// click elsewhere puts away unless it is kept open.
#include "DataBinding/Client/TypedDataSource.h"
#include "Platform/Views/Application.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CheckBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_TemporalPalette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATemporalPaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorWheel.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Point;
using Platform::Rect;

Framework::IFrameworkObject* findObject(
    Framework::IFrameworkObject& object, const std::function<bool(Framework::IFrameworkObject&)>& wanted)
{
    if (wanted(object))
        return &object;
    for (auto* child : object.getChildren()) {
        if (auto* found = findObject(*child, wanted))
            return found;
    }
    return nullptr;
}

} // namespace

class GalleryQuickPaletteTest : public GalleryTest {
protected:
    GalleryQuickPaletteTest()
    {
        user.settle();
        showPanel("workspace-panel");
        user.settle();
    }

    Framework::Cocoa::TemporalPalette& quick() const
    {
        return dynamic_cast<Framework::Cocoa::TemporalPalette&>(
            *Framework::LayoutManager::instance()->getExternalObjectByGuid("quick-palette")->getFrameworkObject());
    }

    /// A place on the main window that no palette covers.
    Point elsewhere()
    {
        Point point = gallery.mainWindow().frame().center();
        while (Platform::Application::shared().windowAtPoint(point) != &gallery.mainWindow() && point.y > 0)
            point.y -= 10;
        return point;
    }

    bool isShown() const { return quick().window() && quick().window()->isVisible(); }

    /// The Quick button of the Workspace panel.
    void clickQuick()
    {
        auto* panel = Framework::ItemFactory::instance()->findObjectById("Workspace");
        ASSERT_NE(panel, nullptr);
        // The last of the second row.
        ASSERT_GE(panel->getChildren().size(), 2u);
        auto* row = *std::next(panel->getChildren().begin());
        ASSERT_EQ(row->getChildren().size(), 3u);
        auto* button = row->getChildren().back();
        ASSERT_NE(button, nullptr);
        user.click(*button);
    }

    User user;
};

// It comes up with the keyboard, as a dark disc with the colour wheel in it, every control of it within the disc;
// Escape and a click elsewhere put it away, and the Workspace menu shows it put away.
TEST_F(GalleryQuickPaletteTest, ShowsTheColourWheelInADarkDiscAndGoesOnEscapeOrAClickElsewhere)
{
    clickQuick();
    ASSERT_TRUE(isShown());
    EXPECT_TRUE(quick().window()->isKeyWindow());
    EXPECT_TRUE(gallery.host().isCommandChecked("Palettes|Quick", {}));

    const auto& frame = static_cast<const TATemporalPaletteView&>(*quick().window()->contentView());
    const Rect disc = quick().window()->frame().inset(14, 14);
    const Point centre = disc.center();
    const auto* wheel = findObject(quick(),
        [](Framework::IFrameworkObject& object) { return dynamic_cast<Framework::ColorWheel*>(&object) != nullptr; });
    ASSERT_NE(wheel, nullptr);
    for (const auto* child : quick().getChildren()) {
        const auto* shown = dynamic_cast<const Framework::Cocoa::ICocoaObject*>(child);
        ASSERT_TRUE(shown && shown->containerView());
        const Rect place = onScreen(*shown->containerView());
        // The wheel is round itself; a box reaches out with its corners.
        const double reach = dynamic_cast<const Framework::ColorWheel*>(child)
            ? place.width() / 2 + centre.distanceTo(place.center())
            : std::max(
                {centre.distanceTo({place.minX(), place.minY()}), centre.distanceTo({place.maxX(), place.maxY()}),
                    centre.distanceTo({place.minX(), place.maxY()}), centre.distanceTo({place.maxX(), place.minY()})});
        EXPECT_LE(reach, disc.width() / 2)
            << "A control of the quick palette at " << place.x() << ", " << place.y() << " reaches out of the disc";
    }
    // The body, below the wheel and the box: the theme's dark grey, not black, and the stroke round it light.
    const Platform::Color body = user.pixel(Spot(Point(centre.x, disc.minY() + 6)));
    EXPECT_GT(body.red() + body.green() + body.blue(), 0.3) << "The disc is black";
    EXPECT_LT(body.red() + body.green() + body.blue(), 1.0);
    EXPECT_GT(frame.fillColor().alpha(), 0.85);
    EXPECT_GT(frame.strokeColor().red(), frame.fillColor().red());

    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(isShown()) << "Escape";
    EXPECT_FALSE(gallery.host().isCommandChecked("Palettes|Quick", {}));

    clickQuick();
    ASSERT_TRUE(isShown());
    user.click(Spot(elsewhere()));
    EXPECT_FALSE(isShown()) << "A click on the main window";
}

// Kept open, it stays through Escape and clicks elsewhere, until the Window menu puts it away.
TEST_F(GalleryQuickPaletteTest, KeptOpenItStaysUntilTheWindowMenuPutsItAway)
{
    clickQuick();
    ASSERT_TRUE(isShown());
    auto* keep = findObject(quick(),
        [](Framework::IFrameworkObject& object) { return dynamic_cast<Framework::CheckBox*>(&object) != nullptr; });
    ASSERT_NE(keep, nullptr);
    user.click(*keep);
    EXPECT_TRUE(
        DataBinding::typedSource<bool>(gallery.host().getDataSource(std::string("pinned-temporal-palette"), false))
            ->getValue());
    user.pressKey(Platform::KeyCharacter::Escape);
    user.click(Spot(elsewhere()));
    EXPECT_TRUE(isShown());
    // Its button lies under it, round which it came up: the Window menu's item puts it away.
    gallery.host().executeCommand("Palettes|Quick", {});
    user.settle();
    EXPECT_FALSE(isShown());
}

} // namespace Tavon::Ardenix::Testing
