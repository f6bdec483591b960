#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"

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
