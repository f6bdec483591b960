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

} // namespace Tavon::Ardenix::Testing
