#include "Vantaframe/Source/Objects/Controls/Palettes/DraggedPanels.h"

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <span>

namespace Tavon::Ardenix::Framework {

DraggedPanels::DraggedPanels(const std::vector<Object*>& objects)
{
    for (Object* object : objects) {
        if (auto* panel = dynamic_cast<Panel*>(object); panel && panel->getPanelLayout())
            mEntries.push_back({panel, panel->livenessToken()});
    }
}

Panel* DraggedPanels::first() const
{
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

int DraggedPanels::tallestLeftBehind() const
{
    const Panel* panel = first();
    const TabGroupControl* home = panel ? panel->parentTabGroup() : nullptr;
    int tallest = 0;
    for (const Panel* other : home ? home->getTabs() : std::vector<Panel*>()) {
        const bool leaves = std::ranges::any_of(mEntries, [&](const Entry& entry) { return entry.panel == other; });
        if (!leaves)
            tallest = std::max({tallest, orZero(other->Height()), other->Height().minimum()});
    }
    return tallest;
}

int DraggedPanels::heightInANewGroup() const
{
    const Panel* panel = first();
    if (!panel)
        return 0;
    const TabGroupControl* home = panel->parentTabGroup();
    const int strip = home ? home->stripHeight() : 0;
    int height = std::max(orZero(panel->Height()), minimumHeight()) + strip;
    if (const int tallestLeft = tallestLeftBehind(); home && tallestLeft > 0)
        height += std::max(tallestLeft + strip - home->getObjectRect().height, 0);
    return height;
}

int DraggedPanels::heightGivenUpByTheirGroup() const
{
    const Panel* panel = first();
    const TabGroupControl* home = panel ? panel->parentTabGroup() : nullptr;
    const int tallestLeft = tallestLeftBehind();
    if (!home || tallestLeft <= 0)
        return 0;
    return std::max(home->getObjectRect().height - tallestLeft - home->stripHeight(), 0);
}

void DraggedPanels::insertInto(TabGroupControl& group, std::size_t index, std::size_t skipped) const
{
    const auto groupAlive = group.livenessToken();
    for (const auto& [panel, alive] : std::span(mEntries).subspan(skipped)) {
        if (groupAlive && alive && panel->parentTabGroup())
            panel->parentTabGroup()->removeLogicalTab(panel);
        if (groupAlive && alive)
            group.insertTab(panel, index++);
        if (groupAlive && alive)
            group.selectTab(panel, false);
    }
}

TabGroupControl* DraggedPanels::moveTogether(const std::function<void(Panel&)>& placeFirst) const
{
    const auto home = [this] { return first() ? first()->parentTabGroup() : nullptr; };
    if (Panel* panel = first())
        placeFirst(*panel);
    if (TabGroupControl* group = home())
        insertInto(*group, group->getNumTabs(), 1);
    return home();
}

} // namespace Tavon::Ardenix::Framework
