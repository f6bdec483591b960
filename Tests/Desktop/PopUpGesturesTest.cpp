// What pops up from a palette, worked with a real pointer and keyboard: a flyout and a pop-up button by press, slide
// and release, and Escape for whatever is open.
#include "Examples/Host/Host.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/PopUpButton.h"
#include "Platform/Views/Panel.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_DropDownSlider.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"

#include <QApplication>
#include <QMenu>

namespace Tavon::Ardenix::Testing {

namespace {

// Builds a small user interface from files of its own: a palette with a flyout and a drop-down
// slider, beside a main window that holds the focus. The tests work it with xdotool and read the
// outcome from the two data sources and from what is open.
class PopUpGesturesTest : public DesktopTest {
protected:
    PopUpGesturesTest()
    {
        // These strings name the layout to load, Layouts/Default.xml, which is written below. The
        // strings and files have to be in place before the framework is initialised at the end.
        host.addStrings("Str#", {{"1003_6", "Layouts"}});
        host.addStrings("LayoutsData",
            {{"DefaultLayoutFolder", "Layouts"}, {"DefaultLayoutFileName", "Default.xml"},
                {"CustomPalettesIconSizeDatasource", "custom-palette-icon-size"}});
        for (const auto& [name, color] : {std::pair{"Pen", 0xFFFF0000U}, {"Brush", 0xFF0000FFU}})
            uiFiles.write(std::string("Images/") + name + ".png", solidPNG(24, 24, color));
        // Both buttons share the source "tool" and differ by dispatch index, so choosing the pen
        // sets it to 1 and the brush sets it to 2.
        uiFiles.write("Framework/Popups/Tools.xml", R"(<ardenix-ui>
            <palette width="64" height="32" flow="fill"><container flow="equal-horizontal">
                <image-button id="pen" src="Pen.png" width="24" height="24" data-source="tool" dispatch-index="1"/>
                <image-button id="brush" src="Brush.png" width="24" height="24" data-source="tool" dispatch-index="2"/>
            </container></palette></ardenix-ui>)");
        // Not the same file as the popup above, though both are called Tools.xml: this one is the
        // panel, and its flyout names the one under Popups.
        uiFiles.write("Framework/Tools.xml", R"(<ardenix-ui>
            <panel id="tools" caption="Tools" width="200" height="60" flow="equal-vertical" indent="x:10;y:8;">
            <container flow="equal-horizontal" spacing="x:60;y:0;" height="value:32;minimum:32;maximum:32;">
                <flyout id="flyout" flyout="Tools.xml" data-source="tool" width="32" height="32"/>
                <drop-down-slider id="size" data-source="size" max="100" width="value:12;minimum:12;maximum:12;"
                    height="16"/>
            </container></panel></ardenix-ui>)");
        uiFiles.write("Layouts/Default.xml", R"(<ardenix-ui><layout version="13.0.0.0">
            <palette bounds="x: 300; y: 200; width: 200; height: 90;">
                <tab-group><panel tag="tools" path="Tools.xml"/></tab-group>
            </palette></layout></ardenix-ui>)");
        CreateUserExperience(&host)->ItemFactory()->initialize();
    }

    // The palette stands beside a main window, which has the focus.
    void SetUp() override
    {
        // Done here and not in the constructor, where GoogleTest's fatal assertions cannot be
        // used.
        show(*mainWindow);
        mainWindow->makeKeyWindow();
        ASSERT_TRUE(eventually([] { return Platform::Application::shared().isActive(); }));
    }

    // The body runs before the members are destroyed, so the framework is shut down while the host
    // and its folders still exist.
    ~PopUpGesturesTest() override { EndUserExperience(); }

    template <class T>
    static T& object(const std::string& id)
    {
        // The id has to belong to an object that the layout has loaded, since the result is
        // dereferenced. An object of another type makes the cast throw std::bad_cast.
        return dynamic_cast<T&>(*Framework::ItemFactory::instance()->findObjectById(id));
    }

    static Platform::View& viewOf(Framework::IFrameworkObject& control)
    {
        return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(control).view();
    }

    /// Shows the palette, and has the pointer rest on the view, where its hover starts.
    static void pointAt(Platform::View& view)
    {
        show(*view.window());
        // The extra step of one pixel gives the view a movement inside it, even if the pointer was
        // resting there already.
        xdotool(moveTo(view) + "sleep 0.1 mousemove_relative 1 1");
    }

    std::shared_ptr<Platform::Window> mainWindow = std::make_shared<Platform::Window>(
        Platform::Rect(700, 50, 500, 400), Platform::Window::Titled | Platform::Window::Miniaturizable);
    // The two folders are declared before the host, which takes their paths when it is built, and
    // the host before the sources that it hands out.
    TemporaryFolder uiFiles;
    TemporaryFolder userFiles;
    Example::Host host{uiFiles.path(), userFiles.path()};
    DataBinding::DataSource<short>& tool = host.addSource<short>("tool", 1);
    DataBinding::DataSource<float>& size = host.addSource("size", 40.0f);
};

} // namespace

TEST_F(PopUpGesturesTest, AFlyoutIsWorkedAsAMenuByPressSlideAndRelease)
{
    auto& flyout = object<Framework::Flyout>("flyout");
    Framework::IFrameworkObject& window = *flyout.flyoutWindow();
    Platform::View& button = viewOf(*flyout.button());
    pointAt(button);

    // The button stays down from here until the separate "mouseup 1" below, so the slide is made
    // as a drag.
    xdotool("mousedown 1");
    ASSERT_TRUE(eventually([&] { return window.isVisible(); }));
    auto& brush = dynamic_cast<Framework::ImageButton&>(*window.findById("brush"));
    const Platform::View& brushView = viewOf(brush);
    // The framework's window and the platform's window that holds the buttons are waited for
    // separately, as the positions used next come from the latter.
    ASSERT_TRUE(eventually([&] { return brushView.window()->isVisible(); }));
    // Passes over the pen first, so that the highlight and the choice have to follow the pointer
    // to the brush.
    xdotool(moveTo(viewOf(*window.findById("pen"))) + "sleep 0.05 " + moveTo(brushView));
    EXPECT_TRUE(eventually([&] { return brush.isHovering(); })) << "the tool under the pointer lights up";
    xdotool("mouseup 1");
    // The tool starts at 1, so 2 can come from nothing but the brush, and the release has to close
    // the window too.
    EXPECT_TRUE(eventually([&] { return tool.getValue() == 2 && !window.isVisible(); })) << tool.getValue();

    // Held and let go where it was, the window stays for a click.
    pointAt(button);
    xdotool("mousedown 1");
    ASSERT_TRUE(eventually([&] { return window.isVisible(); }));
    xdotool("sleep 0.1 mouseup 1");
    // The tool is 2 by now, so a return to 1 shows that this click on the pen was taken.
    xdotool(moveTo(viewOf(*window.findById("pen"))) + "click 1");
    EXPECT_TRUE(eventually([&] { return tool.getValue() == 1 && !window.isVisible(); })) << tool.getValue();
}

// A combo box is such a button too, in a palette beside the main window, which keeps the keyboard.
TEST_F(PopUpGesturesTest, APopUpButtonIsWorkedAsAMenuByPressSlideAndRelease)
{
    const auto palette = std::make_shared<Platform::Panel>(Platform::Rect(300, 400, 180, 60));
    // Lets the palette be clicked without taking the keyboard from the main window, which the last
    // line of the test checks.
    palette->setBecomesKeyOnlyIfNeeded(true);
    show(*palette);
    const auto button = std::make_shared<Platform::PopUpButton>(Platform::Rect(20, 20, 140, 22));
    const auto items = std::make_shared<Platform::Menu>();
    for (const char* title : {"Acrylic", "Chalk", "Gouache", "Ink"})
        items->addItemWithTitle(title);
    button->setItemMenu(items);
    int actions = 0;
    button->setAction([&actions] { ++actions; });
    palette->contentView()->addSubview(button);
    // Reads the menu that is open at the moment, so it may be called only while there is one: the
    // popup is dereferenced unchecked. Indexes count from 0, so 2 is Gouache and 3 is Ink.
    const auto itemOnScreen = [](int index) {
        const auto* open = static_cast<QMenu*>(QApplication::activePopupWidget());
        return Platform::fromQtScreen(
            QPointF(open->mapToGlobal(open->actionGeometry(open->actions()[index]).center())));
    };

    {
        // Set up before the press, so that it can act as soon as the menu opens, even if the press
        // is still being handled. The block ends this handle before the second one is made.
        const Platform::Handle slide = when(QApplication::activePopupWidget, [&] {
            // The pointer comes to rest 10 below the item's centre and then moves onto it, so that
            // the menu sees a movement before the release.
            const Platform::Point gouache = itemOnScreen(2);
            xdotool("sleep 0.2 " + moveTo(gouache - Platform::Point(0, 10)) + "sleep 0.1 " + moveTo(gouache)
                + "sleep 0.1 mouseup 1");
        });
        xdotool(moveTo(*button) + "mousedown 1");
        EXPECT_TRUE(eventually([&] { return button->indexOfSelectedItem() == 2; })) << button->indexOfSelectedItem();
        EXPECT_EQ(actions, 1);
        EXPECT_FALSE(QApplication::activePopupWidget());
    }

    // Let go where it was pressed, the menu stays for a click.
    const Platform::Handle click = when(QApplication::activePopupWidget, [&] {
        xdotool("sleep 0.2 mouseup 1 sleep 0.3");
        // If the release has closed the menu there is no item to aim at; the step is then skipped,
        // and the check of the index reports the failure.
        if (QApplication::activePopupWidget())
            xdotool(moveTo(itemOnScreen(3)) + "sleep 0.1 click 1");
    });
    xdotool(moveTo(*button) + "mousedown 1");
    EXPECT_TRUE(eventually([&] { return button->indexOfSelectedItem() == 3; })) << button->indexOfSelectedItem();
    // One action for each of the two choices, and none for merely opening the menu.
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(mainWindow->isKeyWindow());
}

TEST_F(PopUpGesturesTest, EscapeClosesWhatIsOpen)
{
    auto& flyout = object<Framework::Flyout>("flyout");
    Framework::IFrameworkObject& window = *flyout.flyoutWindow();
    Platform::View& button = viewOf(*flyout.button());
    pointAt(button);

    xdotool("mousedown 1");
    ASSERT_TRUE(eventually([&] { return window.isVisible(); }));
    // Released on the button itself, the flyout stays open, so it is Escape that has to close it.
    xdotool("mouseup 1 key Escape");
    EXPECT_TRUE(eventually([&] { return !window.isVisible(); }));
    // Closing by Escape chooses nothing: the tool keeps the value that it started with.
    EXPECT_EQ(tool.getValue(), 1);

    auto& slider = object<Framework::Cocoa::DropDownSlider>("size");
    pointAt(viewOf(slider));
    xdotool("click 1");
    // The slider's popup is asked for through its controller, and has to be open before Escape is
    // sent, or the last check would pass without testing anything.
    ASSERT_TRUE(eventually([&] { return slider.controller()->isPopupWindowOpen(); }));
    xdotool("key Escape");
    EXPECT_TRUE(eventually([&] { return !slider.controller()->isPopupWindowOpen(); }));
}

} // namespace Tavon::Ardenix::Testing
