// The gallery on a real X server: under a window manager, which frames its main window only after it is shown, and
// under none, where the layer draws a caption of its own.

#include "DataBinding/Client/TypedDataSource.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/TextField.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/ViewTree.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListNameField.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

class GalleryWindowTest : public DesktopTest {
protected:
    explicit GalleryWindowTest(WindowManager windowManager = WindowManager::Openbox)
        : DesktopTest(windowManager)
    {
    }

    void expectTheMainWindowToSitRightBelowTheTopDock();
    void expectF4TwiceToGiveTheKeyboardBackToTheRowThatWasBeingRenamed();
    void expectTheKeysToGoRoundStrokeAndShelf();
    void expectAClickToGiveTheActiveImageTheKeyboardAndASwatchNone();

    /// The gallery, started from the user's layout of one floating palette with that panel, and shown.
    static std::unique_ptr<Example::Gallery> startWithOnePalette(
        TemporaryFolder& userFiles, const std::string& tag, const std::string& path)
    {
        userFiles.write("Layouts/Layout.xml",
            R"(<ardenix-ui><layout version="13.0.0.0">
            <palette bounds="x: 900; y: 400; width: 280; height: 300;"><tab-group><panel tag=")"
                + tag + R"(" path=")" + path + R"("/></tab-group></palette>
            </layout></ardenix-ui>)");
        auto gallery = std::make_unique<Example::Gallery>(userFiles.path());
        show(gallery->mainWindow());
        return gallery;
    }
};

/// Nobody frames the main window here; the layer's own caption stands in for a frame.
class BareGalleryWindowTest : public GalleryWindowTest {
protected:
    BareGalleryWindowTest()
        : GalleryWindowTest(WindowManager::None)
    {
    }
};

// The main window's title bar meets the bottom of the top dock, at the start and after the docks have gone and come
// back, and the window keeps its place through that. No strip of the desktop shows between them.
void GalleryWindowTest::expectTheMainWindowToSitRightBelowTheTopDock()
{
    // The user's own layout, which leaves out the web page: the web engine has no place in these tests.
    TemporaryFolder userFiles;
    userFiles.write("Layouts/Layout.xml", R"(<ardenix-ui><layout version="13.0.0.0">
        <dock dock-position="top"><bar tag="workspace-bar" path="Bars/Workspace.xml" orientation="horizontal"/></dock>
        <palette bounds="x: 140; y: 140; width: 260; height: 200;">
            <tab-group><panel tag="canvas-panel" path="Panels/Canvas.xml"/></tab-group></palette>
        </layout></ardenix-ui>)");
    Example::Gallery gallery(userFiles.path());
    Platform::Window& window = gallery.mainWindow();
    ASSERT_TRUE(eventually([&] { return window.titleBarHeight().has_value(); }));

    int top = 0, left = 0, bottom = 0, right = 0;
    gallery.framework().ItemFactory()->calculateDockingBounds(top, left, bottom, right);
    const auto underTheDock = [&] {
        return std::abs(window.frame().maxY() + *window.titleBarHeight() - (kScreenSize.height - top)) < 1;
    };
    EXPECT_TRUE(eventually(underTheDock)) << window.frame().maxY() << " " << *window.titleBarHeight();
    const Platform::Point titleBar{window.frame().midX(), window.frame().maxY() + *window.titleBarHeight() / 2};
    EXPECT_TRUE(eventually([&] { return pixelOnServer(titleBar) != Platform::Color::blackColor(); }));
    const Platform::Rect first = window.frame();

    gallery.host().executeCommand("toggle-all", {});
    gallery.host().executeCommand("toggle-all", {});
    EXPECT_TRUE(eventually([&] { return window.frame() == first; }));
}

TEST_F(GalleryWindowTest, TheMainWindowSitsRightBelowTheTopDockFromTheStart)
{
    expectTheMainWindowToSitRightBelowTheTopDock();
}

TEST_F(BareGalleryWindowTest, TheMainWindowSitsRightBelowTheTopDockFromTheStart)
{
    expectTheMainWindowToSitRightBelowTheTopDock();
}

// F4 twice hides the palettes and brings them back, and the keyboard with them: typing goes on in the field of the
// palette that had it, not into the main window, which the window manager gives the focus meanwhile.
TEST_F(GalleryWindowTest, ThePalettesBroughtBackByF4HaveTheKeyboardAgain)
{
    TemporaryFolder userFiles;
    const auto started = startWithOnePalette(userFiles, "sliders-panel", "Panels/Sliders.xml");
    Example::Gallery& gallery = *started;
    auto* name = DataBinding::typedSource<std::wstring>(gallery.host().getDataSource("stroke-name", false));
    ASSERT_TRUE(name);
    Platform::TextField* field = nullptr;
    ASSERT_TRUE(eventually([&] {
        for (const auto& window : Platform::Application::shared().windows()) {
            if (window.get() != &gallery.mainWindow() && window->isVisible() && !field)
                field = firstSubviewWhere<Platform::TextField>(
                    *window->contentView(), [&](const Platform::TextField& each) {
                        return each.stringValue() == Platform::String(name->getValue());
                    });
        }
        return field != nullptr;
    })) << Platform::String(name->getValue()).utf8();
    Platform::Window& palette = *field->window();
    ASSERT_TRUE(eventually([&] { return widgetOf(palette)->windowHandle()->isExposed(); }));

    xdotool("sleep 1 " + moveTo(*field) + "click 1");
    ASSERT_TRUE(eventually([&] { return palette.isKeyWindow() && field->currentEditor(); }));
    xdotool("key F4");
    ASSERT_TRUE(eventually([&] { return !palette.isVisible(); }));
    xdotool("sleep 0.5 key F4");
    ASSERT_TRUE(eventually([&] { return palette.isVisible(); }));
    xdotool("sleep 1 type Oils");
    EXPECT_TRUE(eventually([&] { return field->stringValue() == "Oils"; })) << field->stringValue();
    EXPECT_TRUE(palette.isKeyWindow());
}

// F4 twice during a layer's rename keeps the new name, and gives the keyboard back to that layer's own name, whose
// field the list has since handed to another row: what is typed next renames no other layer.
void GalleryWindowTest::expectF4TwiceToGiveTheKeyboardBackToTheRowThatWasBeingRenamed()
{
    TemporaryFolder userFiles;
    const auto started = startWithOnePalette(userFiles, "layers-panel", "Panels/Layers.xml");
    Example::Gallery& gallery = *started;
    Platform::Window* palette = nullptr;
    const auto fieldShowing = [&](const char* name) -> TAListNameField* {
        return palette ? firstSubviewWhere<TAListNameField>(*palette->contentView(),
                   [&](const TAListNameField& each) {
                       return each.stringValue() == name && !each.isHiddenOrHasHiddenAncestor();
                   })
                       : nullptr;
    };
    ASSERT_TRUE(eventually([&] {
        for (const auto& window : Platform::Application::shared().windows()) {
            if (window.get() != &gallery.mainWindow() && window->isVisible() && !palette)
                palette = window.get();
        }
        return fieldShowing("Glaze") && fieldShowing("Notes");
    }));
    ASSERT_TRUE(eventually([&] { return widgetOf(*palette)->windowHandle()->isExposed(); }));

    // A second click, not a double one, on the selected row renames it.
    xdotool("sleep 1 " + moveTo(*fieldShowing("Glaze")) + "click 1 sleep 1 click 1");
    ASSERT_TRUE(eventually([&] { return palette->isKeyWindow() && fieldShowing("Glaze")->currentEditor(); }));
    xdotool("type Sheen");
    ASSERT_TRUE(eventually([&] { return fieldShowing("Sheen") != nullptr; }));
    xdotool("key F4");
    ASSERT_TRUE(eventually([&] { return !palette->isVisible(); }));
    xdotool("sleep 0.5 key F4");
    ASSERT_TRUE(eventually([&] { return palette->isVisible(); }));
    xdotool("sleep 1 type Oils");
    xdotool("key Return");
    EXPECT_TRUE(eventually([&] { return fieldShowing("Oils") && !fieldShowing("Sheen"); }));
    EXPECT_TRUE(fieldShowing("Notes"));
}

TEST_F(GalleryWindowTest, F4TwiceGivesTheKeyboardBackToTheRowThatWasBeingRenamed)
{
    expectF4TwiceToGiveTheKeyboardBackToTheRowThatWasBeingRenamed();
}

TEST_F(BareGalleryWindowTest, F4TwiceGivesTheKeyboardBackToTheRowThatWasBeingRenamed)
{
    expectF4TwiceToGiveTheKeyboardBackToTheRowThatWasBeingRenamed();
}

// Compact's Stroke above its Shelf, through real keys: Tab and Shift-Tab go round every view that takes typing and back
// to the name, each stop shows that it has the keyboard, the recent items by a ring round their panel; Escape gives up
// what was typed, and a percentage that Tab ends is shown by each of the opacity's fields.
void GalleryWindowTest::expectTheKeysToGoRoundStrokeAndShelf()
{
    TemporaryFolder userFiles;
    userFiles.write("Layouts/Layout.xml", R"(<ardenix-ui><layout version="13.0.0.0">
        <palette bounds="x: 900; y: 100; width: 262; height: 760;">
            <tab-group><panel tag="sliders-panel" path="Panels/Sliders.xml"/></tab-group>
            <tab-group><panel tag="collection-panel" path="Panels/Collection.xml"/></tab-group></palette>
        </layout></ardenix-ui>)");
    Example::Gallery gallery(userFiles.path());
    show(gallery.mainWindow());
    auto* name = DataBinding::typedSource<std::wstring>(gallery.host().getDataSource("stroke-name", false));
    ASSERT_TRUE(name);
    Platform::TextField* field = nullptr;
    ASSERT_TRUE(eventually([&] {
        for (const auto& window : Platform::Application::shared().windows()) {
            if (window.get() != &gallery.mainWindow() && window->isVisible() && !field)
                field = firstSubviewWhere<Platform::TextField>(*window->contentView(),
                    [&](const Platform::TextField& each) { return each.stringValue() == "Soft chalk"; });
        }
        return field != nullptr;
    }));
    Platform::Window& palette = *field->window();
    ASSERT_TRUE(eventually([&] { return widgetOf(palette)->windowHandle()->isExposed(); }));
    const TARecentItemView* recent = firstSubviewWhere<TARecentItemView>(
        *palette.contentView(), [](const TARecentItemView& each) { return !each.isHiddenOrHasHiddenAncestor(); });
    ASSERT_TRUE(recent);
    const Platform::Rect panel = palette.convertRectToScreen(recent->convertRectToView(recent->bounds(), nullptr));
    const Platform::Point besideTheRecentItems{panel.minX() - 1.5, panel.midY()};
    const Platform::Color unringed = pixelOnServer(besideTheRecentItems);

    xdotool("sleep 1 " + moveTo(*field) + "click 1");
    ASSERT_TRUE(eventually([&] { return palette.isKeyWindow() && field->currentEditor(); }));
    const std::vector<Platform::View*> loop = palette.keyViewLoop();
    ASSERT_GE(loop.size(), 6u);
    const auto holder = [&]() -> const Platform::View* {
        const auto* view = dynamic_cast<const Platform::View*>(palette.firstResponder());
        while (view && std::ranges::find(loop, view) == loop.end())
            view = view->superview();
        return view;
    };
    for (const char* key : {"Tab", "shift+Tab"}) {
        bool ringed = false;
        for (std::size_t press = 1; press <= loop.size(); ++press) {
            xdotool(std::string("key ") + key);
            const Platform::View* expected =
                loop[std::string(key) == "Tab" ? press % loop.size() : (loop.size() - press) % loop.size()];
            EXPECT_TRUE(eventually([&] { return palette.isKeyWindow() && holder() == expected; }))
                << key << " number " << press;
            if (expected->isDescendantOf(recent))
                ringed = eventually([&] { return pixelOnServer(besideTheRecentItems) != unringed; });
        }
        EXPECT_TRUE(ringed) << key;
        EXPECT_TRUE(eventually([&] { return pixelOnServer(besideTheRecentItems) == unringed; })) << key;
    }

    ASSERT_TRUE(eventually([&] { return field->currentEditor() != nullptr; }));
    xdotool("type Wet");
    ASSERT_TRUE(eventually([&] { return field->stringValue() == "Wet"; }));
    xdotool("key Escape");
    EXPECT_TRUE(eventually([&] { return field->stringValue() == "Soft chalk" && field->currentEditor(); }));
    EXPECT_EQ(name->getValue(), L"Soft chalk");

    std::vector<Platform::TextField*> percents = subviewsWhere<Platform::TextField>(*palette.contentView(),
        [](const Platform::TextField& each) { return each.stringValue().utf8().ends_with("%"); });
    ASSERT_EQ(percents.size(), 3u);
    xdotool(moveTo(*percents.front()) + "click 1");
    ASSERT_TRUE(eventually([&] { return percents.front()->currentEditor() != nullptr; }));
    xdotool("key ctrl+a type 33");
    xdotool("key Tab");
    EXPECT_TRUE(eventually([&] {
        return std::ranges::all_of(
            percents, [](const Platform::TextField* each) { return each->stringValue().utf8().starts_with("33"); });
    })) << percents.front()->stringValue();
    EXPECT_TRUE(palette.isKeyWindow());
}

TEST_F(GalleryWindowTest, TheKeysGoRoundStrokeAndShelf)
{
    expectTheKeysToGoRoundStrokeAndShelf();
}

TEST_F(BareGalleryWindowTest, TheKeysGoRoundStrokeAndShelf)
{
    expectTheKeysToGoRoundStrokeAndShelf();
}

// A click on the active image gives its palette the keyboard and the image with it, as a view that needs the keyboard
// has it; a click on a swatch of the colour set, a button, moves the keyboard nowhere.
void GalleryWindowTest::expectAClickToGiveTheActiveImageTheKeyboardAndASwatchNone()
{
    TemporaryFolder userFiles;
    userFiles.write("Layouts/Layout.xml", R"(<ardenix-ui><layout version="13.0.0.0">
        <palette bounds="x: 900; y: 100; width: 300; height: 420;">
            <tab-group><panel tag="editors-panel" path="Panels/Editors.xml"/></tab-group></palette>
        <palette bounds="x: 300; y: 100; width: 280; height: 480;">
            <tab-group><panel tag="colour-panel" path="Panels/Colour.xml"/></tab-group></palette>
        </layout></ardenix-ui>)");
    Example::Gallery gallery(userFiles.path());
    show(gallery.mainWindow());
    const auto viewOf = [&](Framework::IFrameworkObject* object) {
        const auto* shown = dynamic_cast<const Framework::Cocoa::ICocoaObject*>(object);
        return shown ? shown->view() : nullptr;
    };
    Platform::View* image = viewOf(gallery.framework().ItemFactory()->findObjectById("editors-sketch"));
    ASSERT_TRUE(image && image->window());
    Platform::Window& editors = *image->window();
    ASSERT_TRUE(eventually([&] { return editors.isVisible() && widgetOf(editors)->windowHandle()->isExposed(); }));
    xdotool("sleep 1 " + moveTo(*image) + "click 1");
    EXPECT_TRUE(eventually([&] { return editors.isKeyWindow() && editors.firstResponder() == image; }));

    Framework::ColorSet* colours =
        firstOfKindUnder<Framework::ColorSet>(*gallery.framework().ItemFactory()->findObjectById("Colour"));
    ASSERT_TRUE(colours && !colours->swatches().empty());
    Platform::View* swatch = viewOf(colours->swatches().front());
    ASSERT_TRUE(swatch && swatch->window());
    ASSERT_TRUE(eventually([&] { return widgetOf(*swatch->window())->windowHandle()->isExposed(); }));
    xdotool(moveTo(*swatch) + "click 1");
    EXPECT_TRUE(eventually([&] { return swatch->window()->isKeyWindow() || editors.isKeyWindow(); }));
    EXPECT_NE(swatch->window()->firstResponder(), swatch);
}

TEST_F(GalleryWindowTest, AClickGivesTheActiveImageTheKeyboardAndASwatchOfTheColourSetNone)
{
    expectAClickToGiveTheActiveImageTheKeyboardAndASwatchNone();
}

TEST_F(BareGalleryWindowTest, AClickGivesTheActiveImageTheKeyboardAndASwatchOfTheColourSetNone)
{
    expectAClickToGiveTheActiveImageTheKeyboardAndASwatchNone();
}

} // namespace Tavon::Ardenix::Testing
