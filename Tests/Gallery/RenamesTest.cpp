// What a painter renames where it is shown, a palette's title, a layer and an image: Escape gives the new name up, puts
// the old one back and ends the rename, with the keyboard taken from the field.
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Tests/Support/ViewTree.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListNameField.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAEnhanceablePaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    /// The names that the list's rows show, in alphabetical order.
    std::vector<std::string> namesIn(const std::string& panel)
    {
        std::vector<std::string> names;
        for (const TAListNameField* field : subviewsWhere<TAListNameField>(*windowOfPanel(panel).contentView(),
                 [](const TAListNameField& each) { return !each.isHiddenOrHasHiddenAncestor(); }))
            names.push_back(field->stringValue().utf8());
        std::ranges::sort(names);
        return names;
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

// A drawer's title that is longer than its header ends in an ellipsis, as the title of a tab or a field's hint does,
// rather than being cut at the edge.
TEST_F(GalleryRenamesTest, ADrawersLongTitleEndsInAnEllipsis)
{
    chooseFromCanvasGear("Palette Drawer");
    chooseFromCanvasGear("Rename");
    user.type("The canvas of the evening study, with its rulers and mirrors\n");
    user.settle();
    const Platform::TextField& label = canvasHeader().titleViewController().titleLabel();
    ASSERT_FALSE(label.isHidden());
    const auto row = [&] {
        std::vector<Platform::Color> pixels;
        for (double x = 0; x < label.bounds().width(); ++x)
            pixels.push_back(user.pixel(Spot(label, {x, label.bounds().height() / 2})));
        return pixels;
    };
    const std::vector<Platform::Color> shown = row();
    const_cast<Platform::TextField&>(label).cell().setLineBreakMode(Platform::LineBreakMode::TruncatingTail);
    const_cast<Platform::TextField&>(label).setNeedsDisplay();
    EXPECT_TRUE(shown == row()) << "The title is drawn otherwise than one that ends in an ellipsis";
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// A rename left for a while, as the palettes are hidden all at once and brought back or as a dialog keeps the rest from
// the painter, ends with what was typed, and the keyboard comes back to the row that was renamed: the list shows
// the new name by rows made anew, and what is typed next never renames another row.
TEST_F(GalleryRenamesTest, TheKeyboardComesBackToTheRowThatWasRenamedAfterThePalettesOrADialogWentAndCame)
{
    const auto dialogCameAndWent = [this] {
        const std::unique_ptr<Framework::IDialog> dialog{
            gallery.framework().ItemFactory()->loadDialog(L"Presets/Add Preset", false)};
        ASSERT_TRUE(dialog);
        dialog->doNonModal(nullptr, nullptr);
        user.settle();
        dialog->hide();
        dialog->endNonModal();
    };
    const auto toggledTwice = [this](const char* command) {
        return [this, command] {
            gallery.host().executeCommand(command, {});
            user.settle();
            gallery.host().executeCommand(command, {});
        };
    };
    const struct {
        const char* what;
        std::function<void()> leaveAndComeBack;
    } ways[] = {
        {"the palettes hidden and brought back", toggledTwice("toggle-all")},
        {"the panels hidden and brought back", toggledTwice("toggle-all-panels")},
        {"a dialog that came and went", dialogCameAndWent},
    };
    const std::pair<const char*, const char*> renames[] = {{"Layers", "Glaze"}, {"Lists", "Dunes"}};
    for (const auto& [panel, name] : renames) {
        for (const auto& [what, leaveAndComeBack] : ways) {
            SCOPED_TRACE(std::string(name) + " in " + panel + ", " + what);
            const std::vector<std::string> before = namesIn(panel);
            ASSERT_TRUE(renameFromTheList(panel, name));
            // The first click selects the row, the second one renames it.
            Platform::TextField* field = renameFromTheList(panel, name);
            ASSERT_TRUE(field && field->currentEditor());
            Platform::Window& window = *field->window();
            user.pressKey(u'a', Platform::kCommandKeyMask);
            user.type("Sheen");
            leaveAndComeBack();
            user.settle();

            const auto* held = dynamic_cast<const Platform::TextField*>(window.firstResponder());
            ASSERT_TRUE(held) << "The keyboard is not in a field of the list";
            EXPECT_EQ(held->stringValue(), "Sheen");
            user.pressKey(u'a', Platform::kCommandKeyMask);
            user.type("Oils\n");
            user.settle();
            std::vector<std::string> expected = before;
            std::ranges::replace(expected, std::string(name), std::string("Oils"));
            std::ranges::sort(expected);
            EXPECT_EQ(namesIn(panel), expected);

            // Back to the name it had, for the next way.
            field = renameFromTheList(panel, "Oils");
            ASSERT_TRUE(field && field->currentEditor());
            user.pressKey(u'a', Platform::kCommandKeyMask);
            user.type(std::string(name) + "\n");
            user.settle();
            ASSERT_EQ(namesIn(panel), before);
        }
    }
}

} // namespace Tavon::Ardenix::Testing
