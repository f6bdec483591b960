#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/WString.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"

namespace Tavon::Ardenix::Testing {

namespace {

template <class T>
T& control(const std::string& id)
{
    if (auto* found = dynamic_cast<T*>(Framework::ItemFactory::instance()->findObjectById(id)))
        return *found;
    throw std::runtime_error("The gallery has no \"" + id + "\" of that kind");
}

} // namespace

class GalleryPopupsTest : public GalleryTest {
protected:
    template <class T>
    DataBinding::TypedDataSource<T>& source(const std::string& name)
    {
        return *DataBinding::typedSource<T>(gallery.host().getDataSource(name, false));
    }

    User user;
};

TEST_F(GalleryPopupsTest, TheBrushesCanBeSearchedAndPickedFromTheFlyout)
{
    user.settle();
    auto& search = control<Framework::SearchBox>("popups-search");
    user.click(search);
    user.type("eraser");
    ASSERT_TRUE(search.flyout()->isVisible());
    EXPECT_EQ(source<std::vector<DataBinding::WString>>("popups-result-names").getValue(),
        (std::vector<DataBinding::WString>{L"Soft eraser", L"Hard eraser"}));
    source<int>("popups-result-index") = 1;
    EXPECT_FALSE(search.flyout()->isVisible());

    auto& tools = control<Framework::Flyout>("popups-tools");
    Framework::ImageButton& button = *tools.button();
    user.press(button);
    user.wait(0.3);
    user.release();
    ASSERT_TRUE(tools.flyoutWindow()->isVisible());
    auto& eraser = dynamic_cast<Framework::ImageButton&>(
        **std::next(tools.flyoutWindow()->getChildren().front()->getChildren().begin()));
    user.click(eraser);
    EXPECT_EQ(source<short>("popups-brush").getValue(), 1);
    EXPECT_FALSE(tools.flyoutWindow()->isVisible());
    EXPECT_EQ(button.getTooltip(), eraser.getTooltip());
}

} // namespace Tavon::Ardenix::Testing
