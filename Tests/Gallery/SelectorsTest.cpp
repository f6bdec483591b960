#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"
#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Testing {

namespace {

Framework::Selector& selector(const std::string& id)
{
    auto* found = dynamic_cast<Framework::Selector*>(Framework::ItemFactory::instance()->findObjectById(id));
    if (!found)
        throw std::runtime_error("The gallery has no selector \"" + id + "\"");
    return *found;
}

} // namespace

class GallerySelectorsTest : public GalleryTest {
protected:
    GallerySelectorsTest()
    {
        gallery.host().onNotice = [this](const std::string& notice) { notices.push_back(notice); };
    }

    std::vector<std::string> notices;
    User user;
};

TEST_F(GallerySelectorsTest, ABrushIsPickedFromTheLibraryAndTheCustomPaletteReportsItsButtons)
{
    user.settle();
    Framework::ItemFactory::instance()->handleCommand("selectors-panel");
    user.settle();

    Framework::Selector& brush = selector("selectors-brush");
    user.click(brush);
    ASSERT_TRUE(brush.isOpen());
    Framework::IFrameworkObject& library = *brush.flyoutPalette();
    // Its second brush.
    user.click(Spot(*library.getChildren().front(), {56, 18}));
    EXPECT_FALSE(brush.isOpen());
    const auto* chosen =
        DataBinding::typedSource<std::wstring>(gallery.host().getDataSource(std::string("selectors-brush"), false));
    EXPECT_EQ(chosen->getValue(), L"selectors-brushes2");

    auto& palettes = gallery.framework().LayoutManager()->getCustomPaletteAccess()->getCustomPalettes();
    ASSERT_EQ(palettes.size(), 1u);
    Framework::IFrameworkObject& eraser = **std::next(palettes.front()->getChildren().begin());
    notices.clear();
    user.click(eraser);
    EXPECT_EQ(notices, std::vector<std::string>{"customPaletteButtonClicked(Tools|Eraser)"});
}

// "Shift-drag it out", as the panel says: the brush lands on a palette of its own where it is let go, once however
// often it is dropped, and its button picks it again; the buttons of the tools pick their tools.
TEST_F(GallerySelectorsTest, AChoiceShiftDraggedOutLandsOnAPaletteWhoseButtonPicksIt)
{
    user.settle();
    Framework::ItemFactory::instance()->handleCommand("selectors-panel");
    user.settle();
    Framework::Selector& brush = selector("selectors-brush");
    auto& chosen =
        *DataBinding::typedSource<std::wstring>(gallery.host().getDataSource(std::string("selectors-brush"), false));
    const std::wstring dragged = chosen.getValue();
    auto& palettes = gallery.framework().LayoutManager()->getCustomPaletteAccess()->getCustomPalettes();
    ASSERT_EQ(palettes.size(), 1u);

    const Platform::Point drop(1000, 500);
    for (int time = 0; time < 2; ++time)
        user.drag(brush, drop, Platform::kShiftKeyMask);
    EXPECT_FALSE(brush.isOpen());
    ASSERT_EQ(palettes.size(), 2u);
    Framework::IFrameworkObject& dropped = *palettes.back();
    ASSERT_EQ(dropped.getChildren().size(), 1u);
    auto& button = dynamic_cast<Framework::CustomPaletteButton&>(*dropped.getChildren().front());
    EXPECT_EQ(button.getItemID(), w_to_utf8(dragged));
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&button);
    ASSERT_TRUE(shown && shown->view() && shown->view()->window());
    EXPECT_TRUE(shown->view()->window()->isVisible());
    // Its corner where the brush was let go.
    EXPECT_TRUE(shown->view()->window()->frame().intersects({drop.x - 60, drop.y - 60, 120, 120}))
        << shown->view()->window()->frame().x() << ", " << shown->view()->window()->frame().y();

    chosen.setValue(L"selectors-brushes3", nullptr);
    user.click(button);
    EXPECT_EQ(chosen.getValue(), dragged);

    auto* tool = DataBinding::typedSource<short>(gallery.host().getDataSource(std::string("workspace-tool"), false));
    ASSERT_NE(tool, nullptr);
    user.click(**std::next(palettes.front()->getChildren().begin()));
    EXPECT_EQ(tool->getValue(), 1);
    user.click(*palettes.front()->getChildren().front());
    EXPECT_EQ(tool->getValue(), 0);
}

TEST_F(GallerySelectorsTest, TheColourSelectorOffersItsChoicesAndClosesLikeAMenu)
{
    user.settle();
    Framework::ItemFactory::instance()->handleCommand("selectors-panel");
    user.settle();
    Framework::Selector& color = selector("selectors-color");
    const auto* chosen =
        DataBinding::typedSource<unsigned int>(gallery.host().getDataSource(std::string("selectors-color"), false));

    user.click(color);
    ASSERT_TRUE(color.isOpen());
    std::vector<Framework::IFrameworkObject*> choices(
        color.flyoutPalette()->getChildren().begin(), color.flyoutPalette()->getChildren().end());
    ASSERT_EQ(choices.size(), 3u);
    const Utility::Rect window = color.flyoutPalette()->getObjectRect();
    for (Framework::IFrameworkObject* choice : choices) {
        const Utility::Rect place = choice->getObjectRect();
        EXPECT_GE(place.height, 16);
        EXPECT_TRUE(place.x >= 0 && place.y >= 0 && place.x + place.width <= window.width
            && place.y + place.height <= window.height);
    }
    // Ultramarine.
    user.click(*choices[1]);
    EXPECT_FALSE(color.isOpen());
    EXPECT_EQ(chosen->getValue(), 0xFF3F4FB8u);

    user.click(color);
    ASSERT_TRUE(color.isOpen());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(color.isOpen());

    user.click(color);
    ASSERT_TRUE(color.isOpen());
    // The empty middle of the main window.
    user.click(Spot(Platform::Point(1000, 150)));
    EXPECT_FALSE(color.isOpen());

    // Another click on the selector leaves what it opened open.
    user.click(color);
    user.click(color);
    EXPECT_TRUE(color.isOpen());
    EXPECT_TRUE(color.flyoutPalette()->isVisible());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(color.isOpen());
}

} // namespace Tavon::Ardenix::Testing
