#include "Examples/Host/Host.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

namespace Tavon::Ardenix::Testing {

using Platform::Point;

namespace {

class RealDockingTest : public DesktopTest {
protected:
    RealDockingTest()
    {
        host.addStrings("Str#", {{"1003_6", "Layouts"}});
        host.addStrings("LayoutsData",
            {{"DefaultLayoutFolder", "Layouts"}, {"DefaultLayoutFileName", "Default.xml"},
                {"CustomPalettesIconSizeDatasource", "custom-palette-icon-size"}});
        for (const std::string id : {"A", "B"}) {
            uiFiles.write("Framework/" + id + ".xml",
                R"(<ardenix-ui><panel caption="Panel" width="200" height="120" id=")" + id + R"("/></ardenix-ui>)");
        }
        uiFiles.write("Layouts/Default.xml", R"(<ardenix-ui><layout version="13.0.0.0">
            <palette bounds="x: 300; y: 200; width: 200; height: 150;">
                <tab-group><panel tag="A" path="A.xml"/><panel tag="B" path="B.xml"/></tab-group>
            </palette></layout></ardenix-ui>)");
        CreateUserExperience(&host)->ItemFactory()->initialize();
    }

    ~RealDockingTest() override { EndUserExperience(); }

    static Framework::Panel& panel(const std::string& id)
    {
        return dynamic_cast<Framework::Panel&>(*Framework::ItemFactory::instance()->findObjectById(id));
    }

    static Platform::Window& windowOf(const std::string& id)
    {
        return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(panel(id)).containerView()->window();
    }

    /// Presses that far below the top of the panel's window, near its left side.
    static void drag(const std::string& id, double belowTop, Point to)
    {
        show(windowOf(id));
        const Platform::Rect frame = windowOf(id).frame();
        const Point from(frame.minX() + 20, frame.maxY() - belowTop);
        xdotool(moveTo(from) + "mousedown 1");
        xdotool(moveTo(from - Point(0, 30)));
        xdotool(moveTo(to));
        xdotool("mouseup 1");
    }

    TemporaryFolder uiFiles;
    TemporaryFolder userFiles;
    Example::Host host{uiFiles.path(), userFiles.path()};
};

} // namespace

TEST_F(RealDockingTest, ATabIsTornOffAndItsPaletteDocked)
{
    drag("A", 26, {800, 500});
    ASSERT_TRUE(eventually([] { return &windowOf("A") != &windowOf("B"); }));

    drag("A", 6, {2, 400});
    ASSERT_TRUE(eventually([] { return panel("A").isDocked(); }));
    EXPECT_TRUE(eventually([] { return frameOnServer(windowOf("A")).x() == 0; }));
    EXPECT_FALSE(panel("B").isDocked());
    EXPECT_EQ(Framework::LayoutManager::instance()->tree().selfCheck(), std::vector<std::string>());
}

} // namespace Tavon::Ardenix::Testing
