// Every panel that shows has the room it needs in its group, and a tab that shows it.
#include "Tests/Support/WorkspaceInvariants.h"
#include "Tests/Support/WorkspaceInvariantsShared.h"

#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <algorithm>
#include <optional>

namespace Tavon::Ardenix::Testing::WorkspaceInvariants {

using namespace Shared;
using Platform::Rect;
using Platform::View;

namespace {

/// Whether a dock at the left or the right is too short for the group's panel, whatever it does with the rest: each of
/// its other groups folded to its tabs, its bars as they are, the gaps between them as they are now.
bool dockLacksRoomFor(const Shown& dock, const Framework::TabGroupControl& group, int needed)
{
    if (!dock.isDock || dock.palette->isDockedHorizontal())
        return false;
    double least = needed + group.stripHeight();
    double used = 0;
    std::optional<double> first, last;
    for (auto* child : dock.palette->getChildren()) {
        const auto* object = const_cast<Framework::IFrameworkObject*>(child)->asObject();
        if (!object || !object->isFlowable())
            continue;
        const Utility::Rect rect = object->getObjectRect();
        used += rect.height;
        first = std::min(first.value_or(rect.y), static_cast<double>(rect.y));
        last = std::max(last.value_or(rect.y + rect.height), static_cast<double>(rect.y + rect.height));
        if (object == &group)
            continue;
        const auto* other = dynamic_cast<const Framework::TabGroupControl*>(object);
        least += other ? other->stripHeight() : rect.height;
    }
    const double gaps = first && last ? *last - *first - used : 0;
    return least + gaps > dock.palette->getObjectRect().height + kSlack;
}

} // namespace

std::vector<std::string> panelsHaveRoomAndTabs(Collapsing collapsing)
{
    std::vector<std::string> problems;
    for (const Shown& shown : shownPalettes()) {
        const auto* node = dynamic_cast<Framework::PaletteLayout*>(shown.palette->getLayoutObject());
        for (const auto* group : node ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
            auto* control = dynamic_cast<Framework::TabGroupControl*>(group->getFrameworkObject());
            const auto* view = dynamic_cast<const TATabGroupView*>(viewOf(control));
            if (!control || !view || view->isHiddenOrHasHiddenAncestor())
                continue;
            const auto& tabs = control->getTabs();
            for (const auto* panel : group->getVisibleTabs()) {
                const auto index = static_cast<std::size_t>(std::ranges::find(tabs, panel->getPanel()) - tabs.begin());
                if (index >= tabs.size() || index >= view->strip().tabs().size()
                    || view->strip().tabs()[index].rect.width() < 1)
                    problems.push_back(panel->getTag() + " has no tab in " + shown.name);
            }
            Framework::Panel* active = control->activeTab();
            const std::string tag = active && active->getPanelLayout() ? active->getPanelLayout()->getTag() : "a panel";
            if (active && control->isCollapsed() && collapsing == Collapsing::Never)
                problems.push_back(tag + " in " + shown.name + " shows only the tabs of its group");
            if (!active || control->isCollapsed())
                continue;
            const View* panelView = viewOf(active);
            const int needed = active->Height().hasMinimum() && active->Height().minimum() != Utility::kNotSet
                ? active->Height().minimum()
                : 1;
            if (!panelView || panelView->isHiddenOrHasHiddenAncestor()) {
                problems.push_back(tag + ", the selected tab of " + shown.name + ", is not shown");
                continue;
            }
            // Within its own group, too: a panel that runs past it lies under the groups that follow.
            const Rect place = onScreen(*panelView);
            const Rect room = onScreen(*view).intersected(shown.window->frame());
            // A panel that a dock is too short for is cut short, rather than push the tabs below it off the screen.
            const bool cutShort = place.height() + kSlack < needed || !holds(room, place);
            if (cutShort && !dockLacksRoomFor(shown, *control, needed)) {
                problems.push_back(tag + " in " + shown.name + " has " + describe(place) + " where it needs "
                    + std::to_string(needed) + " high within " + describe(room));
            }
        }
    }
    return problems;
}

} // namespace Tavon::Ardenix::Testing::WorkspaceInvariants
