// TAPaletteView: making a new tab group of the panels that are dropped on it.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"

#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPanelDragManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/DraggedPanels.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>

namespace Tavon::Ardenix {

using Platform::DraggingInfo;
using Platform::DragOperation;
using Platform::Point;
using Platform::View;

namespace {

/// Such a panel has nowhere to go beside its group, which would vanish as it leaves.
bool isOnlyPanelOf(const Framework::TabGroupControl& group, const Framework::Panel& panel)
{
    // A panel of some other group, or a group that has no layout node, does not count, so such a
    // drop goes ahead.
    const Framework::TabGroupLayout* node = group.getTabGroupLayout();
    return panel.parentTabGroup() == &group && node && node->getPanels().size() == 1;
}

} // namespace

// Rebuilds the whole registration and keeps the other types as they were. The panel type is erased
// first whatever the argument, so a second call with true does not list it twice.
void TAPaletteView::setAcceptsDroppedPanels(bool accepts)
{
    mAcceptsDroppedPanels = accepts;
    // Copied before unregisterDraggedTypes() below, since the list is what gets registered again.
    std::vector<std::string> types(registeredDraggedTypes().begin(), registeredDraggedTypes().end());
    std::erase(types, TAPanelDragType);
    if (accepts)
        types.emplace_back(TAPanelDragType);
    unregisterDraggedTypes();
    registerForDraggedTypes(types);
}

// Finds the neighbour in three steps: the lower half of the lowest child and everything beneath it
// belong to that child, the upper half of the highest and everything above it to that one, and
// only points in between are tested against frames. With a single child shown the first two steps
// cover every point, so the result is null only when nothing is shown or the point misses every
// child in between.
View* TAPaletteView::subviewAtPoint(Point point) const
{
    // A closed group keeps the frame that it last had.
    Subviews shown = mClientView->subviews();
    std::erase_if(shown, [](const auto& view) { return view->isHidden(); });
    if (shown.empty())
        return nullptr;

    const auto [lowest, highest] =
        std::ranges::minmax(shown, [](const auto& a, const auto& b) { return std::is_lt(yOrderCompare(*a, b.get())); });
    if (point.y <= lowest->frame().midY())
        return lowest.get();
    if (point.y >= highest->frame().midY())
        return highest.get();

    // Each frame is grown by one unit above and below, so that a point in the narrow gap between
    // two groups still finds a neighbour.
    const auto isHit = [point](const auto& view) { return view->frame().inset(0, -1).contains(point); };
    // Searched from the back of the list, so where two grown frames overlap the later child wins.
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), isHit);
    return hit == shown.rend() ? nullptr : hit->get();
}

// Answers Move without looking at what is dragged. draggingUpdated() makes the real decision and
// hides the line again if the panels do not fit.
DragOperation TAPaletteView::draggingEntered(const DraggingInfo&)
{
    mClientView->setDrawDropIndicator(true);
    return DragOperation::Move;
}

std::optional<DragOperation> TAPaletteView::draggingUpdated(const DraggingInfo& info)
{
    // The location is in the window's coordinates, which the null view stands for.
    const Point point = mClientView->convertPointFromView(info.location, nullptr);
    const View* neighbour = subviewAtPoint(point);
    const Platform::Rect frame = neighbour ? neighbour->frame() : Platform::Rect();
    // With a neighbour from y 100 to 200, a pointer at 120 puts the line at 99, just below it, and
    // one at 150 or more puts it at 200. performDragOperation() splits at the same middle, so the
    // line shows the side on which the panels land.
    mClientView->setDropIndicatorLocation(point.y < frame.midY() ? frame.minY() - 1 : frame.maxY());

    const bool takes = info.pasteboard.hasType(TAPanelDragType) && hasRoomForDraggedPanels();
    mClientView->setDrawDropIndicator(takes);
    return takes ? DragOperation::Move : DragOperation::None;
}

// Runs after a finished drop too, through concludeDragOperation(), so the line goes away either
// way.
void TAPaletteView::draggingExited(const DraggingInfo&)
{
    mClientView->setDrawDropIndicator(false);
}

// Works the target out afresh from the drop point instead of keeping what draggingUpdated() found.
// False means that nothing was moved here: no dragged panel, a neighbour that is not a tab group,
// no palette, or no room.
bool TAPaletteView::performDragOperation(const DraggingInfo& info)
{
    const Point point = mClientView->convertPointFromView(info.location, nullptr);
    const auto* neighbour = dynamic_cast<TATabGroupView*>(subviewAtPoint(point));
    Framework::TabGroupControl* group = neighbour ? neighbour->tabGroup() : nullptr;
    const auto* source = dynamic_cast<const TATabGroupView*>(TAPanelDragManager::sharedManager().draggingClient());
    const Framework::DraggedPanels panels(
        TAPanelDragManager::sharedManager().draggingObjects(), source ? source->shownAfterTheDrag() : nullptr);
    if (!info.pasteboard.hasType(TAPanelDragType) || !panels.first() || !group)
        return false;

    // Refused, the panels make a palette of their own where they are dropped.
    Framework::Palette* palette = frameworkPaletteObject();
    if (!palette || !hasRoomForDraggedPanels())
        return false;
    // The client view's y grows upwards, so a smaller y is below. A drop exactly on the middle
    // goes above.
    const bool isBelow = point.y < neighbour->frame().midY();
    // Only the first panel is inserted beside the group here. If it is the only panel of that very
    // group nothing is inserted, yet the drop still counts as taken.
    panels.moveTogether([&](Framework::Panel& first) {
        if (!isOnlyPanelOf(*group, first))
            isBelow ? palette->insertPanelBelow(&first, group) : palette->insertPanelAbove(&first, group);
    });
    return true;
}

// Takes the window's coordinates and sets the line's direction before its place. Without a
// location the line is hidden and its old place is left alone.
void TAPaletteView::showDockingLineAt(std::optional<Point> locationInWindow, bool alongTheTop)
{
    mClientView->setDropIndicatorVertical(alongTheTop);
    mClientView->setDrawDropIndicator(locationInWindow.has_value());
    if (!locationInWindow)
        return;

    // As the dock places what joins it: groups top down, bars from the left.
    const Point point = mClientView->convertPointFromView(*locationInWindow, nullptr);
    // Stays empty while no shown child comes before the point, which is how the end of the loop
    // tells that case apart.
    std::optional<double> line;
    for (const auto& view : mClientView->subviews()) {
        if (view->isHidden())
            continue;
        const Platform::Rect frame = view->frame();
        // Along the top, bars at x 0 to 100 and 100 to 200 with the point at 160 have both middles
        // passed, so the line goes to 200. Down a side, groups at y 300 to 400 and 200 to 300 with
        // the point at 240 give 299 and then 199, just below the second.
        if (alongTheTop && frame.midX() < point.x)
            line = std::max(line.value_or(frame.maxX()), frame.maxX());
        else if (!alongTheTop && frame.midY() > point.y)
            line = std::min(line.value_or(frame.minY()), frame.minY() - 1);
    }
    const Platform::Rect bounds = mClientView->bounds();
    // Ahead of every child the line goes to the start of the dock, the left or the top edge, one
    // unit inside the bounds.
    mClientView->setDropIndicatorLocation(line.value_or(alongTheTop ? bounds.minX() + 1 : bounds.maxY() - 1));
}

bool TAPaletteView::hasRoomForDraggedPanels() const
{
    const std::vector<Framework::Object*> dragged = TAPanelDragManager::sharedManager().draggingObjects();
    const Framework::DraggedPanels panels(dragged);
    Framework::Cocoa::Palette* palette = frameworkPaletteObject();
    if (!panels.first() || !palette)
        return false;
    // Used for the floating palette only; the docked case below works out its own need.
    const int height = std::max(Framework::orZero(panels.first()->Height()), panels.minimumHeight());
    const Framework::TabGroupControl* home = panels.first()->parentTabGroup();
    if (palette->isDocked()) {
        // A group that the drag empties leaves the dock, and its room is the new group's, as on a tab strip; one that
        // keeps other tabs gives up what it then no longer needs.
        const bool empties = home && home->getNumTabs() <= dragged.size();
        // Only a group of this same dock gives height back. With 200 needed for the new group and
        // 60 given up by the old one, the dock has to find 140.
        const bool staysInTheDock = home && !empties && home->getParentPtr() == palette;
        auto* node = dynamic_cast<Framework::DockLayout*>(palette->getLayoutObject());
        const auto* source = dynamic_cast<const TATabGroupView*>(TAPanelDragManager::sharedManager().draggingClient());
        const Framework::Panel* shownNext = source ? source->shownAfterTheDrag() : nullptr;
        const int needed =
            panels.heightInANewGroup(shownNext) - (staysInTheDock ? panels.heightGivenUpByTheirGroup(shownNext) : 0);
        return Framework::LayoutManager::instance()->canDock(
            node, needed, empties ? home->getTabGroupLayout() : nullptr);
    }

    // A panel that moves within the palette takes no more room than it had.
    if (home && home->getParentPtr() == palette)
        return true;
    const Platform::Window* window = this->window();
    const auto screen = window ? window->screen() : std::nullopt;
    // The window grows downwards from its lower edge. With that edge at 300 and the visible frame
    // starting at 80, a height of 220 still fits and 221 does not. Without a window or a screen
    // there is no limit to check.
    return !screen || window->frame().minY() - height >= screen->visibleFrame.minY();
}

} // namespace Tavon::Ardenix
