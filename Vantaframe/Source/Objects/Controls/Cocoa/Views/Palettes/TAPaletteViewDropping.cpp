// TAPaletteView: making a new tab group of the panels that are dropped on it.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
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
    const Framework::TabGroupLayout* node = group.getTabGroupLayout();
    return panel.parentTabGroup() == &group && node && node->getPanels().size() == 1;
}

} // namespace

void TAPaletteView::setAcceptsDroppedPanels(bool accepts)
{
    mAcceptsDroppedPanels = accepts;
    std::vector<std::string> types(registeredDraggedTypes().begin(), registeredDraggedTypes().end());
    std::erase(types, TAPanelDragType);
    if (accepts)
        types.emplace_back(TAPanelDragType);
    unregisterDraggedTypes();
    registerForDraggedTypes(types);
}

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

    const auto isHit = [point](const auto& view) { return view->frame().inset(0, -1).contains(point); };
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), isHit);
    return hit == shown.rend() ? nullptr : hit->get();
}

DragOperation TAPaletteView::draggingEntered(const DraggingInfo&)
{
    mClientView->setDrawDropIndicator(true);
    return DragOperation::Move;
}

std::optional<DragOperation> TAPaletteView::draggingUpdated(const DraggingInfo& info)
{
    const Point point = mClientView->convertPointFromView(info.location, nullptr);
    const View* neighbour = subviewAtPoint(point);
    const Platform::Rect frame = neighbour ? neighbour->frame() : Platform::Rect();
    mClientView->setDropIndicatorLocation(point.y < frame.midY() ? frame.minY() - 1 : frame.maxY());

    const bool isPanel = info.pasteboard.hasType(TAPanelDragType);
    mClientView->setDrawDropIndicator(isPanel);
    return isPanel ? DragOperation::Move : DragOperation::None;
}

void TAPaletteView::draggingExited(const DraggingInfo&)
{
    mClientView->setDrawDropIndicator(false);
}

bool TAPaletteView::performDragOperation(const DraggingInfo& info)
{
    const Point point = mClientView->convertPointFromView(info.location, nullptr);
    const auto* neighbour = dynamic_cast<TATabGroupView*>(subviewAtPoint(point));
    Framework::TabGroupControl* group = neighbour ? neighbour->tabGroup() : nullptr;
    const Framework::DraggedPanels panels(TAPanelDragManager::sharedManager().draggingObjects());
    if (!info.pasteboard.hasType(TAPanelDragType) || !panels.first() || !group)
        return false;

    Framework::Palette* palette = frameworkPaletteObject();
    const int height = std::max(Framework::orZero(panels.first()->Height()), panels.minimumHeight());
    const bool fits = Framework::LayoutManager::instance()->canDock(group->getDockLayout(), height);
    const bool isBelow = point.y < neighbour->frame().midY();
    panels.moveTogether([&](Framework::Panel& first) {
        if (palette && fits && !isOnlyPanelOf(*group, first))
            isBelow ? palette->insertPanelBelow(&first, group) : palette->insertPanelAbove(&first, group);
    });
    return true;
}

} // namespace Tavon::Ardenix
