// LayoutManager: showing and hiding by tag, hiding everything, and the menu of enhanced palettes.

#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Source/ForEachSurvivor.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTable.h"

#include <array>
#include <map>
#include <utility>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

/// Opening any loaded file closes the others of these.
constexpr std::array kExclusiveColorWindows{
    "MenuOther|ShowHide_TemporalColors",
    "MenuOther|ShowHide_CenteredTempCol",
    "MenuOther|ShowHide_PinnedColors",
};

LayoutObject* findByTag(const PaletteLayout& palette, const std::string& tag)
{
    for (const TabGroupLayout* group : palette.getTabGroups()) {
        for (PanelLayout* panel : group->getPanels()) {
            if (panel->getTag() == tag)
                return panel;
        }
    }
    for (BarLayout* bar : palette.getBars()) {
        if (bar->getTag() == tag && !bar->isExternallyHidden())
            return bar;
    }
    return nullptr;
}

bool isShown(const LayoutObject* node)
{
    return node && node->isVisible();
}

bool isOnScreen(const BarLayout& bar)
{
    const IFrameworkObject* object = bar.getFrameworkObject();
    return bar.isVisible() && (!object || object->isVisible()) && isShown(bar.getPaletteLayout());
}

/// Whether the panel has a tab in a window that is shown, be it selected or not.
bool hasTabOnScreen(const PanelLayout& panel)
{
    return panel.isVisible() && isShown(panel.getTabGroup()) && isShown(panel.getPaletteLayout());
}

bool isInFront(const PanelLayout& panel)
{
    const TabGroupLayout* group = panel.getTabGroup();
    return hasTabOnScreen(panel) && group->getActiveTab() == &panel && !group->isCollapsed()
        && !panel.getPaletteLayout()->isPaletteCollapsed();
}

/// The palettes are taken away in the order of the stack, the one at the back first (LayoutTree::followStacking), so
/// that they come back in front of what stayed but as they lay among themselves, and a layout saved while they are away
/// keeps each as deep in the stack as it lay.
void takeAway(PaletteLayout& palette, std::vector<PaletteLayout*>& taken)
{
    if (!palette.isVisible())
        return;
    taken.push_back(&palette);
    palette.toggleVisibility(false);
}

std::vector<Palette*> palettesOf(const std::vector<PaletteLayout*>& nodes)
{
    std::vector<Palette*> palettes;
    for (const PaletteLayout* node : nodes) {
        if (Palette* palette = node->getPalette())
            palettes.push_back(palette);
    }
    return palettes;
}

/// Each comes back where it lay, unless that is now wholly over or under one of those that stayed, and joins those
/// that came back.
void bringBack(std::vector<PaletteLayout*>& taken, std::vector<PaletteLayout*>& cameBack)
{
    Palette::placeClearOfTheShown(palettesOf(taken));
    forEachSurvivor(taken, [](PaletteLayout& palette) { palette.toggleVisibility(true); });
    cameBack.insert(cameBack.end(), taken.begin(), taken.end());
    taken.clear();
}

/// One placed anew while it was away takes its place among the others that came back with it. A palette that showing
/// another took away is passed over.
void orderAmongThoseThatCameBack(const LayoutTree& tree, std::vector<PaletteLayout*> cameBack)
{
    const auto nodes = tree.palettesAndDocks();
    std::erase_if(cameBack, [&](const PaletteLayout* node) { return !contains(nodes, node); });
    Palette::orderAmongThoseComingBack(palettesOf(cameBack));
}

DataBinding::ListDataSource<short>* enhancedGroupsList()
{
    return dynamic_cast<DataBinding::ListDataSource<short>*>(
        _AppServices()->getDataSource(std::string("Enhanced-Groups-List-Datasource"), true));
}

std::wstring titleOf(const PaletteLayout& node)
{
    if (const Palette* palette = node.getPalette())
        return palette->getTitle();
    for (const char* name : {"palette-title", "special-title"}) {
        if (const std::string& title = valueOf(node.getAttributes(), name); !title.empty())
            return Utility::String::Table::instance()->getString(utf8_to_w(title), '|');
    }
    return {};
}

/// The palettes of the tree and the loaded files that are built, and whether each shows now.
std::map<const Palette*, bool> builtPalettes(const LayoutTree& tree)
{
    std::map<const Palette*, bool> built;
    for (const PaletteLayout* node : tree.mPalettes) {
        if (const Palette* palette = node->getPalette())
            built.emplace(palette, palette->isVisible());
    }
    for (const LoadLayout* external : tree.mExternals) {
        if (const auto* palette = dynamic_cast<const Palette*>(external->getFrameworkObject()))
            built.emplace(palette, palette->isVisible());
    }
    return built;
}

// What the painter hid all at once comes back where it lay, in front of the rest, with the docks and bars, and the
// windows that made room for those make room again: a palette that the painter opened or moved meanwhile to where they
// come back makes way for them.
void makeWayFor(const LayoutTree& tree, const std::vector<PaletteLayout*>& comingBack)
{
    std::vector<Palette*> shown;
    for (const auto& [palette, shows] : builtPalettes(tree)) {
        if (shows)
            shown.push_back(const_cast<Palette*>(palette));
    }
    Palette::makeWayFor(palettesOf(comingBack), shown);
}

} // namespace

// A palette that a command shows again comes where it was, unless nothing of it, or of another that shows, could be
// seen there, as when the painter moved another there meanwhile, or it would lie over a dock: then it is placed where
// it hides the least of them. One that is built to be shown is placed so wherever it lies over another.
void LayoutManager::placeWhatCameUp(const std::map<const Palette*, bool>& before)
{
    std::vector<Palette*> built;
    std::vector<Palette*> shownAgain;
    for (const auto& [palette, shows] : builtPalettes(mTree)) {
        const auto was = before.find(palette);
        if (shows && (was == before.end() || !was->second))
            (was == before.end() ? built : shownAgain).push_back(const_cast<Palette*>(palette));
    }
    Palette::placeShownAnew(built);
    Palette::placeShownAgain(shownAgain);
}

// Finding and asking.

LayoutObject* LayoutManager::getLayoutObjectByGuid(const std::string& tag) const
{
    for (const PaletteLayout* palette : mTree.palettesAndDocks()) {
        if (LayoutObject* node = findByTag(*palette, tag))
            return node;
    }
    return nullptr;
}

LoadLayout* LayoutManager::getExternalObjectByGuid(const std::string& tag) const
{
    const auto found = std::ranges::find(mTree.mExternals, tag, &LoadLayout::getTag);
    return found == mTree.mExternals.end() ? nullptr : *found;
}

PanelLayout* LayoutManager::findPanel(const std::string& tag) const
{
    return dynamic_cast<PanelLayout*>(getLayoutObjectByGuid(tag));
}

DataBinding::IDataSource* LayoutManager::getVisibilityDataSource(const std::string& tag)
{
    const PanelLayout* panel = findPanel(tag);
    Palette* palette = panel ? panel->getPaletteLayout()->getPalette() : nullptr;
    return palette ? palette->getVisibilityAttribute().getDataSource() : nullptr;
}

bool LayoutManager::isCollapsed(const std::string& tag) const
{
    const PanelLayout* panel = findPanel(tag);
    return panel && panel->getTabGroup()->isCollapsed();
}

bool LayoutManager::isSelectedTab(const std::string& tag) const
{
    const PanelLayout* panel = findPanel(tag);
    return panel && panel->getTabGroup()->getActiveTab() == panel;
}

bool LayoutManager::getVisibleStatus(const std::string& tag)
{
    if (const LayoutObject* node = getLayoutObjectByGuid(tag))
        return getVisibleStatus(node);
    return std::ranges::any_of(mTree.mExternals, [&](const LoadLayout* external) {
        const IFrameworkObject* object = external->getFrameworkObject();
        return external->getTag() == tag && object && object->isVisible();
    });
}

bool LayoutManager::getVisibleStatus(const LayoutObject* node) const
{
    if (!isShown(node) || !node->getFrameworkObject())
        return false;
    if (const auto* bar = dynamic_cast<const BarLayout*>(node))
        return !bar->isExternallyHidden() && isShown(bar->getPaletteLayout());
    if (const auto* panel = dynamic_cast<const PanelLayout*>(node))
        return hasTabOnScreen(*panel);
    return node->getFrameworkObject()->isVisible();
}

// Toggling one thing.

bool LayoutManager::toggleMenu(const std::string& tag)
{
    if (!toggleObject(tag) && !togglePanel(tag) && !toggleExternal(tag))
        return false;
    tellHostLayoutChanged();
    return true;
}

bool LayoutManager::toggleObject(const std::string& tag)
{
    auto* bar = dynamic_cast<BarLayout*>(getLayoutObjectByGuid(tag));
    if (!bar)
        return false;
    const auto before = builtPalettes(mTree);

    const bool showedBars = bar->getPaletteLayout()->numBarsVisible() > 0;
    // A dock that the command shows or widens is the painter's doing, as one that a drop changes.
    const ChangedByThePainter byThePainter;
    bar->setVisibility(openOrClosed(!isOnScreen(*bar)));
    if (bar->isVisible()) {
        bar->ensureValid();
        showOrHide(bar->getFrameworkObject(), true);
    }

    PaletteLayout* palette = bar->getPaletteLayout();
    if (const bool showsBars = palette->numBarsVisible() > 0; showsBars != showedBars)
        palette->toggleVisibility(showsBars);
    placeWhatCameUp(before);
    return true;
}

bool LayoutManager::togglePanel(const std::string& tag)
{
    return togglePanel(findPanel(tag));
}

bool LayoutManager::togglePanel(PanelLayout* panel)
{
    if (!panel)
        return false;
    PaletteLayout* palette = panel->getPaletteLayout();
    if (!palette)
        return true;

    // The panel that the command shows, or the one that takes the place of the one that it hides, may widen a dock.
    const ChangedByThePainter byThePainter;
    if (!isInFront(*panel)) {
        const auto before = builtPalettes(mTree);
        if (palette->isPaletteCollapsed())
            palette->expandPalette();
        panel->show(true, true);
        placeWhatCameUp(before);
    } else if (dynamic_cast<DockLayout*>(palette)) {
        panel->hide(ObjectVisibility::Invisible);
    } else {
        palette->togglePalette(false);
    }
    return true;
}

bool LayoutManager::togglePanels(
    const std::vector<std::string>& tags, bool show, bool expand, bool showPalette, bool flow)
{
    const bool flowWasEnabled = std::exchange(mFlowEnabled, flow);
    for (const std::string& tag : tags) {
        if (PanelLayout* panel = findPanel(tag); panel && show)
            panel->show(expand, showPalette);
        else if (panel)
            panel->hide(ObjectVisibility::Invisible);
    }
    mFlowEnabled = flowWasEnabled;
    return true;
}

bool LayoutManager::togglePalette(const std::string& tag, bool show)
{
    if (PanelLayout* panel = findPanel(tag))
        panel->togglePalette(show);
    return true;
}

bool LayoutManager::toggleExternal(const std::string& tag)
{
    LoadLayout* external = getExternalObjectByGuid(tag);
    if (!external)
        return false;
    if (external->isOpen()) {
        external->close();
        return true;
    }

    const auto before = builtPalettes(mTree);
    external->open();
    for (const char* other : kExclusiveColorWindows) {
        if (tag != other)
            hideExternal(other);
    }
    placeWhatCameUp(before);
    return true;
}

bool LayoutManager::hideExternal(const std::string& tag)
{
    LoadLayout* external = getExternalObjectByGuid(tag);
    if (external)
        external->close();
    return external != nullptr;
}

void LayoutManager::fixExternalVisible()
{
    // A switch may move bars into new palettes, so they are all gathered first.
    std::vector<BarLayout*> bars;
    for (const PaletteLayout* palette : mTree.mPalettes)
        bars.insert(bars.end(), palette->getBars().begin(), palette->getBars().end());
    for (BarLayout* bar : bars)
        bar->fixExternalVisible();
}

// Toggling everything.

void LayoutManager::keepTakenAwayClearOfTheShown()
{
    std::vector<PaletteLayout*> taken = mHiddenObjects;
    taken.insert(taken.end(), mHiddenPanels.begin(), mHiddenPanels.end());
    Palette::placeClearOfTheShown(palettesOf(taken));
}

bool LayoutManager::areAllObjectsVisible()
{
    return mHiddenObjects.empty() && !(mPanelsHiddenWithObjects && !areAllPanelsVisible());
}

void LayoutManager::toggleAllObjects()
{
    if (areAllObjectsVisible()) {
        mTree.followStacking();
        forEachSurvivor(mTree.mPalettes, [this](PaletteLayout& palette) {
            if (!palette.getBars().empty())
                takeAway(palette, mHiddenObjects);
        });
        forEachSurvivor(mTree.mDocks, [this](DockLayout& dock) { takeAway(dock, mHiddenObjects); });
        if (areAllPanelsVisible()) {
            toggleAllPanels();
            mPanelsHiddenWithObjects = true;
        }
    } else {
        std::vector<PaletteLayout*> comingBack = mHiddenObjects;
        comingBack.insert(comingBack.end(), mHiddenPanels.begin(), mHiddenPanels.end());
        makeWayFor(mTree, comingBack);
        std::vector<PaletteLayout*> cameBack;
        bringBack(mHiddenObjects, cameBack);
        bringBack(mHiddenPanels, cameBack);
        orderAmongThoseThatCameBack(mTree, cameBack);
    }
    tellHostLayoutChanged();
}

void LayoutManager::toggleAllPanels()
{
    mPanelsHiddenWithObjects = false;
    if (!areAllPanelsVisible()) {
        makeWayFor(mTree, mHiddenPanels);
        std::vector<PaletteLayout*> cameBack;
        bringBack(mHiddenPanels, cameBack);
        orderAmongThoseThatCameBack(mTree, cameBack);
        return;
    }
    mTree.followStacking();
    forEachSurvivor(mTree.mPalettes, [this](PaletteLayout& palette) {
        if (palette.getBars().empty())
            takeAway(palette, mHiddenPanels);
    });
}

// Telling the host.

void LayoutManager::AddPanelChangeCallback(const std::string& tag, PanelChangeFunction function)
{
    if (function)
        mPanelChangeCallbacks.push_back({tag, function});
}

void LayoutManager::PanelChanged(const PanelLayout* panel)
{
    // By index and on copies, since a callback may add another.
    for (std::size_t i = 0; i < mPanelChangeCallbacks.size(); ++i) {
        if (mPanelChangeCallbacks[i].tag != panel->getTag())
            continue;
        auto [tag, function] = mPanelChangeCallbacks[i];
        const TabGroupLayout* group = panel->getTabGroup();
        function(tag, panel->isVisible(), group && group->isCollapsed(), group && group->getActiveTab() != panel);
    }
}

void LayoutManager::updateEnhancedGroupsMenu()
{
    auto* list = mTogglingEnhancedGroups ? nullptr : enhancedGroupsList();
    if (!list)
        return;

    std::erase_if(mEnhancedPalettes, [](const PaletteLayout* palette) { return !palette->isPaletteEnhanced(); });
    for (PaletteLayout* palette : mTree.mPalettes) {
        if (palette->isPaletteEnhanced() && !contains(mEnhancedPalettes, palette))
            mEnhancedPalettes.push_back(palette);
    }

    list->setUpdating(true);
    list->clear();
    for (std::size_t i = 0; i < mEnhancedPalettes.size(); ++i) {
        const PaletteLayout& node = *mEnhancedPalettes[i];
        list->addItem(static_cast<short>(i), titleOf(node));
        list->setItemVisible(i, node.getPalette() && node.getPalette()->isVisible());
    }
    list->setUpdating(false);
}

void LayoutManager::toggleEnhancedGroups()
{
    const auto* list = enhancedGroupsList();
    if (!list)
        return;

    mTogglingEnhancedGroups = true;
    for (std::size_t i = 0; i < std::min(mEnhancedPalettes.size(), list->count()); ++i) {
        PaletteLayout& palette = *mEnhancedPalettes[i];
        const bool show = list->isItemVisible(i);
        if (show && !palette.getPalette()) {
            palette.constructPalette(true, false);
            palette.togglePalette(false);
        }
        if (show != palette.isVisible())
            palette.togglePalette(show);
    }
    mTogglingEnhancedGroups = false;
}

} // namespace Tavon::Ardenix::Framework
