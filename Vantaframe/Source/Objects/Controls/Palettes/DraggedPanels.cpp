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

int DraggedPanels::heightInANewGroup() const
{
    const Panel* panel = first();
    if (!panel)
        return 0;
    const TabGroupControl* home = panel->parentTabGroup();
    const int strip = home ? home->stripHeight() : 0;
    int height = std::max(orZero(panel->Height()), minimumHeight()) + strip;
    if (!home)
        return height;
    int tallestLeft = 0;
    for (const Panel* other : home->getTabs()) {
        const bool leaves = std::ranges::any_of(mEntries, [&](const Entry& entry) { return entry.panel == other; });
        if (!leaves)
            tallestLeft = std::max(tallestLeft, orZero(other->Height()));
    }
    if (tallestLeft > 0)
        height += std::max(tallestLeft + strip - home->getObjectRect().height, 0);
    return height;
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
