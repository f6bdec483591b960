#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/Objects/Utility/ScreenLimits.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

using Utility::Rect;
using Utility::UnitValue;
using Change = Palette::LayoutChangeType;

namespace {

/// The thickness of the frame, which the strip's height allows for twice.
constexpr int kEdge = 3;

std::unique_ptr<Object> makeContextButton()
{
    AttributeMap attributes{{"src", "Common/PaletteFlyout.png"}};
    IFrameworkObject* button = ItemFactory::instance()->construct("image-button", nullptr, attributes, false);
    return std::unique_ptr<Object>(button ? button->asObject() : nullptr);
}

/// A panel's width or height with `margin` added to each part. The result always has a minimum.
UnitValue<int> enclosing(const UnitValue<int>& length, int margin)
{
    return {orZero(length) + margin, orZero(length.minimum()) + margin, grownBy(length.maximum(), margin)};
}

/// The least width that the widest of the panels needs.
int widestMinimumOf(const std::vector<Panel*>& panels)
{
    int widest = 0;
    for (const Panel* panel : panels)
        widest = std::max(widest, orZero(panel->Width().minimum()));
    return widest;
}

PanelLayout* nodeOf(const Panel* panel)
{
    return panel ? panel->getPanelLayout() : nullptr;
}

} // namespace

TabGroupControl::TabGroupControl(IFrameworkObject* parent)
    : ObjectWithCornersFromAppDefaut(parent)
    , mContextButton(makeContextButton())
{
    mRespectModalState = false;
}

TabGroupControl::~TabGroupControl()
{
    // The menu belongs to a panel.
    if (mContextButton)
        mContextButton->setContextMenu(nullptr);
}

void TabGroupControl::postCreate()
{
    Object::postCreate();
    const int strip = stripHeight();
    mCollapsedHeight = UnitValue<int>(strip, strip, strip);
    if (mContextButton) {
        mContextButton->setParent(this);
        addContextButton();
    }
}

void TabGroupControl::removeChild(IFrameworkObject* child)
{
    const auto tab = std::ranges::find(mTabs, child);
    const bool wasTab = tab != mTabs.end();
    if (wasTab) {
        mTabSet.erase(*tab);
        mTabs.erase(tab);
    }
    if (child == mActiveTab)
        mActiveTab = nullptr;
    Object::removeChild(child);
    if (wasTab)
        narrowWhatTheGroupWidened();
}

std::size_t TabGroupControl::indexOf(const Panel* panel) const
{
    const auto tab = std::ranges::find(mTabs, panel);
    return tab == mTabs.end() ? kNoTab : static_cast<std::size_t>(tab - mTabs.begin());
}

std::wstring TabGroupControl::getTabTitle(std::size_t index) const
{
    const Panel* panel = tabAt(index);
    return panel ? panel->getCaption() : std::wstring();
}

void TabGroupControl::insertTab(Panel* panel, std::size_t index)
{
    if (!panel)
        return;

    index = std::min(index, mTabs.size());
    const bool isNew = mTabSet.insert(panel).second;
    if (isNew)
        mTabs.insert(mTabs.begin() + static_cast<std::ptrdiff_t>(index), panel);
    // A panel that a layout has just built under the group is its last child: a search through thousands of them, at
    // each of thousands of tabs, would take the square of their number.
    const bool isChild =
        (!mChildren.empty() && mChildren.back() == panel) || std::ranges::find(mChildren, panel) != mChildren.end();
    if (!isChild)
        addChild(panel, index);
    panel->hide();

    const auto alive = livenessToken();
    if (mTabGroupLayout) {
        if (isNew)
            mTabGroupLayout->insertTab(nodeOf(panel), nodeOf(tabAt(index + 1)));
        mTabGroupLayout->setTabVisible(nodeOf(panel));
    }
    if (alive)
        invalidate();
}

bool TabGroupControl::moveTab(std::size_t from, std::size_t to)
{
    Panel* panel = tabAt(from);
    if (!panel)
        return false;

    Panel* next = tabAt(to == from ? to + 1 : to);
    std::erase(mTabs, panel);
    mTabs.insert(std::ranges::find(mTabs, next), panel);
    if (mTabGroupLayout)
        mTabGroupLayout->move(nodeOf(panel), nodeOf(next));
    return true;
}

void TabGroupControl::selectTab(Panel* panel, bool expand)
{
    if (const std::size_t index = indexOf(panel); index != kNoTab)
        selectTabIndex(index, expand);
}

void TabGroupControl::selectTabIndex(std::size_t index, bool expand)
{
    if (index == getActiveTabIndex()) {
        // The user did not collapse a folded group, and asks for its panel.
        if (expand && mFolded)
            setCollapsed(false);
        return;
    }
    if (index >= mTabs.size()) {
        mActiveTab = nullptr;
        return;
    }

    // Hiding a panel commits the edit in progress, and the host may answer that by switching the layout.
    const auto alive = livenessToken();
    for (std::size_t i = 0; alive && i < mTabs.size(); ++i)
        mTabs[i]->hide();
    if (!alive || index >= mTabs.size())
        return;

    mActiveTab = mTabs[index];
    switchContextMenu();
    resize();
    if (mCollapsed && expand)
        setCollapsed(false);
    if (alive && mActiveTab)
        presentActiveTab();
}

void TabGroupControl::presentActiveTab()
{
    if (!mCollapsed)
        mActiveTab->show();
    show();
    invalidate();
    notifyParentPalette(Change::TabSelected);

    const auto alive = livenessToken();
    if (mTabGroupLayout)
        mTabGroupLayout->setActiveTab(nodeOf(mActiveTab));
    if (alive && mTabGroupLayout)
        mTabGroupLayout->setCollapsed(mCollapsed);
}

void TabGroupControl::closeTabIndex(std::size_t index)
{
    Panel* panel = tabAt(index);
    if (!panel)
        return;

    const auto alive = livenessToken();
    panel->hide();
    if (!alive)
        return;

    Panel* successor = nullptr;
    mTabSet.erase(panel);
    std::erase(mTabs, panel);
    narrowWhatTheGroupWidened();
    if (panel == mActiveTab) {
        successor = tabAt(std::min(index, mTabs.size() - 1));
        mActiveTab = nullptr;
        switchContextMenu();
    }
    invalidate();

    if (mTabGroupLayout)
        mTabGroupLayout->hideTab(nodeOf(panel), ObjectVisibility::Invisible);
    if (alive)
        selectTab(successor, false);
}

void TabGroupControl::removeLogicalTab(Panel* panel)
{
    if (PanelLayout* node = nodeOf(panel); node && mTabGroupLayout)
        mTabGroupLayout->removeTabAndDestroyEmptyPalette(node);
}

void TabGroupControl::switchContextMenu()
{
    if (!mContextButton)
        return;

    Menu* menu = mActiveTab ? mActiveTab->contextMenu() : nullptr;
    mContextButton->setContextMenu(menu);
    if (menu) {
        mContextButton->show();
        mContextButton->enable();
    } else {
        mContextButton->hide();
    }
}

void TabGroupControl::setCollapsed(bool collapsed)
{
    mCollapsed = collapsed;
    mFolded = false;
    if (!isSet(mHeight))
        return;

    const auto alive = livenessToken();
    if (mActiveTab) {
        mHeight = collapsed ? mCollapsedHeight : mActualHeight;
        if (collapsed)
            mActiveTab->hide();
        else
            mActiveTab->show();
    }
    if (alive && mTabGroupLayout)
        mTabGroupLayout->setCollapsed(collapsed);
    if (alive)
        notifyParentPalette(collapsed ? Change::Collapsed : Change::Expanded);
}

bool TabGroupControl::fold(bool folded)
{
    if (folded ? mCollapsed : !mFolded)
        return true;
    mCollapsed = folded;
    mFolded = folded;
    const auto alive = livenessToken();
    if (mActiveTab && isSet(mHeight)) {
        mHeight = folded ? mCollapsedHeight : mActualHeight;
        if (folded)
            mActiveTab->hide();
        else
            mActiveTab->show();
    }
    if (alive && mTabGroupLayout)
        mTabGroupLayout->setCollapsed(folded);
    return static_cast<bool>(alive);
}

int TabGroupControl::stripHeight() const
{
    return static_cast<int>(getTabHeight()) + orZero(getPad(kPadTop)) + orZero(getPad(kPadBottom)) + 2 * kEdge;
}

int TabGroupControl::horizontalPads() const
{
    return orZero(getPad(kPadLeft)) + orZero(getPad(kPadRight));
}

void TabGroupControl::resize()
{
    if (!mActiveTab)
        return;
    UnitValue<int> width = enclosing(mActiveTab->Width(), horizontalPads());
    // A dock at the left or the right is as wide as the least that each panel it holds needs, whichever is in front:
    // else a click on a tab would move the dock's edge and the main window beside it, and the dock would come back from
    // a start as wide as whichever tab was in front at the quit.
    if (const DockLayout* dock = getDockLayout(); dock && dock->isVertical()) {
        const int widest = widestMinimumOf(mTabs) + horizontalPads();
        width = UnitValue<int>(std::max(orZero(width), widest), std::max(orZero(width.minimum()), widest),
            isSet(width.maximum()) ? std::max(width.maximum(), widest) : width.maximum());
    }
    // The tabs behind take the group's width, and get their own back once the wider tab has left.
    if (isSet(mWidth) && orZero(width) > orZero(mWidth)) {
        for (const Panel* panel : mTabs) {
            if (panel != mActiveTab)
                mWidthsBeforeTheGroupWidened.try_emplace(panel, panel->getObjectRect().width);
        }
    }
    mWidth = width;
    mActualHeight = enclosing(mActiveTab->Height(), stripHeight());
    keepWithinScreens(mWidth, ScreenAxis::Horizontal);
    keepWithinScreens(mActualHeight, ScreenAxis::Vertical);
    mHeight = mCollapsed ? mCollapsedHeight : mActualHeight;
}

void TabGroupControl::narrowWhatTheGroupWidened()
{
    std::erase_if(mWidthsBeforeTheGroupWidened, [&](const auto& entry) { return !mTabSet.contains(entry.first); });
    if (mWidthsBeforeTheGroupWidened.empty())
        return;
    // As wide as the widest of the tabs that stayed was before, and what each needs at least.
    int wanted = 0;
    for (const Panel* panel : mTabs) {
        const auto widened = mWidthsBeforeTheGroupWidened.find(panel);
        wanted = std::max(
            wanted, widened == mWidthsBeforeTheGroupWidened.end() ? panel->getObjectRect().width : widened->second);
        wanted = std::max(wanted, orZero(panel->Width().minimum()));
    }
    for (auto entry = mWidthsBeforeTheGroupWidened.begin(); entry != mWidthsBeforeTheGroupWidened.end();) {
        auto* panel = const_cast<Panel*>(entry->first);
        const Rect rect = panel->getObjectRect();
        const int width = std::max(wanted, orZero(panel->Width().minimum()));
        if (width < rect.width)
            panel->moveAndSize(rect.x, rect.y, width, rect.height);
        entry = width <= entry->second ? mWidthsBeforeTheGroupWidened.erase(entry) : std::next(entry);
    }
}

void TabGroupControl::setHeightLimits(int minimum, int maximum)
{
    mHeight.setMinimum(minimum);
    mHeight.setMaximum(maximum);
}

Rect TabGroupControl::getClientRect() const
{
    const int strip = stripHeight();
    return {0, strip - kEdge, mWidth, grownBy(mHeight, -strip)};
}

// This is the inverse of resize(). The view's client rectangle is taller, and would have the group grow for ever.
Rect TabGroupControl::panelRect() const
{
    const Rect client = getClientRect();
    return {client.x, client.y, grownBy(mWidth, -horizontalPads()), grownBy(mHeight, -stripHeight())};
}

void TabGroupControl::fitPanel(Panel& panel) const
{
    // A group that shows no panel has no size to give, and its panels keep theirs for when it does.
    if (mActiveTab && !mCollapsed)
        panel.moveAndSize(panelRect());
}

void TabGroupControl::fitTabBehind(Panel& panel) const
{
    if (!mActiveTab || mCollapsed)
        return;
    const Rect room = panelRect();
    panel.moveAndSize(Rect(room.x, room.y, room.width, panel.getObjectRect().height));
}

void TabGroupControl::moveAndSize(int x, int y, int width, int height)
{
    Object::moveAndSize(x, y, width, height);
    for (Panel* panel : mTabs) {
        if (panel == mActiveTab)
            fitPanel(*panel);
        else
            fitTabBehind(*panel);
    }
    if (!mCollapsed)
        mActualHeight = mHeight;
}

bool TabGroupControl::flow()
{
    if (!LayoutManager::instance()->isFlowEnabled())
        return false;

    // The flow hands out the client rectangle, whose height is put right afterwards. Unless the group shows a panel,
    // the flow would only cost the panels their sizes.
    bool flowed = true;
    if (mActiveTab && mActiveTab->isVisible() && !mCollapsed) {
        flowed = Object::flow();
        const Rect placed = mActiveTab->getObjectRect();
        const Rect room = panelRect();
        mActiveTab->moveAndSize(placed.x, room.y, placed.width, room.height);
    }
    if (mActiveTab)
        mActiveTab->flow();
    invalidate();
    return flowed;
}

void TabGroupControl::invalidate()
{
    if (mActiveTab)
        mActiveTab->invalidate();
}

Palette* TabGroupControl::parentPalette() const
{
    return dynamic_cast<Palette*>(mParent);
}

bool TabGroupControl::parentPaletteSupportsDragDrop() const
{
    const Palette* palette = parentPalette();
    return palette && palette->supportsDragDrop();
}

bool TabGroupControl::parentPaletteAllowsCloseButton() const
{
    const Palette* palette = parentPalette();
    return palette && palette->hasCloseButton();
}

void TabGroupControl::notifyParentPalette(Palette::LayoutChangeType type)
{
    if (Palette* palette = parentPalette())
        palette->layoutChanged(type, mTabGroupLayout);
}

DockLayout* TabGroupControl::getDockLayout() const
{
    const PaletteLayout* node = mTabGroupLayout ? mTabGroupLayout->getPaletteLayout() : nullptr;
    const Palette* palette = node ? node->getPalette() : nullptr;
    return palette ? dynamic_cast<DockLayout*>(palette->getLayoutObject()) : nullptr;
}

bool TabGroupControl::isValidDockPosition(const DockStyle& side) const
{
    return hasFlag(side, DockStyle::Left | DockStyle::Right);
}

LayoutObject* TabGroupControl::getLayoutObject() const
{
    return mTabGroupLayout;
}

void TabGroupControl::setLayoutObject(LayoutObject* node)
{
    mTabGroupLayout = dynamic_cast<TabGroupLayout*>(node);
}

} // namespace Tavon::Ardenix::Framework
