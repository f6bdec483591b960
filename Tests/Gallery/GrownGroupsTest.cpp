// A group dropped where it is given more room than its panel asks for keeps its controls at the sizes they are drawn
// for: the room goes to what can use it, not to a picture or a grid of tiles.
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryView.h"

#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

Platform::Size shownSize(Framework::IFrameworkObject& object)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&object);
    return shown && shown->view() ? shown->view()->frame().size : Platform::Size();
}

} // namespace

class GrownGroupsTest : public GalleryTest {
protected:
    Platform::Rect frameOf(const std::string& name)
    {
        const auto shown = WorkspaceInvariants::places();
        EXPECT_TRUE(shown.contains(name)) << name;
        return shown.contains(name) ? shown.at(name).frame : Platform::Rect();
    }

    User user;
};

// Choices in the wide Editors palette: its selectors stay square, the hint beside them takes the width.
TEST_F(GrownGroupsTest, TheSelectorsKeepTheirSizeInAWidePalette)
{
    user.settle();
    const Platform::Rect editors = frameOf("the palette of editors-panel");
    ASSERT_GT(editors.width(), 400);
    user.drag(tabOf("selectors-panel"), editors.center());
    ASSERT_GT(frameOf("the palette of selectors-panel").width(), 400);
    for (const char* id : {"selectors-brush", "selectors-color"}) {
        auto* selector = Framework::ItemFactory::instance()->findObjectById(id);
        ASSERT_TRUE(selector) << id;
        EXPECT_EQ(shownSize(*selector), Platform::Size(32, 32)) << id;
    }
}

// Libraries onto Colour's tab bar: the papers keep the two rows of tiles they are given, the patterns take the rest.
TEST_F(GrownGroupsTest, ThePapersKeepTheirHeightInATallGroup)
{
    user.settle();
    user.drag(tabOf("libraries-panel"), tabOf("colour-panel") + Platform::Point(80, 0));
    // The group shows Libraries at its own height, as a click on its tab does; the palette's grip makes it taller.
    const Platform::Rect frame = frameOf("the palette of colour-panel");
    user.drag(Platform::Point(frame.midX(), frame.minY() + 2), Platform::Point(frame.midX(), frame.minY() - 200));
    auto* libraries = Framework::ItemFactory::instance()->findObjectById("Libraries");
    ASSERT_TRUE(libraries);
    const auto views = objectsOfKindUnder<Framework::LibraryView>(*libraries);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views.front()->getObjectRect().height, 130);
    EXPECT_GT(views.back()->getObjectRect().height, 130);
}

} // namespace Tavon::Ardenix::Testing
