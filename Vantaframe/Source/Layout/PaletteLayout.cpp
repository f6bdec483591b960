/*
 * Builds, shows, hides and takes apart a palette window on behalf of its node, and moves panels,
 * tab groups and bars between palettes. A node can exist without a window, so its state is kept in
 * the node and carried over once constructPalette() has run. mTabGroups and mBars hold the order,
 * including closed entries, while mVisibleTabGroups marks the groups that are shown. A binding
 * carries visibility changes of the window back to the node, and mChangingVisibility silences it
 * while toggleVisibility() or constructClosedPalette() is at work. When a removal leaves neither
 * groups nor bars, the window is deleted and the node is handed to the layout manager for removal.
 */
#include "Vantaframe/Source/Layout/PaletteLayout.h"

#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_GroupBox.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <regex>
#include <span>
#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;
using Change = Palette::LayoutChangeType;

namespace {

/// Where a closed bar waits when the palette that it was in is gone.
constexpr Utility::Point kClosedBarPosition{50, 50};

// The closing semicolon is part of the pattern: "bar: true;" and "bar:true;" give true, while
// "bar: true" without it gives false, as does a style that has no such entry.
bool isBarStyle(const std::string& style)
{
    static const std::regex kBar(R"(bar:\s?(true|false);)", std::regex::icase);
    std::smatch match;
    return std::regex_search(style, match, kBar) && match[1] == "true";
}

void moveToDefaultPosition(Palette& palette, const Utility::Size& size)
{
    const Utility::Point position = LayoutManager::instance()->getPaletteDefaultPosition(size.width, size.height);
    palette.move(position.x, position.y);
}

} // namespace

PaletteLayout::PaletteLayout() = default;

PaletteLayout::~PaletteLayout()
{
    // The palette may outlive its node, so its pointer back to the node is cleared.
    // destroyIfEmpty() has already set mpPalette to null by the time it gives up the node, which
    // keeps this from touching a deleted palette.
    if (mpPalette)
        mpPalette->setPaletteLayout(nullptr);
}

IFrameworkObject* PaletteLayout::getFrameworkObject() const
{
    return mpPalette;
}

// Building.

Palette* PaletteLayout::constructNewPalette()
{
    // A palette for panels is enhanceable unless its attributes say otherwise; bars and docked
    // palettes are left as they are. The default goes into the node's own attributes, so it stays
    // there after the palette is built.
    const bool holdsPanels = !isBarStyle(valueOf(mAttributes, "style")) && valueOf(mAttributes, "docked") != "true";
    if (holdsPanels && valueOf(mAttributes, "enhanceable").empty())
        mAttributes["enhanceable"] = "true";

    // The factory gets a copy, so that nothing it does to the attributes reaches the node.
    AttributeMap attributes = mAttributes;
    return dynamic_cast<Palette*>(ItemFactory::instance()->construct("palette", nullptr, attributes));
}

void PaletteLayout::constructPalette(bool hidden, bool allTabGroups)
{
    if (mpPalette)
        return;
    mpPalette = constructNewPalette();
    if (!mpPalette)
        return;

    const Utility::Rect frame = mpPalette->getObjectRect();
    // A corner at 0, 0 is taken to mean that no place was given, unless the palette goes by bounds
    // or is docked.
    const bool needsPlace = frame.x == 0 && frame.y == 0 && !mpPalette->usesBounds() && !mpPalette->isDocked();
    const bool hasSize = isSet(frame.width) && isSet(frame.height);
    // With a known size the place can be found now; otherwise it has to wait until the contents
    // are built and the layout constraints can tell the size.
    if (needsPlace && hasSize)
        moveToDefaultPosition(*mpPalette, {frame.width, frame.height});

    // The link and the binding are in place before the contents are built, since building groups
    // and bars may already act on the palette.
    mpPalette->setPaletteLayout(this);
    mVisibilityBinding.bind(
        mpPalette->getVisibilityAttribute().getDataSource(), this, &PaletteLayout::onPaletteVisibilityChanged, true);

    const bool laidOut = constructContents(allTabGroups);
    if (needsPlace && !hasSize)
        moveToDefaultPosition(*mpPalette, mpPalette->layoutConstraints(true));
    if (mpPalette->usesDynamicContent())
        return;
    // Bars have no size until they are flowed, and a palette built hidden is shown later without a layout.
    if (hidden) {
        // A hidden palette still needs this one layout if it has bars. One without bars is left
        // alone here.
        if (!laidOut && !mBars.empty())
            mpPalette->layoutChanged(Change::Refresh, nullptr);
        return;
    }
    // Laying it out again before it is shown would come to the same, at a cost that grows with its groups.
    if (!laidOut)
        show();
    else if (isVisible())
        mpPalette->show();
}

bool PaletteLayout::constructContents(bool allTabGroups)
{
    // The palette is laid out once, when all its groups are there.
    Palette* deferred = mpPalette;
    // Building a group may run code that destroys the palette. The token tells whether it is still
    // there, and it is checked before resumeLayout() is called through the plain pointer.
    std::optional<Platform::Liveness::Token> alive;
    if (deferred) {
        alive = deferred->livenessToken();
        deferred->deferLayout();
    }
    // Either choice yields a temporary copy, so the loop is not disturbed if building a group
    // changes mTabGroups.
    for (TabGroupLayout* group : allTabGroups ? mTabGroups : getVisibleTabGroups())
        group->constructTabGroup(this);
    const bool laidOut = deferred && *alive && deferred->resumeLayout();

    // Hiding a bar closes a window that shows no other, so the others must be there first.
    const auto bars = mBars;
    // The loop runs over a copy for the same reason, and hiding waits for a second pass, when
    // every bar has been built.
    for (BarLayout* bar : bars)
        bar->constructBar(this);
    for (BarLayout* bar : bars)
        bar->hideIfClosed();
    // Bars are built after the layout was resumed, so with any bar present that layout does not
    // cover everything and the caller must do another.
    return laidOut && bars.empty();
}

void PaletteLayout::constructClosedPalette(bool allTabGroups)
{
    // The former value is put back at the end rather than false, so that a call from within
    // another visibility change does not end the silence too early.
    const bool wasChanging = std::exchange(mChangingVisibility, true);
    constructPalette(true, allTabGroups);
    // A window that went on calling itself visible would give no notice when it is shown.
    togglePalette(false);
    mChangingVisibility = wasChanging;
}

// Visibility.

bool PaletteLayout::isVisible() const
{
    // Being marked visible is not enough: there must be a visible tab group or at least one bar. A
    // closed bar counts here too, unlike in numBarsVisible().
    return LayoutObject::isVisible() && !(mVisibleTabGroups.empty() && mBars.empty());
}

void PaletteLayout::show()
{
    if (!mpPalette)
        return;
    // The layout is refreshed even when the palette is not going to be shown.
    mpPalette->layoutChanged(Change::Refresh, nullptr);
    if (isVisible())
        mpPalette->show();
}

void PaletteLayout::togglePalette(bool show)
{
    showOrHide(mpPalette, show);
}

void PaletteLayout::toggleVisibility(bool show)
{
    // isVisible() also looks at the contents, so asking to hide a palette that has nothing to show
    // does nothing.
    if (show == isVisible())
        return;

    const bool wasChanging = std::exchange(mChangingVisibility, true);
    // The window is built on first showing, with the visible groups only.
    if (show && !mpPalette)
        constructPalette(false, false);
    togglePalette(show);
    // Hidden rather than Invisible marks a palette that is only put away for now: the writer still
    // records it as visible, so it returns at the next start.
    setVisibility(show ? ObjectVisibility::Visible : ObjectVisibility::Hidden);
    mChangingVisibility = wasChanging;
}

void PaletteLayout::onPaletteVisibilityChanged(const DataBinding::IDataSource*)
{
    if (mChangingVisibility || !mpPalette)
        return;

    // This runs when the window was shown or hidden by something other than this node, such as the
    // user closing it.
    const ObjectVisibility visibility = openOrClosed(mpPalette->isVisible());
    setVisibility(visibility);
    for (const TabGroupLayout* group : getVisibleTabGroups()) {
        for (PanelLayout* panel : group->getVisibleTabs()) {
            // Only custom palette panels take over the state of the window; other panels keep
            // theirs and reappear with it.
            if (dynamic_cast<CustomPalettePanelLayout*>(panel))
                panel->setVisibility(visibility);
        }
    }
}

bool PaletteLayout::hideIfEmpty()
{
    if (!mVisibleTabGroups.empty())
        return false;
    togglePalette(false);
    // Invisible, unlike the Hidden of toggleVisibility(), is written to the file as closed.
    setVisibility(ObjectVisibility::Invisible);
    return true;
}

bool PaletteLayout::isPaletteCollapsed() const
{
    return mpPalette && mpPalette->isCollapsed();
}

void PaletteLayout::expandPalette() const
{
    if (mpPalette)
        mpPalette->expand();
}

bool PaletteLayout::isPaletteEnhanced() const
{
    // Once there is a palette its own state decides, and the attribute that was read no longer
    // matters.
    return mpPalette ? mpPalette->isEnhanced() : valueOf(mAttributes, "enhanced") == "true";
}

// Tab groups.

std::vector<TabGroupLayout*> PaletteLayout::getVisibleTabGroups() const
{
    // Starting from mTabGroups keeps the groups in their order on the palette, which
    // mVisibleTabGroups is not asked for.
    auto groups = mTabGroups;
    std::erase_if(groups, [this](const TabGroupLayout* group) { return !mVisibleTabGroups.contains(group); });
    return groups;
}

void PaletteLayout::appendTabGroup(TabGroupLayout* group)
{
    // This links the group without building it or making it visible; setTabGroupVisible() and
    // constructTabGroup() do that.
    mTabGroups.push_back(group);
    group->setPaletteLayout(this);
}

void PaletteLayout::setTabGroupVisible(TabGroupLayout* group)
{
    mVisibleTabGroups.insert(group);
}

void PaletteLayout::showTabGroup(TabGroupLayout* group, bool showPalette)
{
    // The group is marked before it is built and before the window is shown, because isVisible()
    // and getVisibleTabGroups() go by this mark.
    setTabGroupVisible(group);
    group->setVisibility(ObjectVisibility::Visible);
    group->constructTabGroup(this);
    if (showPalette)
        togglePalette(true);
    if (mpPalette)
        mpPalette->layoutChanged(Change::Shown, group);
}

void PaletteLayout::hideTabGroup(TabGroupLayout* group, bool updatePalette)
{
    // A group that is already hidden is left alone, so its visibility is not overwritten and no
    // layout is triggered.
    if (mVisibleTabGroups.erase(group) == 0)
        return;
    group->setVisibility(ObjectVisibility::Invisible);
    // If this was the last visible group, hideIfEmpty() hides the whole window and no layout is
    // needed; otherwise the remaining groups are laid out again.
    if (updatePalette && !hideIfEmpty() && mpPalette)
        mpPalette->layoutChanged(Change::Hidden, group);
}

bool PaletteLayout::destroyTabGroup(TabGroupLayout* group)
{
    // False means the group was not here or the palette still has contents. True means the palette
    // is gone and this node was given up with it, so the caller must not use the node again.
    if (std::erase(mTabGroups, group) == 0)
        return false;
    mVisibleTabGroups.erase(group);
    if (mpPalette)
        mpPalette->removeChild(group->getFrameworkObject());
    group->setPaletteLayout(nullptr);
    return destroyIfEmpty();
}

bool PaletteLayout::destroyIfEmpty()
{
    if (!mTabGroups.empty() || !mBars.empty())
        return false;

    // Forgotten first, since its "onClose" lets the host ask about the layout while it is half destroyed.
    Palette* const palette = mpPalette;
    mpPalette = nullptr;
    delete palette;
    // Nothing of this node may be touched after this call, since it may be deleted by then.
    LayoutManager::instance()->removePalette(this);
    return true;
}

std::size_t PaletteLayout::positionBeside(const TabGroupLayout* next, bool below) const
{
    // With groups A, B, C and next B, the result is 1 above and 2 below. No next group means the
    // top, and one that is not in this palette means the end.
    if (!next)
        return 0;
    const auto found = std::ranges::find(mTabGroups, next);
    return found == mTabGroups.end() ? mTabGroups.size() : found - mTabGroups.begin() + (below ? 1 : 0);
}

void PaletteLayout::placeControlOf(const TabGroupLayout* group)
{
    const auto found = std::ranges::find(mTabGroups, group);
    if (!mpPalette || found == mTabGroups.end())
        return;
    const auto isBuilt = [](const TabGroupLayout* other) { return other->getTabGroupControl() != nullptr; };

    // The groups of a palette are mostly built in their order, each becoming its last child, which is its place when
    // the child before it is the group before it. Counting them all for each would take the square of their number.
    IFrameworkObject* control = group->getFrameworkObject();
    // This looks backwards from the group for the nearest earlier one that is built, since unbuilt
    // groups have no child in the palette.
    const auto earlier = std::find_if(std::make_reverse_iterator(found), mTabGroups.rend(), isBuilt);
    const IFrameworkObject* before = earlier == mTabGroups.rend() ? nullptr : (*earlier)->getFrameworkObject();
    const auto& children = mpPalette->getChildren();
    if (!children.empty() && children.back() == control
        && (children.size() == 1 ? !before : *std::prev(children.end(), 2) == before))
        return;
    // The index counts built groups only. With A built, B not built and C being placed, C becomes
    // child 1, although it is group 2.
    mpPalette->reorderChild(control, std::count_if(mTabGroups.begin(), found, isBuilt));
}

TabGroupLayout* PaletteLayout::createEmptyTabGroup()
{
    // The new group is built but not yet in mTabGroups; insertPanel() puts it there once it knows
    // the place.
    auto* group = LayoutManager::instance()->tree().make<TabGroupLayout>();
    group->setVisibility(ObjectVisibility::Visible);
    group->setAttributes({{"visible", "true"}, {"collapsed", "false"}, {"x", lengthText(0)}, {"y", lengthText(0)}});
    group->constructTabGroup(this);
    return group;
}

TabGroupLayout* PaletteLayout::insertPanel(PanelLayout* panel, TabGroupLayout* next, bool below)
{
    if (!panel)
        return nullptr;

    if (TabGroupLayout* former = panel->getTabGroup()) {
        // Taking its only panel out would destroy this palette.
        if (mTabGroups.size() == 1 && mTabGroups.front() == former && former->getPanels().size() == 1)
            return former;
        // This may destroy the group the panel leaves, and the palette around it if that is left
        // empty. The check above keeps that palette from being this one.
        former->removeTabAndDestroyEmptyPalette(panel);
    }

    TabGroupLayout* group = createEmptyTabGroup();
    // The place is looked up only after the panel has left its former group, since that may have
    // shortened mTabGroups. The group must be in the list before placeControlOf(), which does
    // nothing for one it can't find.
    mTabGroups.insert(mTabGroups.begin() + positionBeside(next, below), group);
    placeControlOf(group);
    panel->constructPanel(group);
    group->addTab(panel);
    group->showTab(panel, true, true);

    if (TabGroupControl* control = group->getTabGroupControl()) {
        mpPalette->layoutChanged(Change::Inserted, group);
        control->invalidate();
    }
    if (mpPalette && mpPalette->isDocked())
        tellHostLayoutChanged();
    return group;
}

TabGroupLayout* PaletteLayout::insertTabGroup(TabGroupLayout* source, TabGroupLayout* next, bool below)
{
    if (!source || source->getPanels().empty())
        return nullptr;

    // The state is read and the panels are copied before anything moves, because moving them
    // empties the source and may destroy it.
    const PanelLayout* active = source->getActiveTab();
    const bool collapsed = source->isCollapsed();
    const ObjectVisibility visibility = source->getVisibility();
    const auto panels = source->getPanels();

    // The first panel brings the new group into being, and the rest follow one by one. If the
    // source is the only group here and has a single panel, insertPanel() returns the source
    // itself and the loop has nothing to do.
    TabGroupLayout* group = insertPanel(panels.front(), next, below);
    for (PanelLayout* panel : std::span(panels).subspan(1)) {
        source->removeTabAndDestroyEmptyPalette(panel);
        group->addTab(panel);
        group->showTab(panel, true, true);
    }

    TabGroupControl* control = group->getTabGroupControl();
    // Each showTab() above may have changed the selection, so the tab that was active in the
    // source is selected again at the end.
    if (control && active)
        control->selectTab(active->getPanel(), false);
    group->setCollapsed(collapsed);
    if (control)
        control->setCollapsed(collapsed);

    // The group was created visible. hideTabGroup() takes it out of the visible ones but leaves it
    // Invisible, so the exact former state, which may be Hidden, is set afterwards.
    if (visibility != ObjectVisibility::Visible)
        hideTabGroup(group, true);
    group->setVisibility(visibility);
    return group;
}

TabGroupLayout* PaletteLayout::insertTabGroupAbove(TabGroupLayout* source, TabGroupLayout* next)
{
    return insertTabGroup(source, next, false);
}

TabGroupLayout* PaletteLayout::insertTabGroupBelow(TabGroupLayout* source, TabGroupLayout* next)
{
    return insertTabGroup(source, next, true);
}

// Bars.

std::size_t PaletteLayout::numBarsVisible() const
{
    return std::ranges::count_if(mBars, &BarLayout::isVisible);
}

void PaletteLayout::insertBarRight(BarLayout* bar, BarLayout* left)
{
    // If left is not in the list, find() gives the end, and the index is one past it: 4 with three
    // bars, which insertBar() cuts down to 3, so the bar goes last.
    if (bar && !contains(mBars, bar))
        insertBar(bar, std::ranges::find(mBars, left) - mBars.begin() + 1);
}

void PaletteLayout::insertBarLeft(BarLayout* bar, BarLayout* right)
{
    // If right is not in the list the bar goes first.
    if (bar && !contains(mBars, bar))
        insertBar(bar, contains(mBars, right) ? std::ranges::find(mBars, right) - mBars.begin() : 0);
}

void PaletteLayout::insertBar(BarLayout* bar, std::size_t index)
{
    if (PaletteLayout* former = bar->getPaletteLayout(); former == this)
        removeBar(bar);
    else if (former)
        former->removeBarAndDestroyEmptyPalette(bar);

    // The limit is applied only here, after the bar has left its former place, because that may
    // have shortened mBars.
    index = std::min(index, mBars.size());
    mBars.insert(mBars.begin() + index, bar);
    bar->setPaletteLayout(this);

    auto* box = dynamic_cast<GroupBox*>(bar->getFrameworkObject());
    // Without a window, or a box for the bar, only the node is placed.
    if (!mpPalette || !box)
        return;
    // Bars that have no box leave the palette with fewer children than mBars has entries, so the
    // index is limited once more.
    mpPalette->insertGroupBox(box, std::min(index, mpPalette->getChildren().size()));
    mpPalette->layoutChanged(Change::Inserted, bar);
    if (mpPalette->isVisible()) {
        mpPalette->show();
        mpPalette->layoutChanged(Change::Shown, bar);
    }
    mpPalette->flow();
}

bool PaletteLayout::detachBar(BarLayout* bar)
{
    // The bar's node and object are only unlinked, not deleted, so the bar can be placed
    // elsewhere. False means it was not in this palette.
    if (std::erase(mBars, bar) == 0)
        return false;
    bar->setPaletteLayout(nullptr);
    if (mpPalette)
        mpPalette->removeChild(bar->getFrameworkObject());
    return true;
}

void PaletteLayout::removeBar(BarLayout* bar)
{
    detachBar(bar);
    broadcastResizeComplete();
}

bool PaletteLayout::removeBarAndDestroyEmptyPalette(BarLayout* bar)
{
    if (!detachBar(bar))
        return false;

    // They all leave before any is placed, so that placing one does not come back here for the others.
    const auto closedBars = numBarsVisible() == 0 ? mBars : std::vector<BarLayout*>();
    for (BarLayout* closed : closedBars)
        detachBar(closed);
    // This may give up this node, so the loop below works from the local list and not from mBars.
    const bool destroyed = destroyIfEmpty();

    for (BarLayout* closed : closedBars) {
        PaletteLayout* home = LayoutManager::instance()->createNewPalette(kClosedBarPosition, closed);
        // Showing the new palette first gives it a layout; it is then marked closed and its window
        // hidden.
        home->show();
        home->setVisibility(ObjectVisibility::Invisible);
        home->togglePalette(false);
    }
    broadcastResizeComplete();
    // The result is also true when closed bars moved out but tab groups kept this palette alive.
    return destroyed || !closedBars.empty();
}

} // namespace Tavon::Ardenix::Framework
