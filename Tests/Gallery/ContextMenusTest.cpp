// A right click on what a modal dialog disables in the gallery opens no menu: neither the view's own nor that of a
// view, panel or palette around it.
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Tavon::Ardenix::Testing {

TEST_F(GalleryTest, ARightClickOnWhatAModalDialogDisablesOpensNoMenu)
{
    User user;
    Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
    // Each pair holds the id by which the panel's object is found and the command that shows it; a
    // panel added here needs both.
    const std::pair<const char*, const char*> panels[] = {{"Lists", "lists-panel"}, {"Libraries", "libraries-panel"},
        {"Layers", "layers-panel"}, {"Collection", "collection-panel"}, {"Sliders", "sliders-panel"},
        {"Popups", "popups-panel"}, {"Selectors", "selectors-panel"}, {"Editors", "editors-panel"},
        {"Colour", "colour-panel"}, {"Buttons", "buttons-panel"}, {"Canvas", "canvas-panel"},
        {"Groups", "groups-panel"}, {"Workspace", "workspace-panel"}};
    for (const auto& [panel, command] : panels)
        showPanel(command);
    user.settle();
    std::vector<Framework::IFrameworkObject*> controls;
    for (const auto& [panel, command] : panels) {
        auto* found = factory.findObjectById(panel);
        ASSERT_NE(found, nullptr) << panel;
        // The predicate leaves out the panel itself, so only the objects under it are clicked.
        for (auto* control : objectsUnder(*found, [found](auto& object) { return &object != found; }))
            controls.push_back(control);
    }

    // The ASSERT above returns from the test at once, so it runs before the host turns modal and
    // cannot leave it so.
    gallery.host().setModal(true);
    int tried = 0;
    for (Framework::IFrameworkObject* control : controls) {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(control);
        Platform::View* view = shown ? shown->containerView() : nullptr;
        // A control without a visible spot in a window cannot be clicked, and one that stays
        // enabled under the dialog may rightly open its menu.
        if (!view || !view->window() || view->isHiddenOrHasHiddenAncestor() || view->visibleRect().isEmpty()
            || control->isEnabled())
            continue;
        SCOPED_TRACE(control->getDataSourceName() + " " + control->getID() + " " + typeid(*view).name());
        ++tried;
        // An open menu would hold up the click, so the failure is recorded from here, and the menu
        // is dismissed to let the loop go on to the next control.
        user.whenBlocked([] {
            ADD_FAILURE() << "A menu opens: " << ::testing::PrintToString(openMenuItems());
            dismissMenu();
        });
        user.rightClick(Spot(*view));
        user.whenBlocked({});
    }
    gallery.host().setModal(false);
    // Without this count the test would pass with no click made, were every control skipped; at
    // least 41 must be tried.
    EXPECT_GT(tried, 40);
}

} // namespace Tavon::Ardenix::Testing
