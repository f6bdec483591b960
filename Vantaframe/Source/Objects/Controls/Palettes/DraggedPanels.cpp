/*
 * Raw panel pointers are paired with liveness tokens taken at construction, and a token is tested
 * before its panel is followed. The methods that measure change nothing, and take the first
 * panel's group as the one being left. Those that move panels first settle which tab that group
 * shows, then test the tokens again between steps.
 */
#include "Vantaframe/Source/Objects/Controls/Palettes/DraggedPanels.h"

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Tavon::Ardenix::Framework {

DraggedPanels::DraggedPanels(const std::vector<Object*>& objects, Panel* shownNext)
    : mShownNext{shownNext, shownNext ? shownNext->livenessToken() : Platform::Liveness::Token()}
{
    for (Object* object : objects) {
        // The cast yields null for a null object too, so such entries are skipped and the rest
        // keep their order.
        if (auto* panel = dynamic_cast<Panel*>(object); panel && panel->getPanelLayout())
            mEntries.push_back({panel, panel->livenessToken()});
    }
}

Panel* DraggedPanels::first() const
{
    // Only the front entry counts: once that panel is gone the answer is null, even if later ones
    // live.
    return !mEntries.empty() && mEntries.front().alive ? mEntries.front().panel : nullptr;
}

int DraggedPanels::minimumHeight() const
{
    int height = 0;
    for (const auto& [panel, alive] : mEntries) {
        if (alive)
            height = std::max(height, panel->Height().minimum());
    }
    return height;
}

int DraggedPanels::heightLeftBehind(const Panel* shownNext) const
{
    const Panel* panel = first();
    const TabGroupControl* home = panel ? panel->parentTabGroup() : nullptr;
    if (!home)
        return 0;
    const auto leaves = [this](const Panel* tab) {
        return std::ranges::any_of(mEntries, [&](const Entry& entry) { return entry.panel == tab; });
    };
    std::vector<const Panel*> staying;
    std::size_t activeAmongThem = 0;
    for (const Panel* tab : home->getTabs()) {
        // The count of tabs kept so far is the place of the active tab, or of its successor if it
        // leaves. With tabs A B C D and B active and leaving, it is 1, which is C among A C D;
        // with D leaving it is 3, cut to 2, again C.
        if (tab == home->activeTab())
            activeAmongThem = staying.size();
        if (!leaves(tab))
            staying.push_back(tab);
    }
    if (staying.empty())
        return 0;
    // The group shows the tab that was in front, or, when that one leaves, the one that takes its place.
    const Panel* next = std::ranges::find(staying, shownNext) != staying.end()
        ? shownNext
        : staying[std::min(activeAmongThem, staying.size() - 1)];
    const int content = home->isCollapsed() ? 0 : std::max(orZero(next->Height()), next->Height().minimum());
    return content + home->stripHeight();
}

int DraggedPanels::heightInANewGroup(const Panel* shownNext) const
{
    const Panel* panel = first();
    if (!panel)
        return 0;
    const TabGroupControl* home = panel->parentTabGroup();
    const int strip = home ? home->stripHeight() : 0;
    int height = std::max(orZero(panel->Height()), minimumHeight()) + strip;
    // Only growth is added: a group 300 tall that needs 400 afterwards adds 100, one that needs
    // 220 adds nothing.
    if (const int left = heightLeftBehind(shownNext); home && left > 0)
        height += std::max(left - home->getObjectRect().height, 0);
    return height;
}

int DraggedPanels::heightGivenUpByTheirGroup(const Panel* shownNext) const
{
    const Panel* panel = first();
    const TabGroupControl* home = panel ? panel->parentTabGroup() : nullptr;
    const int left = heightLeftBehind(shownNext);
    // The opposite case: 300 tall with 220 needed gives up 80.
    return home && left > 0 ? std::max(home->getObjectRect().height - left, 0) : 0;
}

bool DraggedPanels::leaveShowingWhatStays() const
{
    Panel* panel = first();
    TabGroupControl* home = panel ? panel->parentTabGroup() : nullptr;
    Panel* next = mShownNext.alive ? mShownNext.panel : nullptr;
    const bool leaves = std::ranges::any_of(mEntries, [&](const Entry& entry) { return entry.panel == next; });
    // Else the group would show the tab beside the one that leaves until the drag is over, at that tab's height.
    if (home && next && !leaves && next->parentTabGroup() == home && home->activeTab() != next)
        home->selectTab(next, false);
    return first() != nullptr;
}

void DraggedPanels::insertInto(TabGroupControl& group, std::size_t index, std::size_t skipped) const
{
    const auto groupAlive = group.livenessToken();
    // With some skipped, the caller has already prepared the group that they leave.
    if (skipped == 0 && (!leaveShowingWhatStays() || !groupAlive))
        return;
    for (const auto& [panel, alive] : std::span(mEntries).subspan(skipped)) {
        if (groupAlive && alive && panel->parentTabGroup())
            panel->parentTabGroup()->removeLogicalTab(panel);
        // The index advances only for panels that are inserted, so a dead one leaves no gap.
        if (groupAlive && alive)
            group.insertTab(panel, index++);
        if (groupAlive && alive)
            group.selectTab(panel, false);
    }
}

TabGroupControl* DraggedPanels::moveTogether(const std::function<void(Panel&)>& placeFirst) const
{
    // Looked up anew at each call, because placing the first panel changes its group.
    const auto home = [this] { return first() ? first()->parentTabGroup() : nullptr; };
    if (!leaveShowingWhatStays())
        return nullptr;
    if (Panel* panel = first())
        placeFirst(*panel);
    if (TabGroupControl* group = home())
        insertInto(*group, group->getNumTabs(), 1);
    return home();
}

} // namespace Tavon::Ardenix::Framework
