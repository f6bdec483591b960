// The random user of the gallery's random run (RandomRunTest.cpp): what it does, one action at a time, and what it
// keeps of what it did, so that the workspace's checks can tell what the program did from what the user did.
#pragma once

#include "DataBinding/Client/DataSource.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_TemporalPalette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <QApplication>
#include <QMessageBox>
#include <gmock/gmock.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <unistd.h>

namespace Tavon::Ardenix::Testing::RandomRun {

namespace Key = Platform::KeyCharacter;
using Platform::Point;
using Platform::Rect;

inline constexpr Rect kDesktop{0, 0, 1920, 1080};
/// The smallest first screen that the run changes to.
inline constexpr Rect kSmallest{0, 0, 960, 540};

/// Enough for a run in a test suite, where the sanitizers make each action several times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::uint64_t kActions = 600;
#else
inline constexpr std::uint64_t kActions = 2000;
#endif

/// A long run says how far it has come, so that one cut short can still be told.
inline constexpr std::uint64_t kProgressEvery = 5000;

/// The sources of the gallery that a host might write at any time, and values that test their limits.
inline constexpr const char* kSources[] = {"pen-scale", "pen-power", "stroke-opacity", "stroke-hue", "sharpen-amount",
    "light-brightness", "light-distance", "light-elevation", "light-spreads", "light-color", "grid-size", "lists-paper",
    "workspace-tool", "popups-result-index", "custom-palette-icon-size", "lists-medium", "show-grid", "snap-to-grid",
    "use-pressure", "use-tilt", "stroke-name", "grid-shape", "popups-query", "lights", "curve-red", "gradient-map"};

/// How an action's point, rectangle and keys are told, and a number the environment may give.
std::string describe(Point point);
std::string describeRect(const Rect& rect);
std::string withKeys(Platform::ModifierFlags keys);
std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback);

class RandomUser {
public:
    RandomUser(std::uint64_t seed, const std::string& folder);
    ~RandomUser();
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    /// Stops at the first action after which the layout tree is broken or a test assertion has failed.
    void run(std::uint64_t actions);

private:
    /// With VANTAFRAME_RANDOM_TELL set, the run says each action as it takes it, so that the run up to a failure can
    /// be shortened by hand.
    void tell(const std::string& what) const;

    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(mRandom); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(mRandom); }
    bool chance(double probability) { return between(0, 1) < probability; }

    template <class T>
    T oneOf(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    void start();

    /// As the user quits and starts again, which saves the layout and reads it back: and what was read is what would
    /// be saved again.
    void restart();

    /// The user's layouts, by the names of their files, in the order in which the layout manager lists them.
    std::vector<std::filesystem::path> userLayouts() const;

    /// What the user hid all at once comes back as it lay then, over those that lay under it. Those that the user
    /// moved, opened or brought back while it was away, it may come back over or under, as it comes back in front of
    /// the others when it is shown again while the gallery runs.
    void addWhatWasHiddenAllAtOnce(WorkspaceInvariants::Places& before) const;

    /// Keeps where the palettes lay that the action hid with the others, as they lay at their latest hiding, until all
    /// are shown again.
    void noteWhatWasHiddenAllAtOnce(const WorkspaceInvariants::Places& before);

    /// A layout that a save has just written keeps the palettes as they are now, and loading it gives them back so.
    void noteSavedLayouts();

    std::string savedLayout() const;

    /// The names of the palettes that come up where their sources ask each time they show, and go again.
    static std::set<std::string> temporalPalettes();

    /// A palette that the user made larger by an edge, or a drop by another tab, comes over those beside it, which
    /// stay where they were: none of them lies wholly under it now that did not before, out of reach, as the user
    /// who moved one over another leaves it. The quick palette, which lies over the others until it goes, the user
    /// makes larger over them as they move it over them.
    static std::vector<std::string> noneLiesWhollyUnderOneThatGrew(const WorkspaceInvariants::Places& before);

    /// The middle of a tab of one of the shown tab groups, if any shows.
    std::optional<Point> someTab();

    /// A place where a palette or a tab might be let go: on a dock, a tab bar, another palette or in empty space.
    Point somePlaceToDrop();

    /// Drags a tab, or a palette by its strip, somewhere it may be let go.
    void dragATabOrAPalette();

    /// Those that the user took hold of in this action, and the palettes that come back from being hidden all at once,
    /// as they lay then.
    std::set<std::string> leftToTheUser() const;
    /// Those, and the palette that a tab made where the user let it go.
    std::set<std::string> placedByTheUser() const;

    /// Where the program showed or moved a palette in this action, it left the tabs of the others free, and put none
    /// where a tab of it lies under another: the tabs hidden now that were not `before`, between two palettes of which
    /// the program placed one and the user neither.
    std::vector<std::string> tabsLeftFree(const WorkspaceInvariants::Places& before,
        const std::vector<WorkspaceInvariants::HiddenTab>& hiddenBefore) const;

    /// Of what lies over a dock, what the user left there: a dock that comes back from being hidden all at once may
    /// come back under a palette that the user took hold of and moved there while the docks were away.
    std::vector<std::string> notLeftToTheUser(std::vector<std::string> problems) const;

    /// The user takes hold of the window that the press at the point goes to, which the drag may move or resize as it
    /// pleases: the frontmost there, its top edge included, as the pointer finds it.
    void takeHold(Point at);

    /// A point in one of the visible windows, or now and then anywhere on the screens.
    Point anywhere();

    Platform::ModifierFlags someKeys();

    char16_t someKey();

    void act();

    /// Walks down the menu bar to an item that is enabled, and chooses it.
    void chooseSomeMenuItem();

    template <class T>
    bool write(DataBinding::IDataSource* source, const std::vector<T>& values)
    {
        auto* typed = DataBinding::typedSource<T>(source);
        if (typed) {
            const T value = oneOf(values);
            std::ostringstream text;
            if constexpr (std::is_same_v<T, std::wstring>)
                text << Platform::String(value).utf8();
            else
                text << value;
            mLastAction += " of " + mSourceName + ": " + text.str();
            typed->setValue(value, nullptr);
        }
        return typed;
    }

    void writeSomeSource();

    void switchLayout();

    /// One screen or two, of another size or in another place, or the desktop back again. The first screen may be as
    /// small as a laptop's at twice the scale, or larger than the one that the stock layouts are made for.
    void changeScreens();

    /// A menu, an alert or a modal window waits: the user does one more thing in it, or closes it.
    void actWhileBlocked();

    struct SavedLayout {
        std::string text;
        WorkspaceInvariants::Places places;
    };

    const std::uint64_t mSeed;
    const bool mTell = fromEnvironment("VANTAFRAME_RANDOM_TELL", 0) != 0;
    const std::uint64_t mFramesFrom =
        fromEnvironment("VANTAFRAME_RANDOM_FRAMES", std::numeric_limits<std::uint64_t>::max());
    std::mt19937_64 mRandom;
    std::string mFolder;
    std::uint64_t mAction = 0;
    std::string mLastAction;
    int mBlockedActions = 0;
    std::string mSourceName;
    bool mQuit = false;
    std::optional<Example::Gallery> mGallery;
    User mUser;
    std::map<std::wstring, SavedLayout> mSavedLayouts;
    WorkspaceInvariants::Places mHiddenAllAtOnce;
    /// Whether the screens changed while some of them were hidden all at once.
    bool mScreensChangedWhileHidden = false;
    /// The names of those hidden all at once that each palette left shown lay wholly under.
    std::map<std::string, std::set<std::string>> mUnderWhatWasHidden;
    /// Where those left shown were when the others were hidden all at once, and which the user has since moved, opened
    /// or brought back.
    std::map<std::string, Rect> mShownAtTheHiding;
    std::set<std::string> mChangedWhileHidden;
    /// Where the palettes were when the layout that the action loaded was saved.
    std::optional<WorkspaceInvariants::Places> mLoaded;
    /// Given up before the user's own screen.
    std::optional<Platform::Handle> mScreens;
    /// What the user took hold of in this action, to drag it.
    std::set<const Platform::Window*> mTakenHold;
    /// What the user took hold of while the docks were hidden all at once.
    std::set<const Platform::Window*> mTakenHoldWhileAway;
    /// The palette that a tab made where the user let it go in this action.
    std::set<const Platform::Window*> mLetGoHere;
    /// What the program placed wrongly in the action, as it changed the screens or switched to a stock layout.
    std::vector<std::string> mPlacementProblems;
    /// Whether the action had the program place every palette anew: a change of the screens, a start, or a saved
    /// layout loaded.
    bool mPlacesAllAnew = false;
    /// Whether the action dragged anything: a tab, a palette by its strip, or whatever lay under the pointer.
    bool mDragged = false;
};

} // namespace Tavon::Ardenix::Testing::RandomRun
