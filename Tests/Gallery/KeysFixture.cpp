/*
 * Shows the gallery's panels, finds the editable fields in them and walks the stock layouts panel
 * by panel for the keyboard tests. Fields are found by walking the object tree from a root, and
 * only those showing at that moment count, so the result depends on which tabs are in front. The
 * layout walk changes the layout first, lets the user settle, and only then reads windows and
 * views. All of it drives the one gallery and user that the fixture holds.
 */
#include "Tests/Gallery/KeysFixture.h"

#include "Platform/Views/Application.h"
#include "Tests/Support/PanelTabs.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantakit/Public/StringUtility.h"

#include <gmock/gmock.h>

#include <iterator>
#include <typeinfo>

namespace Tavon::Ardenix::Testing {

namespace {

// Each pair holds the id that finds the panel's object, then the command that shows the panel. The
// order here is also the order of the fields in fieldsOfThePanels().
constexpr std::pair<const char*, const char*> kPanels[] = {{"Lists", "lists-panel"}, {"Libraries", "libraries-panel"},
    {"Layers", "layers-panel"}, {"Collection", "collection-panel"}, {"Sliders", "sliders-panel"},
    {"Popups", "popups-panel"}, {"Selectors", "selectors-panel"}, {"Editors", "editors-panel"},
    {"Colour", "colour-panel"}, {"Workspace", "workspace-panel"}};

} // namespace

GalleryKeysTest::GalleryKeysTest()
{
    for (const auto& [panel, command] : kPanels)
        showPanel(command);
    user.settle();
}

void GalleryKeysTest::collectFieldObjects(Framework::IFrameworkObject& object, FieldObjects& found)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&object);
    if (auto* field = shown ? dynamic_cast<Platform::TextField*>(shown->view()) : nullptr;
        field && field->isEditable() && !field->isHiddenOrHasHiddenAncestor())
        found.emplace_back(&object, field);
    // Children are walked even where the object itself shows no field, and a parent's field comes
    // before those of its children.
    for (auto* child : object.getChildren())
        collectFieldObjects(*child, found);
}

void GalleryKeysTest::collectFields(Framework::IFrameworkObject& object, std::vector<Platform::TextField*>& fields)
{
    FieldObjects found;
    collectFieldObjects(object, found);
    for (const auto& [owner, field] : found)
        fields.push_back(field);
}

std::string GalleryKeysTest::describe(const Platform::Responder* responder)
{
    // The cast gives null both for a null responder and for a window, which is a responder but no
    // view.
    const auto* view = dynamic_cast<const Platform::View*>(responder);
    if (!view)
        return "no view";
    // Measured in the window, so a list row that is rebuilt in the same place gets the same text
    // as the one before it.
    const Platform::Rect frame = view->convertRectToView(view->bounds(), nullptr);
    return std::string(typeid(*view).name()) + " at " + std::to_string(frame.minX()) + ", "
        + std::to_string(frame.minY());
}

std::vector<Platform::TextField*> GalleryKeysTest::fieldsOfThePanels()
{
    std::vector<Platform::TextField*> fields;
    for (const auto& [panel, command] : kPanels) {
        if (auto* found = gallery.framework().ItemFactory()->findObjectById(panel))
            collectFields(*found, fields);
    }
    return fields;
}

void GalleryKeysTest::forEachPanelOfBothStockLayouts(
    const std::function<void(Platform::Window&, Framework::IFrameworkObject&)>& check,
    const std::vector<std::size_t>& only)
{
    auto& layouts = *Framework::LayoutManager::instance();
    const auto stock = layouts.getStockLayoutList();
    // A failure returns from this method only: the caller goes on, with `check` never called.
    ASSERT_EQ(stock.size(), 2u);
    for (const std::size_t layout : only) {
        layouts.loadDefaultLayout(layout);
        user.settle();
        for (auto* node : layouts.tree().palettesAndDocks()) {
            for (auto* group :
                node->isVisible() ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
                for (auto* panel : group->getVisibleTabs()) {
                    SCOPED_TRACE(w_to_utf8(std::next(stock.begin(), static_cast<std::ptrdiff_t>(layout))->first) + ", "
                        + panel->getTag());
                    group->setCollapsed(false);
                    group->setActiveTab(panel);
                    user.settle();
                    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette());
                    Platform::Window* window = shown ? shown->window() : nullptr;
                    const auto* content = dynamic_cast<Framework::Cocoa::ICocoaObject*>(panel->getPanel());
                    // Such panels are passed over without a failure, so callers count the calls to
                    // `check` to notice a walk that met too few.
                    if (!window || !window->isVisible() || !content || !content->view())
                        continue;
                    // As the painter brings it to the front, where the layout alone does not show it.
                    if (content->view()->isHiddenOrHasHiddenAncestor()) {
                        user.click(Spot(tabOf(*panel)));
                        user.settle();
                    }
                    EXPECT_FALSE(content->view()->isHiddenOrHasHiddenAncestor());
                    if (window->keyViewLoop().empty())
                        continue;
                    window->orderFront();
                    window->makeKeyWindow();
                    // Starts `check` with the window itself holding the keyboard, whatever the
                    // panel before left behind.
                    window->makeFirstResponder(nullptr);
                    check(*window, *panel->getPanel());
                    window->makeFirstResponder(nullptr);
                }
            }
        }
    }
}

void GalleryKeysTest::retype(Platform::TextField& field, const Platform::String& text)
{
    user.click(Spot(field));
    // Selects the whole text, so that typing replaces it. The edit stays open: after retyping
    // "Soft", typing " chalk" gives "Soft chalk".
    user.pressKey(u'a', Platform::kCommandKeyMask);
    user.type(text);
}

} // namespace Tavon::Ardenix::Testing
