// What a modal dialog disables in the gallery gives up the keyboard, and takes it back by no click and no Tab.
#include "Platform/Views/Tables/CollectionView.h"
#include "Platform/Views/Tables/TableView.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

/// The first view, from the outside in, that would take the keyboard.
Platform::View* keyViewIn(Platform::View& view)
{
    if (view.acceptsFirstResponder())
        return &view;
    for (const auto& subview : view.subviews()) {
        if (Platform::View* found = keyViewIn(*subview))
            return found;
    }
    return nullptr;
}

/// What the arrow keys change in a list or a grid; nothing for other views.
std::function<std::string()> selectionOf(Platform::View& view)
{
    if (auto* table = dynamic_cast<Platform::TableView*>(&view))
        return [table] { return std::to_string(table->selectedRow()); };
    if (auto* grid = dynamic_cast<Platform::CollectionView*>(&view)) {
        return [grid] {
            std::string indexes;
            for (const int index : grid->selectionIndexes())
                indexes += std::to_string(index) + " ";
            return indexes;
        };
    }
    return {};
}

bool holdsKeyboard(const Platform::Window& window, const Platform::View& view)
{
    const auto* first = dynamic_cast<const Platform::View*>(window.firstResponder());
    return first && first->isDescendantOf(&view);
}

} // namespace

// Every control of the gallery's panels that takes the keyboard: the lists and trees, the layer and image lists with
// the names in their rows, the libraries, the strips of recent items and swatches, the fields, sliders and
// buttons. Disabled by a modal dialog, each lets go of the keyboard, and neither a click on it nor Tab gives it back,
// so that the arrows that moved its selection before move nothing. Once the dialog has gone, it has the keyboard again.
TEST_F(GalleryTest, WhatAModalDialogDisablesGivesUpTheKeyboardTakesItByNoClickAndNoTabAndHasItAgainAfterwards)
{
    User user;
    Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
    const std::pair<const char*, const char*> panels[] = {{"Lists", "lists-panel"}, {"Libraries", "libraries-panel"},
        {"Layers", "layers-panel"}, {"Collection", "collection-panel"}, {"Sliders", "sliders-panel"},
        {"Popups", "popups-panel"}, {"Selectors", "selectors-panel"}, {"Editors", "editors-panel"},
        {"Colour", "colour-panel"}};
    for (const auto& [panel, command] : panels)
        showPanel(command);
    user.settle();
    std::vector<std::pair<Framework::IFrameworkObject*, std::string>> controls;
    for (const auto& [panel, command] : panels) {
        auto* found = factory.findObjectById(panel);
        ASSERT_NE(found, nullptr) << panel;
        for (auto* control : objectsUnder(*found, [](auto& object) { return object.getChildren().empty(); }))
            controls.emplace_back(control, command);
    }

    std::set<std::string> tried;
    std::set<const Platform::View*> seen;
    for (const auto& [control, tag] : controls) {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(control);
        Platform::View* view = shown ? shown->containerView() : nullptr;
        Platform::View* key = view && view->window() ? keyViewIn(*view) : nullptr;
        if (!key || !seen.insert(key).second)
            continue;
        SCOPED_TRACE(control->getDataSourceName() + " " + control->getID());
        // A panel behind another's tab shows none of its views, which take no keyboard there.
        if (key->isHiddenOrHasHiddenAncestor()) {
            user.click(tabOf(tag));
            ASSERT_FALSE(key->isHiddenOrHasHiddenAncestor());
        }
        Platform::Window& window = *view->window();
        const auto selection = selectionOf(*key);
        window.makeKeyWindow();
        ASSERT_TRUE(window.makeFirstResponder(key));
        std::string before = selection ? selection() : std::string();
        if (selection) {
            user.pressKey(Platform::KeyCharacter::End);
            EXPECT_NE(selection(), before) << "The arrows do nothing before the dialog";
            before = selection();
        }

        gallery.host().setModal(true);
        if (!control->isEnabled()) {
            tried.insert(control->getDataSourceName());
            EXPECT_FALSE(holdsKeyboard(window, *view));
            user.click(Spot(*view));
            EXPECT_FALSE(holdsKeyboard(window, *view)) << "A click gives it the keyboard";
            bool tabbedTo = false;
            for (int tab = 0; tab < 20 && !tabbedTo; ++tab) {
                window.selectNextKeyView();
                tabbedTo = holdsKeyboard(window, *view);
            }
            EXPECT_FALSE(tabbedTo) << "Tab gives it the keyboard";
            if (selection) {
                window.makeFirstResponder(nullptr);
                user.click(Spot(*view));
                for (const char16_t arrow : {Platform::KeyCharacter::Home, Platform::KeyCharacter::UpArrow})
                    user.pressKey(arrow);
                EXPECT_EQ(selection(), before);
            }
        }
        gallery.host().setModal(false);
        EXPECT_TRUE(holdsKeyboard(window, *view)) << "The keyboard does not come back once the dialog has gone";
        window.makeFirstResponder(nullptr);
    }
    for (const char* source : {"lists-folders", "lists-images", "libraries-papers", "layers-document",
             "collection-recent", "stroke-name", "pen-scale", "selectors-brush"})
        EXPECT_TRUE(tried.contains(source)) << source;
}

} // namespace Tavon::Ardenix::Testing
