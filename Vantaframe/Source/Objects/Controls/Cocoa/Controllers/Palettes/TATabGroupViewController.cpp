/*
 * Stands between a tab group's view and its model. Questions are answered from the model at the
 * time of the call, with nothing cached, and the user's actions are passed on to it under a
 * ChangedByThePainter guard. Without a model the view sees an empty group, and actions do nothing.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TATabGroupViewController.h"

#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_TabGroupControl.h"

namespace Tavon::Ardenix {

TATabGroupViewController::TATabGroupViewController(Framework::Object* object)
    : ControllerOf(object)
{
}

std::size_t TATabGroupViewController::numberOfTabsInTabGroupView() const
{
    return adapter() ? adapter()->getNumTabs() : 0;
}

Platform::String TATabGroupViewController::titleForTabGroupView(std::size_t index) const
{
    return adapter() ? adapter()->getTabTitle(index) : std::wstring();
}

std::size_t TATabGroupViewController::activeTabIndexForTabGroupView() const
{
    // Without a model the answer is kNoTab and not 0, which would name the first tab.
    return adapter() ? adapter()->getActiveTabIndex() : Framework::TabGroupControl::kNoTab;
}

double TATabGroupViewController::tabHeightForTabGroupView() const
{
    return adapter() ? static_cast<double>(adapter()->getTabHeight()) : 0.0;
}

bool TATabGroupViewController::hasCloseButton() const
{
    return adapter() && adapter()->parentPaletteAllowsCloseButton();
}

bool TATabGroupViewController::supportsDragDrop() const
{
    return adapter() && adapter()->parentPaletteSupportsDragDrop();
}

// The tab that a click opens, and the one that takes the place of a tab closed or folded, may widen the group's dock.
void TATabGroupViewController::tabGroupViewDidSelectIndex(std::size_t index)
{
    // The guard is a named local declared ahead of the call, so it lasts until the method returns
    // and covers the whole change. An unnamed temporary would be gone before the model is called.
    const Framework::ChangedByThePainter byThePainter;
    if (auto* group = adapter())
        group->selectTabIndex(index, true);
}

void TATabGroupViewController::tabGroupViewDidCloseTabAtIndex(std::size_t index)
{
    const Framework::ChangedByThePainter byThePainter;
    if (auto* group = adapter())
        group->closeTabIndex(index);
}

void TATabGroupViewController::tabGroupViewDidChangeCollapseState()
{
    const Framework::ChangedByThePainter byThePainter;
    if (auto* group = adapter())
        group->changeCollapsedState();
}

} // namespace Tavon::Ardenix
