// Palette: room for its groups. A screen may be too short for all the groups that a dock at the left or the right
// holds, or that a floating palette stacks: the palette then folds groups to their tabs, from the bottom up, and a dock
// has the others give up what they can spare of their heights, so that each group lies on the screen with its tabs in
// reach. The group that the user opened last keeps its panel. What the palette folded it opens again, from the top
// down, once the room is there.

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include "Vantaframe/Source/Layout/LayoutObject.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/Objects/Utility/ScreenLimits.h"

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

/// The least that a child of a floating palette is given, which is what it takes when the screen is short.
int leastOf(const Object& child)
{
    const int minimum = child.Height().minimum();
    return isSet(minimum) ? minimum : lengthOf(child);
}

/// The open groups give up what they can spare of their heights, from the bottom up, the one that keeps its panel last,
/// until `need` comes within `room`.
void giveUpSpare(const std::vector<TabGroupControl*>& groups, const TabGroupControl* keeper, int& need, int room)
{
    std::vector<TabGroupControl*> givers(groups.rbegin(), groups.rend());
    std::stable_partition(givers.begin(), givers.end(), [&](const TabGroupControl* group) { return group != keeper; });
    for (TabGroupControl* group : givers) {
        const int cut = std::min(need - room, spareOf(*group));
        if (cut <= 0)
            continue;
        const Utility::Rect rect = group->getObjectRect();
        group->moveAndSize(rect.x, rect.y, rect.width, rect.height - cut);
        need -= cut;
    }
}

/// A group cut short for a dock that was too short for it asks again for its panel's least height: the dock may have
/// grown since, and where it has not, the group is cut short anew.
void askAgainForWhatWasCut(const std::vector<TabGroupControl*>& groups)
{
    for (TabGroupControl* group : groups) {
        const Panel* panel = group->activeTab();
        if (group->isCollapsed() || !panel || !isSet(panel->Height().minimum()) || !isSet(group->Height().minimum()))
            continue;
        const int least = panel->Height().minimum() + group->stripHeight();
        if (group->Height().minimum() < least)
            group->setHeightLimits(least, group->Height().maximum());
    }
}

} // namespace

void Palette::noteOpenedGroup(LayoutChangeType type, const LayoutObject* node)
{
    const bool opens =
        type == Change::Inserted || type == Change::Expanded || type == Change::Shown || type == Change::TabSelected;
    if (node && opens)
        mOpenedLast = node->getFrameworkObject();
}

std::vector<TabGroupControl*> Palette::shownGroups() const
{
    std::vector<TabGroupControl*> groups;
    for (IFrameworkObject* child : mChildren) {
        if (auto* group = dynamic_cast<TabGroupControl*>(child); group && group->isFlowable())
            groups.push_back(group);
    }
    return groups;
}

std::optional<TabGroupControl*> Palette::foldForRoom(
    const std::vector<TabGroupControl*>& groups, int& need, int room, const Measures& measures)
{
    const auto openWhatFits = [&] {
        for (TabGroupControl* group : groups) {
            if (!group->isFolded() || need - measures.length(*group) + measures.opened(*group) > room)
                continue;
            need += measures.opened(*group) - measures.length(*group);
            if (!group->fold(false))
                return false;
        }
        return true;
    };
    if (!openWhatFits())
        return std::nullopt;

    // The group that the user opened last, or else the first that is open, keeps its panel.
    const auto isOpen = [](const TabGroupControl* group) { return !group->isCollapsed(); };
    auto kept = std::ranges::find(groups, mOpenedLast);
    if (kept == groups.end() || !isOpen(*kept))
        kept = std::ranges::find_if(groups, isOpen);
    TabGroupControl* keeper = kept == groups.end() ? nullptr : *kept;
    if (need <= room)
        return keeper;

    const auto spared = [&] {
        int total = 0;
        for (const TabGroupControl* group : groups)
            total += measures.spare(*group);
        return total;
    };
    for (auto each = groups.rbegin(); each != groups.rend() && need - spared() > room; ++each) {
        TabGroupControl* group = *each;
        if (group == keeper || !isOpen(group))
            continue;
        need -= measures.length(*group) - group->stripHeight();
        if (!group->fold(true))
            return std::nullopt;
    }
    // A group folded early may fit again beside those folded after it, as it would at the next layout or start.
    if (!openWhatFits())
        return std::nullopt;
    return keeper;
}

bool Palette::makeRoomAlongDock(int start, int gap)
{
    if (!isDocked() || isDockedHorizontal())
        return true;
    const std::vector<TabGroupControl*> groups = shownGroups();
    if (groups.empty())
        return true;
    askAgainForWhatWasCut(groups);

    const int room = orZero(mHeight);
    int need = start - gap;
    for (IFrameworkObject* child : mChildren) {
        if (const Object* object = child->asObject(); object && object->isFlowable())
            need += lengthOf(*object) + gap;
    }
    const Measures measures{
        lengthOf, spareOf, [](const TabGroupControl& group) { return orZero(static_cast<int>(group.actualHeight())); }};
    const auto fitted = foldForRoom(groups, need, room, measures);
    if (!fitted)
        return false;
    TabGroupControl* keeper = *fitted;

    giveUpSpare(groups, keeper, need, room);

    // A panel taller than all that the dock can give is cut short, rather than push the tabs below it off the dock.
    if (need > room && keeper) {
        const Utility::Rect rect = keeper->getObjectRect();
        const int height = std::max(keeper->stripHeight(), rect.height - (need - room));
        keeper->setHeightLimits(std::min(height, orZero(keeper->Height().minimum())), keeper->Height().maximum());
        keeper->moveAndSize(rect.x, rect.y, rect.width, height);
    }
    return true;
}

int Palette::heightShownOnItsScreen() const
{
    return largestShownLength(ScreenAxis::Vertical);
}

bool Palette::makeRoomOnTheScreens()
{
    if (isDocked())
        return true;
    const std::vector<TabGroupControl*> groups = shownGroups();
    if (groups.empty())
        return true;

    const int room = heightShownOnItsScreen();
    const std::vector<Object*> children = visibleChildren();
    int need = gapsAround(children.size()) + getInitialOffsetY();
    for (const Object* child : children)
        need += leastOf(*child);
    const Measures measures{leastOf, [](const TabGroupControl&) { return 0; },
        [](const TabGroupControl& group) { return orZero(group.actualHeight().minimum()); }};
    const auto fitted = foldForRoom(groups, need, room, measures);
    if (!fitted)
        return false;

    // What is left open fits at its least, and gives up what it must of the rest.
    need = gapsAround(children.size()) + getInitialOffsetY();
    for (const Object* child : children)
        need += lengthOf(*child);
    giveUpSpare(groups, *fitted, need, room);
    return true;
}

} // namespace Tavon::Ardenix::Framework
