// Where the keyboard goes when the gallery's palettes go and come back, a tab is dragged away or a view is clicked:
// it stays with what the painter was typing into, or goes where a click asks for it.
#include "Platform/Views/Controls/SearchField.h"
#include "Tests/Gallery/KeysFixture.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/ViewTree.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TATreeView.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Testing {

// The palettes hidden all at once and brought back give the keyboard back to the field of a palette that had it, so
// that typing goes on there.
TEST_F(GalleryKeysTest, PalettesHiddenAllAtOnceAndBroughtBackGiveTheKeyboardBackToTheirField)
{
    showPanel("popups-panel");
    user.settle();
    Platform::SearchField* search = nullptr;
    for (Platform::TextField* field : fieldsOfThePanels()) {
        if (auto* found = dynamic_cast<Platform::SearchField*>(field))
            search = found;
    }
    ASSERT_TRUE(search);
    Platform::Window& palette = *search->window();
    for (const char* command : {"toggle-all-panels", "toggle-all"}) {
        SCOPED_TRACE(command);
        user.click(Spot(*search));
        ASSERT_TRUE(palette.isKeyWindow() && search->currentEditor());
        gallery.host().executeCommand(command, {});
        user.settle();
        ASSERT_FALSE(palette.isVisible());
        gallery.host().executeCommand(command, {});
        user.settle();
        ASSERT_TRUE(palette.isVisible());
        EXPECT_TRUE(palette.isKeyWindow());
        EXPECT_EQ(palette.firstResponder(), search);
        EXPECT_TRUE(search->currentEditor());
    }
}

// The keyboard that the palettes brought back give back goes only to a view that still shows: the list of Studio's
// right dock that had it went behind Libraries while the palettes were away, as the Window menu brought Libraries back.
TEST_F(GalleryKeysTest, PalettesBroughtBackGiveTheKeyboardOnlyToAViewThatStillShows)
{
    const auto* lists = dynamic_cast<Framework::Cocoa::ICocoaObject*>(panelNode("lists-panel").getPanel());
    TATreeView* tree = firstSubviewWhere<TATreeView>(*lists->containerView(), [](const TATreeView&) { return true; });
    ASSERT_TRUE(tree);
    user.click(Spot(*tree));
    ASSERT_EQ(tree->window()->firstResponder(), tree);
    gallery.host().executeCommand("toggle-all", {});
    user.settle();
    chooseFromMenuBar({"Window", "Libraries"});
    user.settle();
    ASSERT_TRUE(tree->window()->isVisible());
    ASSERT_TRUE(tree->isHiddenOrHasHiddenAncestor());
    gallery.host().executeCommand("toggle-all", {});
    user.settle();
    EXPECT_THAT(WorkspaceInvariants::theKeyboardIsHeld(), ::testing::IsEmpty());
}

// In both stock layouts, a click on the active image takes its palette's keyboard, as a view does that must have it;
// a click on a swatch of the colour set, a button, leaves the keyboard where it was, as a click on any button does.
TEST_F(GalleryKeysTest, AClickGivesTheActiveImageTheKeyboardAndLeavesItWhereItWasForASwatchOfTheColourSet)
{
    auto& layouts = *Framework::LayoutManager::instance();
    const auto viewOf = [](Framework::IFrameworkObject* object) {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(object);
        return shown ? shown->view() : nullptr;
    };
    for (const std::size_t layout : {0u, 1u}) {
        SCOPED_TRACE(layout == 0 ? "Studio" : "Compact");
        layouts.loadDefaultLayout(layout);
        user.settle();
        for (const char* panel : {"editors-panel", "colour-panel"}) {
            for (int time = 0; time < 2 && !(layouts.getVisibleStatus(panel) && layouts.isSelectedTab(panel)); ++time)
                gallery.framework().ItemFactory()->handleCommand(panel);
        }
        user.settle();

        Platform::View* image = viewOf(gallery.framework().ItemFactory()->findObjectById("editors-sketch"));
        ASSERT_TRUE(image && image->window() && !image->isHiddenOrHasHiddenAncestor());
        gallery.mainWindow().makeKeyWindow();
        user.click(Spot(*image));
        EXPECT_TRUE(image->window()->isKeyWindow());
        EXPECT_EQ(image->window()->firstResponder(), image);

        Framework::ColorSet* colours =
            firstOfKindUnder<Framework::ColorSet>(*gallery.framework().ItemFactory()->findObjectById("Colour"));
        ASSERT_TRUE(colours && !colours->swatches().empty());
        Platform::View* swatch = viewOf(colours->swatches().front());
        ASSERT_TRUE(swatch && swatch->window());
        const Platform::Responder* before = swatch->window()->firstResponder();
        user.click(Spot(*swatch));
        EXPECT_EQ(swatch->window()->firstResponder(), before);
    }
}

// A tab dragged out of its group takes its panel's keyboard with it: the field of the panel that had it has it again
// in the palette that the panel goes to, and the next key goes there, whether the tab goes into the open, onto the
// tab bar of another palette or its body.
TEST_F(GalleryKeysTest, TheFieldOfAPanelWhoseTabIsDraggedAwayKeepsTheKeyboard)
{
    auto& layouts = *Framework::LayoutManager::instance();
    const std::pair<const char*, std::function<Platform::Point()>> drops[] = {
        {"into the open", [] { return Platform::Point(800, 500); }},
        {"onto Layers' tab", [] { return tabOf("layers-panel"); }},
    };
    for (const std::size_t layout : {0u, 1u}) {
        for (const auto& [where, at] : drops) {
            SCOPED_TRACE(std::string(layout == 0 ? "Studio, " : "Compact, ") + where);
            layouts.loadDefaultLayout(layout);
            showPanel("layers-panel");
            user.settle();
            user.click(tabOf("sliders-panel"));
            user.settle();
            std::vector<Platform::TextField*> fields;
            collectFields(*gallery.framework().ItemFactory()->findObjectById("Sliders"), fields);
            ASSERT_FALSE(fields.empty());
            Platform::TextField& name = *fields.front();
            retype(name, "Soft");
            ASSERT_EQ(name.window()->firstResponder(), &name);

            user.drag(tabOf("sliders-panel"), at());
            user.settle();
            ASSERT_NE(panelNode("sliders-panel").getPanel(), nullptr);
            EXPECT_TRUE(name.window() && name.window()->isKeyWindow());
            EXPECT_EQ(name.window() ? name.window()->firstResponder() : nullptr, &name);
            EXPECT_THAT(WorkspaceInvariants::theKeyboardIsHeld(), ::testing::IsEmpty());
            user.type(" chalk");
            user.pressKey(u'\r');
            user.settle();
            EXPECT_EQ(name.stringValue(), "Soft chalk");
        }
    }
}

} // namespace Tavon::Ardenix::Testing
