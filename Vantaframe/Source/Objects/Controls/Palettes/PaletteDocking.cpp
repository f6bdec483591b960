// Palette: which docks it may join, and moving its children into one.

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include "Vantaframe/Public/IDockableObject.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <optional>
#include <typeinfo>

namespace Tavon::Ardenix::Framework {

namespace {

/// In a corner, the earlier side wins.
constexpr DockStyle kSides[] = {DockStyle::Left, DockStyle::Top, DockStyle::Right, DockStyle::Bottom};

/// The nodes of the children that accept the side. Nothing when no child can dock anywhere.
std::optional<std::vector<LayoutObject*>> nodesBoundFor(DockStyle side, const std::list<IFrameworkObject*>& children)
{
    std::optional<std::vector<LayoutObject*>> nodes;
    for (const IFrameworkObject* child : children) {
        const auto* dockable = dynamic_cast<const IDockableObject*>(child);
        if (!dockable)
            continue;
        if (!nodes)
            nodes.emplace();
        if (dockable->isValidDockPosition(side) && dockable->getLayoutObject())
            nodes->push_back(dockable->getLayoutObject());
    }
    return nodes;
}

/// Not a member, because the palette is deleted as its last child leaves.
void moveIntoDock(const std::vector<LayoutObject*>& nodes, Utility::Point point, std::size_t screen, DockStyle side)
{
    const ChangedByThePainter byThePainter;
    LayoutManager& manager = *LayoutManager::instance();
    DockLayout* const existing = manager.findDock(screen, side);
    TabGroupLayout* previous = nullptr;
    for (LayoutObject* node : nodes) {
        if (auto* bar = dynamic_cast<BarLayout*>(node)) {
            existing ? manager.dock(bar, point, existing) : manager.dock(bar, screen, side);
        } else if (auto* group = dynamic_cast<TabGroupLayout*>(node)) {
            // What the palette folded for its own want of room goes in open, and the dock folds what it must.
            if (TabGroupControl* control = group->getTabGroupControl(); control && !control->fold(false))
                return;
            if (!previous)
                previous = existing ? manager.dock(group, point, existing) : manager.dock(group, screen, side);
            else if (auto* placed = previous->getPaletteLayout()->insertTabGroupBelow(group, previous))
                previous = placed;
        }
    }
    if (DockLayout* dock = manager.findDock(screen, side))
        dock->completeBatchDock();
}

} // namespace

bool Palette::isLogiciallyDockableAtPosition(DockStyle side)
{
    if (isEnhanced() || blockDocking())
        return false;

    const bool isHorizontal = mWindowStyle.has(WindowStyle::Horizontal);
    const DockLayout* node = LayoutManager::instance()->findDock(0, side);
    if (!node)
        return hasFlag(side, isHorizontal ? DockStyle::Top | DockStyle::Bottom : DockStyle::Left | DockStyle::Right);

    const Palette* dock = node->getPalette();
    if (!dock || dock->mWindowStyle.has(WindowStyle::Horizontal) != isHorizontal)
        return false;
    if (dock->mChildren.empty() || mChildren.empty())
        return dock->mChildren.empty();
    const IFrameworkObject& ours = *mChildren.front();
    const IFrameworkObject& theirs = *dock->mChildren.front();
    return typeid(ours) == typeid(theirs);
}

bool Palette::dockZonesForGeometry(
    const Utility::Rect& frame, const Utility::Rect& target, DockStyle& accepted, DockStyle& rejected)
{
    const DockStyle touched = LayoutManager::instance()->DockHitTest(frame, target);
    if (touched == DockStyle::None)
        return false;

    accepted = rejected = DockStyle::None;
    for (const DockStyle side : kSides) {
        if (hasFlag(touched, side)) {
            DockStyle& sides = isLogiciallyDockableAtPosition(side) ? accepted : rejected;
            sides = sides | side;
        }
    }
    return true;
}

bool Palette::tryDock(const Utility::Rect& frame, std::size_t screen, const Utility::Rect& target)
{
    DockStyle accepted = DockStyle::None;
    DockStyle rejected = DockStyle::None;
    dockZonesForGeometry(frame, target, accepted, rejected);
    if (accepted == DockStyle::None)
        return rejected == DockStyle::None;

    const DockStyle side = *std::ranges::find_if(kSides, [=](DockStyle each) { return hasFlag(accepted, each); });
    const LayoutManager& manager = *LayoutManager::instance();
    if (manager.canDock(manager.findDock(screen, side), orZero(mHeight)))
        moveChildrenIntoDock({frame.x, frame.y}, screen, side);
    return true;
}

bool Palette::canDockInto(DockLayout& dock)
{
    const LayoutManager& manager = *LayoutManager::instance();
    const DockStyle side = dock.getDockPosition();
    // Along the top or the bottom, what joins a dock stands beside what it holds, and needs no more of its height.
    const bool hasRoom = !dock.isVertical() || manager.canDock(&dock, orZero(mHeight));
    return manager.findDock(dock.getDisplayIndex(), side) == &dock && isLogiciallyDockableAtPosition(side) && hasRoom;
}

void Palette::dockInto(DockLayout& dock, const Utility::Point& point)
{
    if (canDockInto(dock))
        moveChildrenIntoDock(point, dock.getDisplayIndex(), dock.getDockPosition());
}

void Palette::moveChildrenIntoDock(const Utility::Point& point, std::size_t screen, DockStyle side)
{
    if (const auto nodes = nodesBoundFor(side, mChildren)) {
        const auto alive = livenessToken();
        hide();
        // A responder that deleted the palette may have switched the layout, nodes and all.
        if (alive)
            moveIntoDock(*nodes, point, screen, side);
    }
}

} // namespace Tavon::Ardenix::Framework
