// Palette: the room along a dock at the left or the right. A screen may be too short for all the groups that a dock
// holds: the dock then folds groups to their tabs, from the bottom up, and has the others give up what they can spare
// of their heights, so that each group lies on the dock with its tabs in reach. The group that the user opened last
// keeps its panel. What the dock folded it opens again, from the top down, once the room is there.

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include "Vantaframe/Source/Layout/LayoutObject.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

namespace {

using Change = Palette::LayoutChangeType;

int lengthOf(const Object& child)
{
    return orZero(child.getObjectRect().height);
}

/// What an open group can give up and still show its panel whole.
int spareOf(const TabGroupControl& group)
{
    return group.isCollapsed() ? 0 : std::max(0, lengthOf(group) - orZero(group.Height().minimum()));
}

} // namespace

void Palette::noteDockFocus(LayoutChangeType type, const LayoutObject* node)
{
    const bool opens =
        type == Change::Inserted || type == Change::Expanded || type == Change::Shown || type == Change::TabSelected;
    if (isDocked() && node && opens)
        mDockFocus = node->getFrameworkObject();
}

bool Palette::makeRoomAlongDock(int start, int gap)
{
    if (!isDocked() || isDockedHorizontal())
        return true;
    std::vector<Object*> rows;
    std::vector<TabGroupControl*> groups;
    for (IFrameworkObject* child : mChildren) {
        if (Object* object = child->asObject(); object && object->isFlowable()) {
            rows.push_back(object);
            if (auto* group = dynamic_cast<TabGroupControl*>(object))
                groups.push_back(group);
        }
    }
    if (groups.empty())
        return true;

    const int room = orZero(mHeight);
    int need = start + gap * (static_cast<int>(rows.size()) - 1);
    for (const Object* row : rows)
        need += lengthOf(*row);

    for (TabGroupControl* group : groups) {
        const int opened = orZero(static_cast<int>(group->actualHeight()));
        if (!group->isFolded() || need - lengthOf(*group) + opened > room)
            continue;
        need += opened - lengthOf(*group);
        if (!group->fold(false))
            return false;
    }
    if (need <= room)
        return true;

    // The group that the user opened last, or else the first that is open, keeps its panel.
    const auto isOpen = [](const TabGroupControl* group) { return !group->isCollapsed(); };
    auto kept = std::ranges::find(groups, mDockFocus);
    if (kept == groups.end() || !isOpen(*kept))
        kept = std::ranges::find_if(groups, isOpen);
    TabGroupControl* keeper = kept == groups.end() ? nullptr : *kept;

    const auto spare = [&] {
        int total = 0;
        for (const TabGroupControl* group : groups)
            total += spareOf(*group);
        return total;
    };
    for (auto each = groups.rbegin(); each != groups.rend() && need - spare() > room; ++each) {
        TabGroupControl* group = *each;
        if (group == keeper || !isOpen(group))
            continue;
        need -= lengthOf(*group) - group->stripHeight();
        if (!group->fold(true))
            return false;
    }

    std::vector<TabGroupControl*> givers(groups.rbegin(), groups.rend());
    std::ranges::stable_partition(givers, [&](const TabGroupControl* group) { return group != keeper; });
    for (TabGroupControl* group : givers) {
        const int cut = std::min(need - room, spareOf(*group));
        if (cut <= 0)
            continue;
        const Utility::Rect rect = group->getObjectRect();
        group->moveAndSize(rect.x, rect.y, rect.width, rect.height - cut);
        need -= cut;
    }

    // A panel taller than all that the dock can give is cut short, rather than push the tabs below it off the dock.
    if (need > room && keeper) {
        const Utility::Rect rect = keeper->getObjectRect();
        const int height = std::max(keeper->stripHeight(), rect.height - (need - room));
        keeper->setHeightLimits(std::min(height, orZero(keeper->Height().minimum())), keeper->Height().maximum());
        keeper->moveAndSize(rect.x, rect.y, rect.width, height);
    }
    return true;
}

} // namespace Tavon::Ardenix::Framework
