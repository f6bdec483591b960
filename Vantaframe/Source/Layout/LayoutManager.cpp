// LayoutManager: loading the layout, building what it shows, and ending.

#include "Vantaframe/Source/Layout/LayoutManager.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Source/ForEachSurvivor.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutReader.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <optional>

namespace Tavon::Ardenix::Framework {

using namespace LayoutSupport;

namespace {

constexpr char kDockedPanelsVisibleSource[] = "vertical-dock-panel-visible-datasource";
/// Older layouts lack the panels that came with it, which "LayoutAdditions.xml" adds.
const Utility::VersionData kFirstVersionWithAdditions(12, 2, 0, 0);

// The gaps between palettes at their default positions.
constexpr int kColumnGap = 4;
constexpr int kRowGap = 14;
constexpr int kRowGapWithTallBars = 34;

void showAtStart(PaletteLayout& palette)
{
    if (palette.isVisible()) {
        if (palette.getPalette())
            palette.show();
        else
            palette.constructPalette(false, false);
    } else if (palette.isCompulsory() && !palette.getPalette()) {
        palette.constructClosedPalette(false);
        palette.setVisibility(ObjectVisibility::Invisible);
        for (BarLayout* bar : palette.getBars())
            bar->setVisibility(ObjectVisibility::Invisible);
    }
}

} // namespace

LayoutManager* LayoutManager::instance()
{
    static auto* const sInstance = new LayoutManager;
    return sInstance;
}

LayoutManager::LayoutManager() = default;
LayoutManager::~LayoutManager() = default;

void LayoutManager::load()
{
    const PlacesHeld places;
    mDockedPanelsBinding.bind(
        optionalSource<bool>(kDockedPanelsVisibleSource), this, &LayoutManager::onDockedPanelsVisibility, false);
    mWorkspaceObserver.emplace();

    mUsersLayoutText.reset();
    // A user's layout that cannot be saved over, or that must be kept aside when it is, stays so until it is read
    // again, whatever is shown meanwhile.
    if (mLayoutFileName.empty() && !mLoadStockLayout) {
        mKeepUsersLayout = false;
        mUsersLayoutAside.clear();
        mUsersLayoutNotes.clear();
        mUsersLayoutStamp = Platform::stampOf(TVXStringUTF8(getUserFolderPath() + getDefaultFileName()).GetFSPath());
    }
    const bool usersOwn = mLayoutFileName.empty();
    load(usersOwn ? getDefaultFileName() : mLayoutFileName);
    std::optional<Palette::PlacedAfresh> placedAfresh;
    if (mReadStockLayout)
        placedAfresh.emplace();
    broadcastResizeComplete();
    if (mReadStockLayout)
        placeStockPalettes();
    // The docks are all built now, and the palettes that are not shown yet are placed for when they are. Where the
    // painter left the palettes at the quit, over a dock or a menu bar too, they come back at the start, and so do
    // those of a named layout saved on these screens; those of any layout saved on other screens, and of a named one
    // that an earlier version saved without its screens, are placed anew where they lie over either, as the shown ones
    // of a stock layout have just been: the docks may stand elsewhere now. A layout left on these very screens was left
    // by the painter as it is, also where it runs past them.
    const TVXStringUTF8 read(getUserFolderPath() + (usersOwn ? getDefaultFileName() : mLayoutFileName));
    const bool leftOnTheseScreens = !mReadStockLayout && wasSavedOnTheseScreens(read);
    const bool savedOnOthers = !mReadStockLayout && wasSavedOnOtherScreens(read);
    Palette::placeThosePutBack(
        (!usersOwn || savedOnOthers) && !leftOnTheseScreens && !mReadStockLayout, leftOnTheseScreens);
    // One left wholly under another comes back in front of it, where it can be taken hold of.
    Palette::bringForwardThoseHiddenWhole();
    placedAfresh.reset();
    rebuildLayoutList();
    updateEnhancedGroupsMenu();
    if (mUsersLayoutText)
        mUsersLayoutText = layoutText({});
}

void LayoutManager::load(const std::wstring& fileName)
{
    const ObjectBuilder::SharedBound bound;
    const TVXStringUTF8 userFile = getUserFolderPath() + fileName;
    mReadStockLayout = false;
    const bool isMissing = !mLoadStockLayout && !_AppServices()->fileExists(userFile);
    if (isMissing && fileName != getDefaultFileName()) {
        Platform::log("The layout \"" + std::string(userFile.GetUTF8())
            + "\" does not exist, and the stock layout is used." + keepUsersLayoutFromAFailedSwitch());
    }
    mLayoutFileShown = userFile.GetUTF8();
    if (mLoadStockLayout || isMissing || !readUsersLayout(userFile, fileName)) {
        mReadStockLayout = true;
        const auto stockName =
            mStockLayoutFileName.empty() ? layoutsData(L"DefaultLayoutFileName") : mStockLayoutFileName;
        const TVXStringUTF8 stockFile = getStockFolderPath() + stockName;
        mLayoutFileShown = stockFile.GetUTF8();
        LayoutReader::read(stockFile, mTree);
    }

    // A stock layout is made for a screen of one size, and placed on the screens there are once it is built.
    std::optional<Palette::PlacedAfresh> placedAfresh;
    if (mReadStockLayout)
        placedAfresh.emplace();
    loadCustomPaletteHosts();
    loadVisibleElements();
    _AppServices()->customPalettesLoaded();
}

// A user's layout that cannot be read must neither leave the workspace empty nor be lost: it is kept aside when it is
// saved over, and the stock layout takes its place unless some of it could be read.
bool LayoutManager::readUsersLayout(const TVXStringUTF8& path, const std::wstring& fileName)
{
    std::string fault;
    LayoutReader::Remarks remarks;
    const auto version = LayoutReader::read(path, mTree, &fault, &remarks);
    const bool isCurrent = fileName == getDefaultFileName();
    if (fault.empty()) {
        if (isCurrent && version && version->isAtLeast(kFirstVersionWithAdditions))
            mUsersLayoutText.emplace();
        tellRemarks(path, remarks, isCurrent);
        updateUserLayout(version);
        return true;
    }

    const bool readSome = !mTree.palettesAndDocks().empty() || !mTree.mExternals.empty();
    std::string sentence = "The layout \"" + std::string(path.GetUTF8()) + "\" cannot be read (" + fault + ")"
        + (readSome ? ", and what could be read of it is used." : ", and the stock layout is used.");
    if (isCurrent && Platform::keepingRefusal(path.GetUTF8()) == fault) {
        mKeepUsersLayout = true;
        sentence += " It is left as it is.";
    } else if (isCurrent) {
        sentence += setUsersLayoutAside(path.GetUTF8(), "unreadable");
    } else {
        sentence += keepUsersLayoutFromAFailedSwitch();
    }
    Platform::log(sentence);
    if (readSome)
        updateUserLayout(version);
    return readSome;
}

// What this version would not write back as it stands is kept in the user's file, which the save that replaces it
// keeps aside.
void LayoutManager::tellRemarks(const TVXStringUTF8& path, const LayoutReader::Remarks& remarks, bool isCurrent)
{
    if (!remarks.parts.empty()) {
        const std::string sentence = LayoutReader::describeRemarks(path, remarks) + ".";
        const bool setAside = isCurrent && remarks.notKept;
        Platform::log(
            sentence + (setAside ? setUsersLayoutAside(path.GetUTF8(), remarks.newer ? "newer" : "refused") : ""));
    }
    // The file is left as it is until the layout changes; the save that replaces it then keeps it aside, and says so.
    if (isCurrent && !remarks.notes.empty() && mUsersLayoutAside.empty() && !mKeepUsersLayout
        && Platform::keepingRefusal(path.GetUTF8()).empty()) {
        mUsersLayoutAside = "refused";
        mUsersLayoutNotes = remarks.notes;
    }
}

std::string LayoutManager::setUsersLayoutAside(const std::string& path, std::string_view why)
{
    if (path != TVXStringUTF8(getUserFolderPath() + getDefaultFileName()).GetUTF8() || !mUsersLayoutAside.empty()
        || mKeepUsersLayout || !_AppServices()->fileExists(path))
        return {};
    mUsersLayoutText.reset();
    if (const std::string refusal = Platform::keepingRefusal(path, why); !refusal.empty()) {
        mKeepUsersLayout = true;
        return " It is left as it is, since " + refusal + '.';
    }
    mUsersLayoutAside = why;
    return " It is kept as \"" + Platform::asideName(path, why) + "\" when a layout is saved in its place.";
}

std::string LayoutManager::keepUsersLayoutFromAFailedSwitch()
{
    const std::string path = TVXStringUTF8(getUserFolderPath() + getDefaultFileName()).GetUTF8();
    // " It is kept as ..." of the user's layout, which the line has not named yet.
    const std::string kept = setUsersLayoutAside(path, "before-load");
    return kept.empty() ? kept : " The layout \"" + path + "\"" + kept.substr(std::string_view(" It").size());
}

void LayoutManager::updateUserLayout(const std::optional<Utility::VersionData>& version)
{
    if (!version || !version->isAtLeast(kFirstVersionWithAdditions))
        LayoutReader::read(_AppServices()->uiFolder() + L"/LayoutAdditions.xml", mTree);
}

// The host fills every custom palette as soon as the layout is loaded, so their panels must exist, shown or not.
void LayoutManager::loadCustomPaletteHosts()
{
    for (const auto& [id, panel] : std::map(mTree.mCustomPalettes)) {
        PaletteLayout* palette = panel->getPaletteLayout();
        if (!palette || palette->getPalette())
            continue;

        if (auto* dock = dynamic_cast<DockLayout*>(palette))
            dock->applyDockAttributes();
        if (palette->isVisible())
            palette->constructPalette(true, true);
        else
            palette->constructClosedPalette(true);
    }
}

// A stock layout is made for a screen of one size; on another it must still show each palette. A user's layout is
// shown where the user left it.
void LayoutManager::placeStockPalettes() const
{
    std::vector<Palette*> palettes;
    for (const PaletteLayout* node : mTree.mPalettes) {
        if (node->isVisible() && node->getPalette())
            palettes.push_back(node->getPalette());
    }
    Palette::placeOnTheScreens(palettes);
}

void LayoutManager::loadVisibleElements()
{
    forEachSurvivor(mTree.mDocks, [](DockLayout& dock) { dock.constructDock(); });
    forEachSurvivor(mTree.mPalettes, showAtStart);
    onDockedPanelsVisibility(nullptr);

    for (const LoadLayout* external : mTree.mExternals) {
        if (IFrameworkObject* object = external->getFrameworkObject(); object && object->isVisible())
            object->show();
    }
}

void LayoutManager::onDockedPanelsVisibility(const DataBinding::IDataSource*)
{
    const auto* source = DataBinding::typedSource<bool>(mDockedPanelsBinding.getDataSource());
    if (!source)
        return;

    const bool show = source->getValue();
    bool changed = false;
    forEachSurvivor(mTree.mDocks, [&](DockLayout& dock) {
        // With all its tabs closed a dock has nothing to show.
        if (dock.isVertical() && dock.numVisibleTabGroups() > 0 && dock.isVisible() != show) {
            dock.toggleVisibility(show);
            changed = true;
        }
    });
    if (changed)
        tellHostLayoutChanged();
}

void LayoutManager::shutdown()
{
    mNextPalettePosition = {};
    mEnhancedPalettes.clear();
    mHiddenObjects.clear();
    mHiddenPanels.clear();
    mPanelsHiddenWithObjects = false;
    mTree.clear();
}

void LayoutManager::finalize()
{
    shutdown();
    mDockedPanelsBinding.stopListening();
    mWorkspaceObserver.reset();
    mTree.mFilteredExternals.clear();
    mUserLayouts.clear();
    mStockLayouts.clear();
    mPanelChangeCallbacks.clear();
    mCustomPalettePanels.clear();
    mMainWindowRect = {};
    mPropertyBarWithLabels = false;
    mTallBrushSelector = false;
}

void LayoutManager::resetPaletteDefaultPosition()
{
    mMainWindowRect = _AppServices()->geometry()->transformRect(Utility::Rect::getMainWindowRect());
    mNextPalettePosition = {mMainWindowRect.x + mMainWindowRect.width - kColumnGap, mMainWindowRect.y};
}

Utility::Point LayoutManager::getPaletteDefaultPosition(int width, int height)
{
    const int gap = mPropertyBarWithLabels || mTallBrushSelector ? kRowGapWithTallBars : kRowGap;
    Utility::Point& next = mNextPalettePosition;

    // A column ends at the main window's height, wherever the window is; the columns stay within its left and right
    // edges, so that a window beside the left of the screen does not put every column in one place.
    if (next.y + gap + height >= mMainWindowRect.height)
        next = {next.x - width - kColumnGap, mMainWindowRect.y};
    const int right = mMainWindowRect.x + mMainWindowRect.width;
    if (next.x < mMainWindowRect.x || next.x >= right - width)
        next.x = right - kColumnGap - width;

    const Utility::Point position{next.x, next.y + gap};
    next.y = position.y + height;
    return position;
}

} // namespace Tavon::Ardenix::Framework
