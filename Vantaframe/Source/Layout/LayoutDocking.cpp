// LayoutManager: docks, and the making and removing of floating palettes.

#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

/// How close to a side something must come to dock there, in the host's units.
constexpr double kDockReach = 20.0;

Utility::Point pointWithin(const DockLayout& dock, const Utility::Point& screenPoint)
{
    // A dock without a window has no frame to measure from, so the point stays as it is. With a
    // frame at (100, 50), the screen point (130, 90) becomes (30, 40).
    if (!dock.getPalette())
        return screenPoint;
    const Utility::Rect frame = dock.getPalette()->getGlobalRect();
    return screenPoint - Utility::Point(frame.x, frame.y);
}

/// Nothing for a node whose object is not built.
std::optional<Utility::Point> middleOf(const LayoutObject& node)
{
    if (!node.getFrameworkObject())
        return std::nullopt;
    const Utility::Rect rect = node.getFrameworkObject()->getObjectRect();
    return Utility::Point(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

/// A dock is off the screen while all that it holds is closed, and an open bar would vanish in it.
void openFor(const BarLayout* bar, DockLayout& dock)
{
    if (bar && bar->isVisible() && dock.getVisibility() != ObjectVisibility::Visible)
        dock.toggleVisibility(true);
}

} // namespace

DockLayout* LayoutManager::findDock(std::size_t screen, DockStyle side) const
{
    const auto found = std::ranges::find_if(mTree.mDocks,
        [&](const DockLayout* dock) { return dock->getDisplayIndex() == screen && dock->getDockPosition() == side; });
    return found == mTree.mDocks.end() ? nullptr : *found;
}

DockLayout* LayoutManager::getDock(std::size_t screen, DockStyle side, bool create)
{
    // An existing dock is returned whatever `create` says; null is possible only when `create` is
    // false.
    if (DockLayout* dock = findDock(screen, side); dock || !create)
        return dock;

    DockLayout* dock = mTree.mDocks.emplace_back(mTree.make<DockLayout>());
    // Screen and side must be set before constructDock(), which reads them back from the
    // attributes that these setters write. Without them it could not choose the orientation or
    // thickness.
    dock->setDisplayIndex(screen);
    dock->setDockPosition(side);
    dock->constructDock();
    onDockedPanelsVisibility(nullptr);
    _AppServices()->recordUsageEvent(L"VertDockCreated");
    return dock;
}

// The groups stand as the dock lays them out, one below the other with its spacing and padding between, and the new
// one last.
bool LayoutManager::canDock(DockLayout* dock, int height, const TabGroupLayout* leaving) const
{
    // No dock, or one without a window yet, sets no limit.
    const Palette* palette = dock ? dock->getPalette() : nullptr;
    if (!palette)
        return true;

    // With a spacing of 2, a padding of 4 and an initial offset of 10, a new group of 200 beside a
    // visible one of 300 needs 200 + 10 + 4 + 300 + 6 = 520, so a dock 519 high refuses it. The
    // total is kept in 64 bits so that a very large height does not overflow it.
    const int gap = palette->getControlSpacingY() + palette->panelPadding();
    std::int64_t needed = std::int64_t{height} + palette->getInitialOffsetY() + palette->panelPadding();
    for (const TabGroupLayout* group : dock->getTabGroups()) {
        // Unbuilt and hidden groups take no room, and the leaving group is about to give its room
        // back.
        if (const IFrameworkObject* control = group->getFrameworkObject();
            control && group->isVisible() && group != leaving)
            needed += control->getObjectRect().height + gap;
    }
    return palette->getObjectRect().height >= needed;
}

DockStyle LayoutManager::DockHitTest(const Utility::Rect& dragged, const Utility::Rect& area) const
{
    const int reach = static_cast<int>(_AppServices()->geometry()->scaleLength(kDockReach));
    const int right = dragged.x + dragged.width;
    const int bottom = dragged.y + dragged.height;
    const int areaRight = area.x + area.width;
    const int areaBottom = area.y + area.height;

    // These tests demand that the rectangles overlap or at least touch. Something dragged wholly
    // past an edge, or level with no part of the area, docks nowhere, however near the line it is.
    const bool reachesLeft = right >= area.x;
    const bool reachesTop = bottom >= area.y;
    const bool reachesRight = dragged.x <= areaRight;
    const bool reachesBottom = dragged.y <= areaBottom;
    const bool sharesRows = reachesTop && reachesBottom;
    const bool sharesColumns = reachesLeft && reachesRight;

    const auto sideIf = [](bool hit, DockStyle side) { return hit ? side : DockStyle::None; };
    // More than one side can be hit. With a reach of 20 and an area of 1000 by 800 at the origin,
    // a 200 by 300 rectangle at (15, 10) gives Left and Top together: its right edge at 215 is
    // short of 980, and its bottom at 310 is short of 780.
    return sideIf(sharesRows && reachesLeft && dragged.x <= area.x + reach, DockStyle::Left)
        | sideIf(sharesColumns && reachesTop && dragged.y <= area.y + reach, DockStyle::Top)
        | sideIf(sharesRows && reachesRight && right >= areaRight - reach, DockStyle::Right)
        | sideIf(sharesColumns && reachesBottom && bottom >= areaBottom - reach, DockStyle::Bottom);
}

void LayoutManager::dock(PanelLayout* panel, std::size_t screen, DockStyle side)
{
    // Opened before getDock(), so that a dock made for this panel already counts as the painter's
    // change.
    const ChangedByThePainter byThePainter;
    getDock(screen, side, true)->addPanel(panel);
    tellHostLayoutChanged();
}

void LayoutManager::dock(BarLayout* bar, std::size_t screen, DockStyle side)
{
    const ChangedByThePainter byThePainter;
    DockLayout* dock = getDock(screen, side, true);
    // Done before the bar is added, so the bar enters a dock that is already on.
    openFor(bar, *dock);
    dock->addBar(bar);
    tellHostLayoutChanged();
}

TabGroupLayout* LayoutManager::dock(TabGroupLayout* group, std::size_t screen, DockStyle side)
{
    const ChangedByThePainter byThePainter;
    // The group that the dock returns is handed on, and callers should go on with that one instead
    // of their argument.
    TabGroupLayout* docked = getDock(screen, side, true)->addTabGroup(group);
    tellHostLayoutChanged();
    return docked;
}

void LayoutManager::dock(BarLayout* bar, const Utility::Point& point, DockLayout* dock)
{
    // The dock must exist here, since it is not created on demand. This overload does not call
    // tellHostLayoutChanged() itself; the guard does so at its end if a dock was noted as resized.
    const ChangedByThePainter byThePainter;
    openFor(bar, *dock);
    const Utility::Point drop = pointWithin(*dock, point);
    // Finds the first bar whose middle lies beyond the drop, along the dock's length. In a
    // horizontal dock with middles at 50 and 150, a drop at 100 goes before the second bar, and
    // one at 160 finds no follower and is appended. Unbuilt bars are passed over.
    const auto follower = std::ranges::find_if(dock->getBars(), [&](const BarLayout* other) {
        const auto middle = middleOf(*other);
        return middle && (dock->isVertical() ? drop.y < middle->y : drop.x < middle->x);
    });
    if (follower == dock->getBars().end())
        dock->addBar(bar);
    else
        dock->insertBarLeft(bar, *follower);
}

TabGroupLayout* LayoutManager::dock(TabGroupLayout* group, const Utility::Point& point, DockLayout* dock)
{
    const ChangedByThePainter byThePainter;
    const Utility::Point drop = pointWithin(*dock, point);
    // Ends as the last group in the list whose middle is above the drop. With middles at 100 and
    // 300, a drop at 200 goes below the first group; a drop at 50 has no group above it and leaves
    // this null.
    TabGroupLayout* above = nullptr;
    for (TabGroupLayout* other : dock->getTabGroups()) {
        if (const auto middle = middleOf(*other); middle && middle->y < drop.y)
            above = other;
    }
    return dock->insertTabGroupBelow(group, above);
}

PaletteLayout* LayoutManager::createEmptyPalette(const Utility::Point& point, LayoutObject* content)
{
    // The point says where the content should lie, so the window's corner is moved back by the
    // content's offset.
    const Utility::Point corner = point - kNewPaletteContentOffset;
    PaletteLayout* palette = mTree.mPalettes.emplace_back(mTree.make<PaletteLayout>());
    palette->setAttributes({{"visible", "true"}, {"x", lengthText(corner.x)}, {"y", lengthText(corner.y)}});
    // The content adds its defaults after the position is set and before the build, which is the
    // last moment at which they can shape the window. The palette is built hidden and still empty;
    // the callers add the content.
    if (content)
        content->setDefaultPaletteAttributes(palette);
    palette->constructPalette(true, false);
    return palette;
}

PaletteLayout* LayoutManager::createNewPalette(const Utility::Point& point, PanelLayout* panel)
{
    // Lives until the function returns, so it covers the build, the adding and the notice to the
    // host.
    const Palette::ChosenByTheProgram chosen;
    PaletteLayout* palette = createEmptyPalette(point, panel);
    palette->addPanel(panel);
    tellHostLayoutChanged();
    return palette;
}

PaletteLayout* LayoutManager::createNewPalette(const Utility::Point& point, LayoutObject* bar)
{
    const Palette::ChosenByTheProgram chosen;
    PaletteLayout* palette = createEmptyPalette(point, bar);
    palette->addBar(dynamic_cast<BarLayout*>(bar));
    tellHostLayoutChanged();
    return palette;
}

void LayoutManager::removePalette(PaletteLayout* palette)
{
    // These lists hold plain pointers, so they must forget the palette before the tree removes it.
    // The menu is updated and the host told only afterwards, when no list names it any more.
    for (auto* list : {&mHiddenObjects, &mHiddenPanels, &mEnhancedPalettes})
        std::erase(*list, palette);
    mTree.remove(palette);
    updateEnhancedGroupsMenu();
    tellHostLayoutChanged();
}

} // namespace Tavon::Ardenix::Framework
