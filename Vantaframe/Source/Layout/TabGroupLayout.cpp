/*
 * Keeps the records of a tab group and carries them over to its control. Opening a tab writes the
 * records first and builds afterwards, because building reads them to decide which panels get a
 * tab and which is selected. Building runs from the palette to the control to the panels, and may
 * come back to this node on the way. Closing the last tab hides the group, while taking out the
 * last panel makes the group leave its palette, which may delete the palette.
 */
#include "Vantaframe/Source/Layout/TabGroupLayout.h"

#include "DataBinding/Client/BindingText.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

// Flag and report belong together: setActive() alone tells the layout manager nothing.
void activate(PanelLayout& panel, bool active)
{
    panel.setActive(active);
    LayoutManager::instance()->PanelChanged(&panel);
}

} // namespace

TabGroupLayout::TabGroupLayout() = default;

TabGroupLayout::~TabGroupLayout()
{
    // Unlinked first, since the control reports to its node and this one is going away.
    if (mpTabGroupControl)
        mpTabGroupControl->setTabGroupLayout(nullptr);
    deleteIfDetached(mpTabGroupControl);
}

IFrameworkObject* TabGroupLayout::getFrameworkObject() const
{
    return mpTabGroupControl;
}

void TabGroupLayout::setDefaultPaletteAttributes(PaletteLayout* palette)
{
    setPanelPaletteAttributes(palette->getAttributes());
}

void TabGroupLayout::constructTabGroup(PaletteLayout* palette)
{
    if (!palette)
        return;
    // Set before the palette is built, which may build this very group in a nested call; the check
    // after it then finds the control and stops.
    mpPalette = palette;
    // This builds every shown group, so perhaps this one.
    if (!palette->getPalette())
        palette->constructPalette(false, false);
    if (mpTabGroupControl || !palette->getPalette())
        return;

    // What the palette had folded for room when the layout was saved it folds again at once, so that the group opened
    // last keeps its panel; the palette opens the group as soon as it has the room.
    const bool folded = valueOf(mAttributes, kFoldedAttribute) == "true";
    // Both marks are taken out before the attributes are copied for the control, so they act once
    // and do not reach it.
    mAttributes.erase(kFoldedAttribute);
    const bool openedLast = valueOf(mAttributes, kOpenedLastAttribute) == "true";
    mAttributes.erase(kOpenedLastAttribute);
    // A copy, so that the defaults filled in below do not become attributes of the node.
    AttributeMap attributes = mAttributes;
    if (attributes["flow"].empty())
        attributes["flow"] = "equal-vertical";
    // A bound visibility stays bound. A plain value gives way to the node's own state, whatever
    // the attribute said.
    if (!DataBinding::hasDataSourceTag(attributes["visible"]))
        attributes["visible"] = booleanText(isVisible());
    mpTabGroupControl = dynamic_cast<TabGroupControl*>(
        ItemFactory::instance()->construct("tab-group", palette->getFrameworkObject(), attributes));
    if (!mpTabGroupControl)
        return;
    palette->placeControlOf(this);

    const PanelLayout* selected = constructPanels();
    // Linked after the tabs are added but before one is selected, so that the selection can be
    // reported to this node.
    mpTabGroupControl->setTabGroupLayout(this);
    if (openedLast)
        palette->getPalette()->setOpenedLast(mpTabGroupControl);
    if (!selected)
        return;

    // Selecting has the new control show itself and report that it is not collapsed.
    const bool collapsed = mCollapsed;
    mpTabGroupControl->selectTab(selected->getPanel(), false);
    // Puts back what the report of the selection overwrote: a group that was collapsed before is
    // collapsed again.
    if (selected->getPanel()->isVisible())
        mpTabGroupControl->setCollapsed(collapsed);
    if (folded && !collapsed && !mpTabGroupControl->fold(true))
        return;
    // Selecting has shown the control, so a group that is not visible must be hidden again.
    if (!isVisible())
        mpTabGroupControl->hide();
}

// The first panel with a tab is selected unless a later one is marked active, and the last mark
// wins: of A, B (active), C and D (active), D is answered. Null when no panel gets a tab.
PanelLayout* TabGroupLayout::constructPanels()
{
    PanelLayout* selected = nullptr;
    for (PanelLayout* node : std::vector(mPanels)) {
        node->constructPanel(this);
        Panel* panel = node->getPanel();
        if (!panel)
            continue;

        panel->hide();
        // Left without a tab only if both records say closed; either one is enough to open it.
        if (panelIsHidden(node) && !node->isVisible())
            continue;
        mpTabGroupControl->addTab(panel);
        if (!selected || node->isActive())
            selected = node;
    }
    return selected;
}

void TabGroupLayout::setVisibility(ObjectVisibility visibility)
{
    LayoutObject::setVisibility(visibility);
    showOrHide(mpTabGroupControl, isVisible());
}

void TabGroupLayout::togglePalette(bool show)
{
    if (mpPalette)
        mpPalette->togglePalette(show);
}

// Empty here means without open tabs: a group of three closed panels is hidden but not destroyed.
// The answer is true even if the group has no palette or was hidden before.
bool TabGroupLayout::hideIfEmpty()
{
    if (!mVisiblePanels.empty())
        return false;
    if (mpPalette)
        mpPalette->hideTabGroup(this, true);
    return true;
}

bool TabGroupLayout::destroyIfEmpty()
{
    if (!mPanels.empty() || !mpPalette)
        return false;
    // No member is used after this call. The answer tells that the group has left, not whether the
    // palette was deleted.
    mpPalette->destroyTabGroup(this);
    return true;
}

void TabGroupLayout::setCollapsed(bool collapsed)
{
    // Changes the node alone. An unchanged value ends here, so a control that reports back what it
    // was told causes no second round of reports.
    if (std::exchange(mCollapsed, collapsed) == collapsed)
        return;
    for (const PanelLayout* panel : std::vector(mPanels))
        LayoutManager::instance()->PanelChanged(panel);
}

std::vector<PanelLayout*> TabGroupLayout::getVisibleTabs() const
{
    // Filtered from mPanels because the set of open panels is sorted by address, not by tab order.
    auto panels = mPanels;
    std::erase_if(panels, [this](const PanelLayout* panel) { return panelIsHidden(panel); });
    return panels;
}

PanelLayout* TabGroupLayout::getVisibleTab(std::size_t index) const
{
    // The index counts open tabs: with A open, B closed and C open, index 1 is C.
    const auto tabs = getVisibleTabs();
    return index < tabs.size() ? tabs[index] : nullptr;
}

void TabGroupLayout::setActiveTab(PanelLayout* panel)
{
    if (PanelLayout* former = std::exchange(mpActivePanel, nullptr)) {
        activate(*former, false);
    } else {
        // A file may have marked any number of them.
        for (PanelLayout* other : std::vector(mPanels))
            activate(*other, false);
    }

    // Recorded before the report, so that a listener asking for the active tab gets the new one.
    mpActivePanel = panel;
    if (panel)
        activate(*panel, true);
}

void TabGroupLayout::setTabVisible(PanelLayout* panel)
{
    if (!panel)
        return;
    // Entered first, so that the report sent by setVisibility() finds the panel already open.
    mVisiblePanels.insert(panel);
    panel->setVisibility(ObjectVisibility::Visible);
}

void TabGroupLayout::showTab(PanelLayout* panel, bool expand, bool showPalette)
{
    if (!panel)
        return;
    setTabVisible(panel);
    setActiveTab(panel);
    if (expand)
        setCollapsed(false);
    setVisibility(ObjectVisibility::Visible);
    panel->constructPanel(this);

    if (TabGroupControl* control = mpTabGroupControl) {
        // It comes back among the tabs where it was, as a quit and a start would show it.
        const auto before = std::ranges::find(mPanels, panel);
        // Counts the tabs in front of the panel. In A, B, C with B closed, only A counts, so B
        // goes to index 1, between A and C.
        const auto shown = std::count_if(mPanels.begin(), before, [&](const PanelLayout* other) {
            return other->getPanel()
                && std::ranges::find(control->getTabs(), other->getPanel()) != control->getTabs().end();
        });
        control->insertTab(panel->getPanel(), static_cast<std::size_t>(shown));
        control->selectTab(panel->getPanel(), false);
        if (expand)
            control->setCollapsed(false);
        control->show();
    }
    if (mpPalette)
        mpPalette->showTabGroup(this, showPalette);
}

void TabGroupLayout::hideTab(PanelLayout* panel, ObjectVisibility visibility)
{
    if (!panel)
        return;

    // The panel stays in mPanels and so keeps its place for the next showTab(). A repeated call
    // finds nothing to erase and skips this block.
    if (mVisiblePanels.erase(panel) > 0) {
        panel->setVisibility(visibility);
        panel->setActive(false);
        if (mpTabGroupControl)
            mpTabGroupControl->closeTab(panel->getPanel());
    }
    if (hideIfEmpty())
        tellHostLayoutChanged();
}

void TabGroupLayout::insertTab(PanelLayout* panel, const PanelLayout* before)
{
    // A panel that is already a member is left where it is, even with another `before`; move()
    // changes its place.
    if (!panel || !mMembers.insert(panel).second)
        return;

    // A panel that joins keeps its own height, which the group takes once it shows the panel, as after a click on its
    // tab: the room of the panel shown before would cut a taller one short for good, or leave the group half empty.
    if (!mPanels.empty() && panel->getPanel() && mpTabGroupControl)
        mpTabGroupControl->fitTabBehind(*panel->getPanel());
    mPanels.insert(before ? std::ranges::find(mPanels, before) : mPanels.end(), panel);
    if (panel->isVisible())
        mVisiblePanels.insert(panel);
    // This overwrites the link without telling a former group. Removal there must come first, as
    // it would set the new link to null.
    panel->setTabGroup(this);
}

void TabGroupLayout::move(PanelLayout* panel, const PanelLayout* before)
{
    // The target is sought after the removal, so no index has to be corrected: moving A before C
    // turns A, B, C into B, A, C. A null or unknown `before` means the end.
    if (std::erase(mPanels, panel) > 0)
        mPanels.insert(std::ranges::find(mPanels, before), panel);
}

bool TabGroupLayout::removeTabAndDestroyEmptyPalette(PanelLayout* panel)
{
    if (!panel)
        return false;

    // The records go before the control is touched, so that a report from closeTab() finds no open
    // tab of this panel.
    mVisiblePanels.erase(panel);
    mMembers.erase(panel);
    std::erase(mPanels, panel);
    panel->setTabGroup(nullptr);

    if (Panel* object = panel->getPanel(); object && mpTabGroupControl) {
        mpTabGroupControl->closeTab(object);
        mpTabGroupControl->removeChild(object);
        mpTabGroupControl->removePhysicalTab(object);
    }
    // Compared, because the control may have selected another tab by now, and that selection must
    // stay.
    if (mpActivePanel == panel)
        mpActivePanel = nullptr;
    panel->setActive(false);

    // Hiding comes first, while the palette surely exists; the next call may delete it.
    hideIfEmpty();
    return destroyIfEmpty();
}

} // namespace Tavon::Ardenix::Framework
