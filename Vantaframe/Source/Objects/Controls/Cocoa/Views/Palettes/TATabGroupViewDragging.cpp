// TATabGroupView: dragging its tabs out, and taking those that are dropped on its strip.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/FieldEditor.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPanelDragManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/DraggedPanels.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix {

using Framework::DraggedPanels;
using Framework::LayoutManager;
using Framework::orZero;
using Platform::CompositingOperation;
using Platform::DraggingInfo;
using Platform::DragOperation;
using Platform::Image;
using Platform::Point;

namespace {

constexpr double kDragImageOpacity = 0.3;

/// Whether the floating palette runs past an edge of the screen that holds the most of it, by more than a point.
bool runsPastItsScreen(const Framework::Palette& palette)
{
    const auto* shown = dynamic_cast<const Framework::Cocoa::ICocoaObject*>(&palette);
    const Platform::Window* window = shown ? shown->window() : nullptr;
    const auto screen = window ? Platform::Screen::screenOfRect(window->frame()) : std::nullopt;
    return screen && !palette.isDocked() && !screen->visibleFrame.inset(-1, -1).contains(window->frame());
}

} // namespace

Framework::TabGroupControl* TATabGroupView::tabGroup() const
{
    const auto controller = std::dynamic_pointer_cast<TATabGroupViewController>(delegate());
    return controller ? controller->adapter() : nullptr;
}

TabDragState TATabGroupView::dragState() const
{
    const auto controller = delegate();
    return controller ? controller->currentDragState() : TabDragState::None;
}

bool TATabGroupView::supportsDragDrop() const
{
    const auto controller = delegate();
    return controller && controller->supportsDragDrop();
}

// As the source.

void TATabGroupView::beginDrag(const Platform::Event& event)
{
    const auto controller = delegate();
    if (!controller)
        return;
    controller->setCurrentDragState(mIsMouseDownOnTab ? TabDragState::ActiveTab : TabDragState::WholeGroup);
    const Framework::TabGroupControl* group = tabGroup();
    Framework::Panel* dragged = group && mIsMouseDownOnTab ? group->activeTab() : nullptr;
    mDraggedTab = {dragged, dragged ? dragged->livenessToken() : Platform::Liveness::Token()};
    // The picture holds the pressed point of the tab under the pointer, wherever the press has moved the group since.
    const Point pressed(mPressBelowTheTop.x, bounds().maxY() - mPressBelowTheTop.y);
    mDraggedHeight = bounds().height();
    startSession(*this, dragImage(), convertPointToView(pressed, nullptr), event, TAPanelDragType);
}

Image TATabGroupView::dragImage()
{
    const double scale = window() ? window()->backingScaleFactor() : 1;
    const auto drawTabs = [this] {
        if (dragState() == TabDragState::WholeGroup)
            drawInactiveTabs();
        drawActiveTabAndBody();
    };
    const Image tabs = Image::draw(bounds().size, drawTabs, scale);
    const Image content = mContentView->snapshot();
    const auto drawFaded = [&] {
        tabs.drawInRect(bounds(), {}, CompositingOperation::Copy, kDragImageOpacity);
        content.drawInRect(mContentView->frame(), {}, CompositingOperation::SourceOver, kDragImageOpacity);
    };
    return Image::draw(bounds().size, drawFaded, scale);
}

void TATabGroupView::draggingSessionWillBegin(Point point)
{
    mIsDragSource = true;
    if (mIsMouseDownOnTab)
        foldAgainAsBeforeThePress();
    PanelDragSource::draggingSessionWillBegin(point);
    noteTheKeyboardOfTheDraggedPanels();
    if (window())
        window()->makeFirstResponder(nullptr);
}

void TATabGroupView::draggingSessionEnded(Point point, DragOperation operation)
{
    PanelDragSource::draggingSessionEnded(point, operation);
    selectAgainWhatWasSelectedBeforeThePress();
    // Selected again, the tab that was active before the press opens its group again too.
    if (mIsMouseDownOnTab)
        foldAgainAsBeforeThePress();
    giveTheKeyboardBack();
    if (const auto controller = delegate())
        controller->setCurrentDragState(TabDragState::None);
    mIsDragSource = false;
    mIsMouseDownInDragArea = false;
    mIsMouseDownOnTab = false;
    mDragDelta = {};
    mActiveBeforePress = {};
    mDraggedTab = {};
    mFoldsBeforePress = {};
}

void TATabGroupView::noteTheKeyboardOfTheDraggedPanels()
{
    mKeyboardBeforeDrag.reset();
    mSelectionBeforeDrag.reset();
    Platform::Window* window = this->window();
    auto* view = window && window->isKeyWindow() ? dynamic_cast<Platform::View*>(window->firstResponder()) : nullptr;
    if (!view)
        return;
    for (const Framework::Object* object : draggingObjects()) {
        const auto* panel = dynamic_cast<const Framework::Cocoa::ICocoaObject*>(object);
        const Platform::View* content = panel ? panel->containerView() : nullptr;
        if (content && view->isDescendantOf(content))
            mKeyboardBeforeDrag = view->weak_from_this();
    }
    const auto* field = dynamic_cast<const Platform::TextField*>(view);
    if (!mKeyboardBeforeDrag.expired() && field && field->currentEditor())
        mSelectionBeforeDrag = field->currentEditor()->selectedRange();
}

void TATabGroupView::giveTheKeyboardBack()
{
    const auto responder = std::exchange(mKeyboardBeforeDrag, {}).lock();
    auto* view = dynamic_cast<Platform::View*>(responder.get());
    Platform::Window* window = view ? view->window() : nullptr;
    if (!window || !window->isVisible() || view->isHiddenOrHasHiddenAncestor())
        return;
    window->makeKeyWindow();
    if (!window->isKeyWindow() || !window->makeFirstResponder(view))
        return;
    // The edit goes on where it was, rather than with all its text selected.
    const auto* field = dynamic_cast<const Platform::TextField*>(view);
    if (const auto selection = std::exchange(mSelectionBeforeDrag, {}); field && field->currentEditor() && selection)
        field->currentEditor()->setSelectedRange(*selection);
}

void TATabGroupView::selectAgainWhatWasSelectedBeforeThePress()
{
    Framework::TabGroupControl* group = tabGroup();
    const Framework::Panel* dragged = mDraggedTab.get();
    Framework::Panel* before = mActiveBeforePress.get();
    if (group && dragged && dragged->parentTabGroup() != group && before && before->parentTabGroup() == group)
        group->selectTab(before, false);
}

void TATabGroupView::noteTheFoldsBeforeThePress()
{
    const Framework::TabGroupControl* pressed = tabGroup();
    auto* palette = pressed ? dynamic_cast<Framework::Palette*>(pressed->getParentPtr()) : nullptr;
    mFoldsBeforePress = {};
    if (!palette)
        return;
    mFoldsBeforePress = {palette, palette->livenessToken(), {}, palette->openedLast()};
    for (Framework::IFrameworkObject* child : palette->getChildren()) {
        if (auto* group = dynamic_cast<Framework::TabGroupControl*>(child))
            mFoldsBeforePress.groups.push_back(
                {group, group->livenessToken(), group->isCollapsed(), group->isFolded()});
    }
}

void TATabGroupView::foldAgainAsBeforeThePress()
{
    const FoldsBeforePress& before = mFoldsBeforePress;
    Framework::Palette* palette = before.alive ? before.palette : nullptr;
    if (!palette)
        return;
    bool changed = false;
    for (const Fold& fold : before.groups) {
        Framework::TabGroupControl* group = fold.alive ? fold.group : nullptr;
        if (!group || group->getParentPtr() != palette || group->isCollapsed() == fold.collapsed)
            continue;
        changed = true;
        // Folding or opening a group ends an edit in its panel, which the host may answer by switching layouts.
        const auto alive = palette->livenessToken();
        if (fold.folded || group->isFolded()) {
            if (!group->fold(fold.collapsed))
                return;
        } else {
            group->setCollapsed(fold.collapsed);
        }
        if (!alive)
            return;
    }
    const auto& children = palette->getChildren();
    if (std::ranges::find(children, before.openedLast) != children.end())
        palette->setOpenedLast(before.openedLast);
    if (changed)
        palette->layoutChanged(Framework::Palette::LayoutChangeType::Refresh, nullptr);
}

std::vector<Framework::Object*> TATabGroupView::draggingObjects() const
{
    const Framework::TabGroupControl* group = tabGroup();
    if (group && dragState() == TabDragState::WholeGroup)
        return {group->getTabs().begin(), group->getTabs().end()};
    // The pressed tab, also once its group shows again the one that was in front before the press.
    if (Framework::Panel* dragged = mDraggedTab.get(); group && dragState() == TabDragState::ActiveTab && dragged)
        return {dragged};
    if (group && dragState() == TabDragState::ActiveTab && group->activeTab())
        return {group->activeTab()};
    return {};
}

IObjectController* TATabGroupView::objectController()
{
    return dynamic_cast<IObjectController*>(delegate().get());
}

Framework::IDockableObject* TATabGroupView::dockableObject() const
{
    return tabGroup();
}

int TATabGroupView::heightToDock() const
{
    return DraggedPanels(draggingObjects()).heightInANewGroup(shownAfterTheDrag());
}

void TATabGroupView::dockObjectsOnScreen(const Platform::Screen& screen, ScreenEdge edge)
{
    moveDraggedPanels([&](Framework::Panel& first) {
        const auto screenIndex = static_cast<std::size_t>(screen.index());
        LayoutManager::instance()->dock(first.getPanelLayout(), screenIndex, dockStyleOf(edge));
    });
}

void TATabGroupView::dockObjectsAtPoint(Point point)
{
    // The new group stands where the picture of the dragged one was let go, so that the tab lands under the pointer,
    // also when a dock had squeezed the group to less than the panel's height.
    const int height = static_cast<int>(mDraggedHeight);
    // A tab dragged alone is the first of its new group: the group stands as far right of the picture as the tab stood
    // from the first tab of its strip, so that the tab stays under the pointer.
    const auto& tabs = strip().tabs();
    if (dragState() == TabDragState::ActiveTab && activeTabIndex() < tabs.size())
        point.x += tabs[activeTabIndex()].rect.minX() - tabs.front().rect.minX();
    const bool refused = isOverAnotherWindow(Platform::Application::shared().mouseLocation());
    Framework::TabGroupControl* home = moveDraggedPanels([&](Framework::Panel& first) {
        LayoutManager::instance()->createNewPalette(cornerAbove(point, height), first.getPanelLayout());
    });
    if (auto* palette = home ? dynamic_cast<Framework::Palette*>(home->getParentPtr()) : nullptr)
        keepOnScreen(*palette, refused);
}

Framework::TabGroupControl* TATabGroupView::moveDraggedPanels(
    const std::function<void(Framework::Panel&)>& placeFirst) const
{
    const bool isWholeGroup = dragState() == TabDragState::WholeGroup;
    const std::size_t activeIndex = activeTabIndex();
    Framework::TabGroupControl* home = DraggedPanels(draggingObjects(), shownAfterTheDrag()).moveTogether(placeFirst);
    if (home && isWholeGroup)
        home->selectTabIndex(activeIndex, false);
    return home;
}

// As the destination.

bool TATabGroupView::takesDragsAt(Point locationInWindow) const
{
    return mouseInRect(convertPointFromView(locationInWindow, nullptr), strip().headerArea());
}

std::size_t TATabGroupView::gapNearest(Point point) const
{
    const auto& tabs = strip().tabs();
    const auto tab = std::ranges::find_if(tabs, [&](const auto& each) { return mouseInRect(point, each.rect); });
    const auto index = static_cast<std::size_t>(tab - tabs.begin());
    return tab != tabs.end() && point.x >= tab->rect.midX() ? index + 1 : index;
}

std::optional<std::size_t> TATabGroupView::insertionIndexFor(const DraggingInfo& info) const
{
    const auto* source = dynamic_cast<const TATabGroupView*>(info.source.get());
    const Framework::TabGroupControl* from = source ? source->tabGroup() : nullptr;
    const Framework::TabGroupControl* to = tabGroup();
    if (!supportsDragDrop() || !from || !to || source->dragState() == TabDragState::None)
        return std::nullopt;

    const bool isWholeGroup = source->dragState() == TabDragState::WholeGroup;
    const std::size_t gap = gapNearest(convertPointFromView(info.location, nullptr));
    if (from == to) {
        const bool staysPut = isWholeGroup || gap == activeTabIndex() || gap == activeTabIndex() + 1;
        return staysPut ? std::nullopt : std::optional(gap);
    }

    const DraggedPanels dragged(source->draggingObjects());
    const int minimum = isWholeGroup ? dragged.minimumHeight() : orZero(from->Height().minimum());
    const int growth = std::max(minimum - orZero(to->Height()), 0);
    // A group that the drag empties leaves the dock, and its room is the destination's; one of the same dock that
    // keeps other tabs gives up what it no longer needs once the pressed tab has gone.
    const bool empties = isWholeGroup || from->getNumTabs() == 1;
    const bool sameDock = to->getDockLayout() && from->getDockLayout() == to->getDockLayout();
    const int givenUp = sameDock && !empties ? dragged.heightGivenUpByTheirGroup(source->shownAfterTheDrag()) : 0;
    return LayoutManager::instance()->canDock(
               to->getDockLayout(), growth - givenUp, empties ? from->getTabGroupLayout() : nullptr)
        ? std::optional(gap)
        : std::nullopt;
}

std::optional<DragOperation> TATabGroupView::draggingUpdated(const DraggingInfo& info)
{
    setInsertionPoint(insertionIndexFor(info));
    return mInsertionPoint || !supportsDragDrop() ? DragOperation::Move : DragOperation::None;
}

bool TATabGroupView::performDragOperation(const DraggingInfo& info)
{
    const auto gap = insertionIndexFor(info);
    if (!gap)
        return false;

    Framework::TabGroupControl& group = *tabGroup();
    const auto& source = static_cast<const TATabGroupView&>(*info.source);
    // Dropped on a docked group's tabs, a panel may widen the dock.
    const Framework::ChangedByThePainter byThePainter;
    if (info.source.get() == this) {
        group.moveTab(group.getActiveTabIndex(), *gap);
        return true;
    }
    auto* palette = dynamic_cast<Framework::Palette*>(group.getParentPtr());
    const auto alive = palette ? palette->livenessToken() : Platform::Liveness::Token();
    const bool ranPast = palette && runsPastItsScreen(*palette);
    DraggedPanels(source.draggingObjects(), source.shownAfterTheDrag()).insertInto(group, *gap);
    // The palette grows by the tab, and keeps its top edge: one that then runs past the bottom of its screen comes up
    // onto it, as one let go there does.
    if (alive && !ranPast && runsPastItsScreen(*palette))
        keepOnScreen(*palette);
    return true;
}

} // namespace Tavon::Ardenix
