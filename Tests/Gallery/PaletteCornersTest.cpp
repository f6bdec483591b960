// A floating palette made as small as its corner goes still shows what its open panels hold, whatever those panels
// showed, hid or resized before: a painter can make a palette smaller, never cut its controls off.

#include "DataBinding/Client/TypedDataSource.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <gmock/gmock.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Rect;

// The cast passes a null object through as null, so one null test by the caller covers a missing
// object and one of another kind.
const Platform::View* viewOf(Framework::IFrameworkObject* object)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(object);
    return shown ? shown->containerView() : nullptr;
}

// Goes through window coordinates, which the null target stands for. The view must be in a window,
// whose pointer is used without a test.
Rect onScreen(const Platform::View& view)
{
    return view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
}

// Touching edges count as inside, and 1 unit is forgiven on each side: in an outer rectangle from
// 0 to 100, an inner one from -1 to 101 passes, one from -2 to 100 does not.
bool holds(const Rect& outer, const Rect& inner)
{
    constexpr double kSlack = 1;
    return inner.minX() >= outer.minX() - kSlack && inner.minY() >= outer.minY() - kSlack
        && inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

std::string describe(const Rect& rect)
{
    std::ostringstream text;
    text << rect.width() << " x " << rect.height() << " at " << rect.x() << ", " << rect.y();
    return text.str();
}

// The first tag that is not empty, group by group. It serves the failure messages only, so two
// palettes may share the fallback.
std::string tagOf(const Framework::PaletteLayout& node)
{
    for (const auto* group : node.getTabGroups()) {
        for (const auto* panel : group->getPanels()) {
            if (!panel->getTag().empty())
                return panel->getTag();
        }
    }
    return "a palette without tags";
}

/// The floating palettes that show, by the tag of their first panel, each with its window.
std::vector<std::pair<std::string, Framework::PaletteLayout*>> shownFloatingPalettes()
{
    std::vector<std::pair<std::string, Framework::PaletteLayout*>> shown;
    for (auto* node : Framework::LayoutManager::instance()->tree().mPalettes) {
        // The node and its window must both be visible. For a node without a palette viewOf gives
        // null, which ends the test before isDocked is reached.
        const auto* view = node->isVisible() ? viewOf(node->getPalette()) : nullptr;
        if (view && view->window() && view->window()->isVisible() && !node->getPalette()->isDocked())
            shown.emplace_back(tagOf(*node), node);
    }
    return shown;
}

/// The shown controls under the object, those in containers too, which have no views of their own.
void checkWithin(
    const std::string& name, const Rect& room, Framework::IFrameworkObject& object, std::vector<std::string>& problems)
{
    for (auto* child : object.getChildren()) {
        if (!child->isVisible())
            continue;
        const auto* view = viewOf(child);
        if (view && !view->isHiddenOrHasHiddenAncestor()) {
            if (const Rect place = onScreen(*view); !holds(room, place))
                problems.push_back(name + " cuts off a control at " + describe(place) + " to " + describe(room));
        }
        // Runs for a child without a view too, so what a container holds is reached. The room
        // stays the panel's all the way down, never the container's.
        checkWithin(name, room, *child, problems);
    }
}

/// Every shown control of each open panel of the palette lies within its panel, and the panel within the window.
std::vector<std::string> cutOff(const std::string& name, const Framework::PaletteLayout& node)
{
    std::vector<std::string> problems;
    // Nothing is tested for null here: the node must come from shownFloatingPalettes, which lets
    // through only palettes with a view in a visible window.
    const Rect window = viewOf(node.getPalette())->window()->frame();
    for (const auto* group : node.getVisibleTabGroups()) {
        auto* control = group->getTabGroupControl();
        Framework::Panel* panel = control ? control->activeTab() : nullptr;
        const auto* panelView = panel ? viewOf(panel) : nullptr;
        if (!panelView || control->isCollapsed() || panelView->isHiddenOrHasHiddenAncestor())
            continue;
        const Rect room = onScreen(*panelView);
        // Controls can fit a panel that itself runs past the window, which measuring them against
        // the panel alone would miss.
        if (!holds(window, room))
            problems.push_back(name + "'s panel lies at " + describe(room) + " past its window " + describe(window));
        checkWithin(name, room, *panel, problems);
    }
    return problems;
}

/// What the painter does before the corners are dragged.
enum class Step { MirrorOff, MirrorOn, QuitAndStart };

// One round of the test. The change only labels the trace; the steps run in order, and an empty
// list tests the layout as loaded.
struct Row {
    const char* layout;
    const char* change;
    std::vector<Step> steps;
};

} // namespace

// The desktop is declared before the gallery, so it is set up first and let go last. The gallery
// is optional so that one test can close it and start another.
class PaletteCornersTest : public ::testing::Test {
protected:
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    std::optional<Example::Gallery> gallery;

    void take(Step step, const std::string& userFiles, User& user)
    {
        if (step == Step::QuitAndStart) {
            // The new gallery gets the same folder as the old one, so it starts from what that one
            // left there.
            gallery.reset();
            gallery.emplace(userFiles);
        } else {
            auto* source = gallery->host().getDataSource(std::string("use-symmetry"), false);
            *DataBinding::typedSource<bool>(source) = step == Step::MirrorOn;
        }
        user.settle();
    }
};

TEST_F(PaletteCornersTest, APaletteMadeAsSmallAsItGoesShowsWhatItsPanelsHoldWhateverTheyShowedOrHidBefore)
{
    using enum Step;
    const Row rows[] = {
        {"Studio", "as started", {}},
        {"Studio", "Mirror painting off", {MirrorOff}},
        {"Studio", "Mirror painting off and on", {MirrorOff, MirrorOn}},
        {"Studio", "Mirror painting off, a quit and a start", {MirrorOff, QuitAndStart}},
        {"Studio", "Mirror painting off, a quit and a start, on", {MirrorOff, QuitAndStart, MirrorOn}},
        {"Compact", "as started", {}},
        {"Compact", "Mirror painting off and on", {MirrorOff, MirrorOn}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.layout) + ", " + row.change);
        // A new folder for each row keeps what one round saved from reaching the next.
        TemporaryFolder userFiles;
        gallery.emplace(userFiles.path());
        User user;
        gallery->host().executeCommand(std::string("Menus|") + row.layout + "Layout", {});
        user.settle();
        for (const Step step : row.steps)
            take(step, userFiles.path(), user);
        const auto palettes = shownFloatingPalettes();
        // Without a palette the loop below would pass having checked nothing.
        ASSERT_FALSE(palettes.empty());
        for (const auto& [name, node] : palettes) {
            const Platform::Window& window = *viewOf(node->getPalette())->window();
            const Rect before = window.frame();
            const Spot corner(*window.contentView(), {before.width() - 2, before.height() - 2});
            // Screen y grows upwards, so this pulls the lower right corner left and up, by nearly
            // the whole desktop, to end at the palette's smallest size.
            user.drag(corner, corner.movedBy(-1900, 1000));
            user.settle();
            // The upper edge must stay where it was: a drag that moved the palette up instead of
            // resizing it would change this, say from 600 to 1600.
            EXPECT_EQ(window.frame().maxY(), before.maxY()) << name;
            EXPECT_THAT(cutOff(name, *node), ::testing::IsEmpty());
        }
        gallery.reset();
    }
}

} // namespace Tavon::Ardenix::Testing
