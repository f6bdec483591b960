// What a painter renames where it is shown, a palette's title, a layer and an image: Escape gives the new name up, puts
// the old one back and ends the rename, with the keyboard taken from the field.
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Tests/Support/ViewTree.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListNameField.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAEnhanceablePaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include <functional>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

Platform::Window& windowOfPanel(const std::string& id)
{
    auto* panel = Framework::ItemFactory::instance()->findObjectById(id);
    auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(panel);
    return *shown->window();
}

class GalleryRenamesTest : public GalleryTest {
protected:
    GalleryRenamesTest()
    {
        for (const char* command : {"canvas-panel", "layers-panel", "lists-panel"})
            showPanel(command);
        user.settle();
    }

    /// Canvas's palette, with the header that shows its title.
    TAEnhanceablePaletteView& canvasHeader()
    {
        return dynamic_cast<TAEnhanceablePaletteView&>(
            dynamic_cast<TAPalette&>(windowOfPanel("Canvas")).nonClientView());
    }

    void chooseFromCanvasGear(const std::string& title)
    {
        user.meanwhile([title] { chooseFromMenu({title}); });
        user.click(Spot(*canvasHeader().contextMenuButtonView()));
    }

    /// Starts a rename as a painter does, and answers the field that holds it.
    Platform::TextField* renameFromTheList(const std::string& panel, const Platform::String& name)
    {
        // The name field of the list's row that shows the name.
        Platform::TextField* field =
            firstSubviewWhere<TAListNameField>(*windowOfPanel(panel).contentView(), [&](const TAListNameField& each) {
                return each.stringValue() == name && !each.isHiddenOrHasHiddenAncestor();
            });
        if (!field)
            return nullptr;
        // The row is selected already; a click on a selected row's name renames it.
        user.click(Spot(*field));
        return field;
    }

    User user;
};

} // namespace

TEST_F(GalleryRenamesTest, EscapeEndsEveryRenameInPlaceAndPutsTheOldNameBack)
{
    chooseFromCanvasGear("Palette Drawer");
    ASSERT_TRUE(canvasHeader().isEnhanced());
    const auto& title = canvasHeader().titleViewController();
    const auto* canvas = canvasHeader().frameworkPaletteObject();
    ASSERT_TRUE(canvas);
    const std::wstring canvasTitle = canvas->getTitle();
    const struct {
        const char* what;
        Platform::String name;
        std::function<Platform::TextField*()> start;
    } renames[] = {
        {"a palette's title", title.titleLabel().stringValue(),
            [&] {
                chooseFromCanvasGear("Rename");
                return const_cast<Platform::TextField*>(&title.titleTextField());
            }},
        {"a layer's name", "Lines", [&] { return renameFromTheList("Layers", "Lines"); }},
        {"an image's name", "Harbour", [&] { return renameFromTheList("Lists", "Harbour"); }},
    };
    for (const auto& [what, name, start] : renames) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(name.isEmpty());
        Platform::TextField* field = start();
        ASSERT_TRUE(field);
        ASSERT_TRUE(field->currentEditor());
        Platform::Window& window = *field->window();
        user.type("Wet ink");
        user.pressKey(Platform::KeyCharacter::Escape);
        user.settle();
        EXPECT_FALSE(field->currentEditor());
        EXPECT_NE(window.firstResponder(), field);
        EXPECT_EQ(field->stringValue(), name);
        if (field == &title.titleTextField()) {
            // The header shows the title again, which the palette kept.
            EXPECT_TRUE(field->isHidden());
            EXPECT_FALSE(title.titleLabel().isHidden());
            EXPECT_EQ(title.titleLabel().stringValue(), name);
            EXPECT_EQ(canvas->getTitle(), canvasTitle);
        }
    }
}

} // namespace Tavon::Ardenix::Testing
