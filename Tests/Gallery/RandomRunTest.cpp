// A user who does anything at all to the gallery, at random but the same for the same seed, with the layout tree and
// what a painter counts on (Tests/Support/WorkspaceInvariants.h) checked after each action. VANTAFRAME_RANDOM_SEED and
// VANTAFRAME_RANDOM_ACTIONS choose another run:
//
//     VANTAFRAME_RANDOM_SEED=7 VANTAFRAME_RANDOM_ACTIONS=100000 GalleryTests --gtest_filter='RandomRun*'
//
// A failure names the seed and the number of the action, so that the run up to there can be repeated. With
// VANTAFRAME_RANDOM_FRAMES=N the run also says where every palette is after each action from the Nth on, and with
// VANTAFRAME_RANDOM_KEEP=folder it copies the user's folder there at a failure, with the layouts that it saved.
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

namespace Tavon::Ardenix::Testing {

namespace {

namespace Key = Platform::KeyCharacter;
using Platform::Point;
using Platform::Rect;

constexpr Rect kDesktop{0, 0, 1920, 1080};
/// The smallest first screen that the run changes to.
constexpr Rect kSmallest{0, 0, 960, 540};

/// Enough for a run in a test suite, where the sanitizers make each action several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kActions = 600;
#else
constexpr std::uint64_t kActions = 2000;
#endif

/// A long run says how far it has come, so that one cut short can still be told.
constexpr std::uint64_t kProgressEvery = 5000;

std::string describe(Point point)
{
    std::ostringstream text;
    text << point.x << ", " << point.y;
    return text.str();
}

std::string describeRect(const Rect& rect)
{
    return describe(rect.origin) + ", " + describe(Point(rect.width(), rect.height()));
}

std::string withKeys(Platform::ModifierFlags keys)
{
    return keys ? " with keys " + std::to_string(keys) : std::string();
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

/// The sources of the gallery that a host might write at any time, and values that test their limits.
constexpr const char* kSources[] = {"pen-scale", "pen-power", "stroke-opacity", "stroke-hue", "sharpen-amount",
    "light-brightness", "light-distance", "light-elevation", "light-spreads", "light-color", "grid-size", "lists-paper",
    "workspace-tool", "popups-result-index", "custom-palette-icon-size", "lists-medium", "show-grid", "snap-to-grid",
    "use-pressure", "use-tilt", "stroke-name", "grid-shape", "popups-query", "lights", "curve-red", "gradient-map"};

/// "Seed 20, action 17", for a run that ends in a crash or a sanitizer's report rather than a failed expectation.
char sReplay[96] = "";

void sayWhereTheRunStopped()
{
    static_cast<void>(write(STDERR_FILENO, sReplay, std::strlen(sReplay)));
}

void sayWhereTheRunStoppedAndCrash(int signal)
{
    sayWhereTheRunStopped();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class RandomUser {
public:
    RandomUser(std::uint64_t seed, const std::string& folder)
        : mSeed(seed)
        , mRandom(seed)
        , mFolder(folder)
    {
        start();
        mUser.whenBlocked([this] { actWhileBlocked(); });
    }
    ~RandomUser()
    {
        mUser.whenBlocked({});
        // The palettes that lay on a screen that goes are put back on the others.
        mScreens.reset();
        takeLog();
        mGallery.reset();
    }
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    /// Stops at the first action after which the layout tree is broken or a test assertion has failed.
    void run(std::uint64_t actions)
    {
        for (mAction = 1; mAction <= actions; ++mAction) {
            std::snprintf(sReplay, sizeof sReplay, "\nThe random run stopped at seed %llu, action %llu\n",
                static_cast<unsigned long long>(mSeed), static_cast<unsigned long long>(mAction));
            auto before = WorkspaceInvariants::places();
            addWhatWasHiddenAllAtOnce(before);
            const bool barsAway = !mHiddenAllAtOnce.empty();
            mTakenHold.clear();
            act();
            if (barsAway)
                mTakenHoldWhileAway.insert(mTakenHold.begin(), mTakenHold.end());
            tell(std::to_string(mAction) + ": " + mLastAction);
            if (mAction >= mFramesFrom)
                std::fprintf(stderr, "%s", WorkspaceInvariants::describeWindows().c_str());
            if (mQuit)
                restart();
            takeLog();
            noteSavedLayouts();
            auto problems = Framework::LayoutManager::instance()->tree().selfCheck();
            const auto placed = std::exchange(mLoaded, {}).value_or(before);
            const auto seen = WorkspaceInvariants::all([] { Platform::Application::shared().runLoopOneStep(); }, placed,
                WorkspaceInvariants::Collapsing::ByTheUser);
            problems.insert(problems.end(), seen.begin(), seen.end());
            const auto docks = notLeftToTheUser(WorkspaceInvariants::nothingLiesOverTheDocks(placed, leftToTheUser()));
            problems.insert(problems.end(), docks.begin(), docks.end());
            const auto grown = noneLiesWhollyUnderOneThatGrew(before);
            problems.insert(problems.end(), grown.begin(), grown.end());
            noteWhatWasHiddenAllAtOnce(before);
            // Last, since it moves the keyboard and ends an edit.
            const auto round = WorkspaceInvariants::tabGoesRoundTheKeyViews([this] { mUser.pressKey(Key::Tab); });
            problems.insert(problems.end(), round.begin(), round.end());
            if (!problems.empty() || ::testing::Test::HasFailure()) {
                if (const char* keep = std::getenv("VANTAFRAME_RANDOM_KEEP"); keep && *keep)
                    std::filesystem::copy(mFolder, keep, std::filesystem::copy_options::recursive);
                ADD_FAILURE() << "Seed " << mSeed << ", action " << mAction << " (" << mLastAction
                              << "): " << ::testing::PrintToString(problems);
                return;
            }
            if (mAction % kProgressEvery == 0)
                std::fprintf(stderr, "Seed %llu: %llu actions done\n", static_cast<unsigned long long>(mSeed),
                    static_cast<unsigned long long>(mAction));
        }
    }

private:
    /// With VANTAFRAME_RANDOM_TELL set, the run says each action as it takes it, so that the run up to a failure can
    /// be shortened by hand.
    void tell(const std::string& what) const
    {
        if (mTell)
            std::fprintf(stderr, "%s\n", what.c_str());
    }

    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(mRandom); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(mRandom); }
    bool chance(double probability) { return between(0, 1) < probability; }

    template <class T>
    T oneOf(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    void start()
    {
        mGallery.emplace(mFolder);
        mGallery->onQuit = [this] { mQuit = true; };
        mQuit = false;
        mUser.settle();
    }

    /// As the user quits and starts again, which saves the layout and reads it back: and what was read is what would
    /// be saved again.
    void restart()
    {
        auto atTheQuit = WorkspaceInvariants::places();
        // The layout keeps whole pixels: a window that the user left between two comes back on one of them.
        for (auto& [name, place] : atTheQuit) {
            const Platform::Rect& frame = place.frame;
            place.frame = Platform::Rect(
                std::round(frame.x()), std::round(frame.y()), std::round(frame.width()), std::round(frame.height()));
        }
        // What was hidden all at once comes back at the start: the docks make room for the bars among it again, and a
        // palette that lies where one of them comes back is placed clear of it.
        auto& layouts = *Framework::LayoutManager::instance();
        if (!layouts.areAllObjectsVisible() || !layouts.areAllPanelsVisible()) {
            std::vector<Platform::Rect> hidden;
            for (const auto& window : Platform::Application::shared().windows()) {
                if (!window->isVisible()
                    && (window->level() == Platform::WindowLevel::Floating
                        || window->level() == Platform::WindowLevel::Docked))
                    hidden.push_back(window->frame());
            }
            std::erase_if(atTheQuit, [&](const auto& each) {
                const auto window = each.second.window.lock();
                return !window || window->level() != Platform::WindowLevel::Floating
                    || std::ranges::any_of(
                        hidden, [&](const Platform::Rect& frame) { return frame.intersects(each.second.frame); });
            });
        }
        // The quick palette comes up round the pointer each time it shows, at a start as well.
        std::vector<std::string> atThePointer;
        for (const std::string& name : temporalPalettes()) {
            if (atTheQuit.erase(name))
                atThePointer.push_back(name);
        }
        mGallery.reset();
        const std::string saved = savedLayout();
        start();
        // The save writes what the layout remembers, the windows show what was made of it. A group within a palette
        // that its grip resized may come back a little lower, since it is stacked from another offset then.
        EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit, WorkspaceInvariants::Within::Nothing),
            ::testing::IsEmpty());
        const auto shown = WorkspaceInvariants::places();
        const Point pointer = Platform::Application::shared().mouseLocation();
        for (const std::string& name : atThePointer) {
            const auto found = shown.find(name);
            EXPECT_TRUE(found != shown.end() && found->second.frame.contains(pointer))
                << name << " does not come back round the pointer at " << describe(pointer);
        }
        Framework::LayoutManager::instance()->save();
        EXPECT_EQ(savedLayout(), saved) << "The workspace changed from a quit to the next start";
    }

    /// The user's layouts, by the names of their files, in the order in which the layout manager lists them.
    std::vector<std::filesystem::path> userLayouts() const
    {
        std::set<std::wstring> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(mFolder + "/Layouts", error)) {
            if (entry.path().extension() == ".xml" && entry.path().filename() != "Layout.xml")
                names.insert(entry.path().stem().wstring());
        }
        std::vector<std::filesystem::path> paths;
        for (const std::wstring& name : names)
            paths.push_back(std::filesystem::path(mFolder + "/Layouts") / (name + L".xml"));
        return paths;
    }

    /// What the user hid all at once comes back as it lay then, over those that lay under it. Those that the user
    /// moved, opened or brought back while it was away, it may come back over or under, as it comes back in front of
    /// the others when it is shown again while the gallery runs.
    void addWhatWasHiddenAllAtOnce(WorkspaceInvariants::Places& before) const
    {
        before.insert(mHiddenAllAtOnce.begin(), mHiddenAllAtOnce.end());
        const auto lieUnder = [&](const std::string& name, const std::set<std::string>& over) {
            if (const auto found = before.find(name); found != before.end())
                found->second.under.insert(over.begin(), over.end());
        };
        for (const auto& [name, over] : mUnderWhatWasHidden)
            lieUnder(name, over);
        for (const std::string& changed : mChangedWhileHidden) {
            for (const auto& [hidden, place] : mHiddenAllAtOnce) {
                if (hidden != changed) {
                    lieUnder(changed, {hidden});
                    lieUnder(hidden, {changed});
                }
            }
        }
    }

    /// Keeps where the palettes lay that the action hid with the others, as they lay at their latest hiding, until all
    /// are shown again.
    void noteWhatWasHiddenAllAtOnce(const WorkspaceInvariants::Places& before)
    {
        auto& layouts = *Framework::LayoutManager::instance();
        if (layouts.areAllObjectsVisible() && layouts.areAllPanelsVisible()) {
            mHiddenAllAtOnce.clear();
            mUnderWhatWasHidden.clear();
            mShownAtTheHiding.clear();
            mChangedWhileHidden.clear();
            mTakenHoldWhileAway.clear();
            mScreensChangedWhileHidden = false;
            return;
        }
        const auto now = WorkspaceInvariants::places();
        if (mHiddenAllAtOnce.empty()) {
            for (const auto& [name, place] : now)
                mShownAtTheHiding.emplace(name, place.frame);
        }
        for (const auto& [name, place] : now) {
            const auto shown = mShownAtTheHiding.find(name);
            if (shown == mShownAtTheHiding.end() || shown->second != place.frame)
                mChangedWhileHidden.insert(name);
        }
        for (const auto& [name, place] : before) {
            if (!now.contains(name))
                mHiddenAllAtOnce.insert_or_assign(name, place);
        }
        for (const auto& [name, place] : before) {
            for (const std::string& over : now.contains(name) ? place.under : std::set<std::string>{}) {
                if (!now.contains(over))
                    mUnderWhatWasHidden[name].insert(over);
            }
        }
    }

    /// A layout that a save has just written keeps the palettes as they are now, and loading it gives them back so.
    void noteSavedLayouts()
    {
        for (const auto& path : userLayouts()) {
            std::ifstream file(path);
            std::ostringstream text;
            text << file.rdbuf();
            SavedLayout& saved = mSavedLayouts[path.stem().wstring()];
            if (saved.text == text.str())
                continue;
            // Those hidden all at once are saved as they lay then, and loading the layout shows them so.
            auto places = WorkspaceInvariants::places();
            addWhatWasHiddenAllAtOnce(places);
            saved = {text.str(), std::move(places)};
        }
    }

    std::string savedLayout() const
    {
        std::ifstream file(mFolder + "/Layouts/Layout.xml");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// The names of the palettes that come up where their sources ask each time they show, and go again.
    static std::set<std::string> temporalPalettes()
    {
        std::set<std::string> names;
        for (const Framework::LoadLayout* external : Framework::LayoutManager::instance()->tree().mExternals) {
            if (dynamic_cast<const Framework::Cocoa::TemporalPalette*>(external->getFrameworkObject()))
                names.insert(external->getTag());
        }
        return names;
    }

    /// A palette that the user made larger by an edge, or a drop by another tab, comes over those beside it, which
    /// stay where they were: none of them lies wholly under it now that did not before, out of reach, as the user
    /// who moved one over another leaves it. The quick palette, which lies over the others until it goes, the user
    /// makes larger over them as they move it over them.
    static std::vector<std::string> noneLiesWhollyUnderOneThatGrew(const WorkspaceInvariants::Places& before)
    {
        std::vector<std::string> problems;
        const auto now = WorkspaceInvariants::places();
        const std::set<std::string> temporal = temporalPalettes();
        for (const auto& [name, place] : now) {
            const auto was = before.find(name);
            if (was == before.end() || was->second.frame != place.frame)
                continue;
            for (const std::string& over : place.under) {
                if (temporal.contains(over))
                    continue;
                const auto otherWas = before.find(over);
                const auto& other = now.at(over);
                const bool grew = otherWas != before.end() && other.window.lock() == otherWas->second.window.lock()
                    && (other.frame.width() > otherWas->second.frame.width()
                        || other.frame.height() > otherWas->second.frame.height());
                // Held whole already before it grew: the press on its edge brought it to the front, as a click does.
                const bool heldAlready =
                    otherWas != before.end() && otherWas->second.frame.inset(-1, -1).contains(was->second.frame);
                if (grew && !heldAlready && !was->second.under.contains(over))
                    problems.push_back(name + " at " + describeRect(place.frame) + " lies wholly under " + over
                        + ", which grew over it to " + describeRect(other.frame));
            }
        }
        return problems;
    }

    /// The middle of a tab of one of the shown tab groups, if any shows.
    std::optional<Point> someTab()
    {
        std::vector<Point> tabs;
        for (const auto* node : Framework::LayoutManager::instance()->tree().palettesAndDocks()) {
            for (const auto* group :
                node->isVisible() ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
                const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(group->getFrameworkObject());
                const auto* view = shown ? dynamic_cast<const TATabGroupView*>(shown->containerView()) : nullptr;
                if (!view || !view->window() || !view->window()->isVisible() || view->isHiddenOrHasHiddenAncestor())
                    continue;
                for (const auto& tab : view->strip().tabs()) {
                    tabs.push_back(view->window()->convertPointToScreen(
                        view->convertPointToView(tab.titleRect.center(), nullptr)));
                }
            }
        }
        return tabs.empty() ? std::nullopt : std::optional(oneOf(tabs));
    }

    /// A place where a palette or a tab might be let go: on a dock, a tab bar, another palette or in empty space.
    Point somePlaceToDrop()
    {
        const auto tab = someTab();
        const int choice = below(4);
        if (choice == 0 && tab)
            return *tab + Point(between(-30, 30), 0);
        if (choice == 1) {
            std::vector<Rect> palettes;
            for (const auto* node : Framework::LayoutManager::instance()->tree().palettesAndDocks()) {
                const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette());
                if (node->isVisible() && shown && shown->window() && shown->window()->isVisible())
                    palettes.push_back(shown->window()->frame());
            }
            if (!palettes.empty()) {
                const Rect area = oneOf(palettes);
                return {between(area.minX(), area.maxX()), between(area.minY(), area.maxY())};
            }
        }
        if (choice == 2) {
            // The edges, where the docks are.
            const Rect screen =
                Platform::Screen::firstScreen() ? Platform::Screen::firstScreen()->visibleFrame : kDesktop;
            return chance(0.5)
                ? Point(chance(0.5) ? screen.minX() + 2 : screen.maxX() - 2, between(screen.minY(), screen.maxY()))
                : Point(between(screen.minX(), screen.maxX()), screen.maxY() - 2);
        }
        return {between(kDesktop.minX(), kDesktop.maxX()), between(kDesktop.minY(), kDesktop.maxY())};
    }

    /// Drags a tab, or a palette by its strip, somewhere it may be let go.
    void dragATabOrAPalette()
    {
        const auto tab = someTab();
        if (tab && chance(0.6)) {
            const Point to = somePlaceToDrop();
            mLastAction = "tab drag from " + describe(*tab) + " to " + describe(to);
            takeHold(*tab);
            mUser.drag(*tab, to, someKeys());
            return;
        }
        mLastAction = "palette drag";
        std::vector<Platform::Window*> windows;
        for (const auto* node : Framework::LayoutManager::instance()->tree().mPalettes) {
            const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette());
            if (node->isVisible() && shown && shown->window() && shown->window()->isVisible())
                windows.push_back(shown->window());
        }
        if (windows.empty())
            return;
        const Rect frame = oneOf(windows)->frame();
        const Point from(frame.minX() + between(8, std::max(9.0, frame.width() - 8)), frame.maxY() - 4);
        const Point to = somePlaceToDrop();
        mLastAction = "palette drag from " + describe(from) + " to " + describe(to);
        takeHold(from);
        mUser.drag(from, to, chance(0.9) ? 0 : someKeys());
    }

    /// Those that the user took hold of in this action, and the palettes that come back from being hidden all at once,
    /// as they lay then.
    std::set<std::string> leftToTheUser() const
    {
        std::set<std::string> names;
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            // What comes back after a change of the screens is placed on those it has now, clear of the docks.
            const bool comesBack =
                mHiddenAllAtOnce.contains(name) && !name.starts_with("the dock of ") && !mScreensChangedWhileHidden;
            if (mTakenHold.contains(place.window.lock().get()) || comesBack)
                names.insert(name);
        }
        return names;
    }

    /// Of what lies over a dock, what the user left there: a dock that comes back from being hidden all at once may
    /// come back under a palette that the user took hold of and moved there while the docks were away.
    std::vector<std::string> notLeftToTheUser(std::vector<std::string> problems) const
    {
        for (const auto& [palette, place] : WorkspaceInvariants::places()) {
            if (!mTakenHoldWhileAway.contains(place.window.lock().get()))
                continue;
            for (const auto& [dock, was] : mHiddenAllAtOnce) {
                if (!dock.starts_with("the dock of "))
                    continue;
                std::erase_if(problems, [&](const std::string& problem) {
                    return problem.starts_with(palette + " at ")
                        && problem.find(" lies over " + dock + " at ") != std::string::npos;
                });
            }
        }
        return problems;
    }

    /// The user takes hold of the window that the press at the point goes to, which the drag may move or resize as it
    /// pleases: the frontmost there, its top edge included, as the pointer finds it.
    void takeHold(Point at)
    {
        if (const Platform::Window* window = Platform::Application::shared().windowAtPoint(at))
            mTakenHold.insert(window);
    }

    /// A point in one of the visible windows, or now and then anywhere on the screens.
    Point anywhere()
    {
        const auto windows = Platform::Application::shared().orderedWindows();
        Rect area = kDesktop;
        if (!windows.empty() && !chance(0.05))
            area = oneOf(windows)->frame();
        return {between(area.minX() - 2, area.maxX() + 2), between(area.minY() - 2, area.maxY() + 2)};
    }

    Platform::ModifierFlags someKeys()
    {
        if (chance(0.7))
            return 0;
        constexpr Platform::ModifierFlags keys[] = {
            Platform::kShiftKeyMask, Platform::kControlKeyMask, Platform::kOptionKeyMask, Platform::kCommandKeyMask};
        return keys[below(4)] | (chance(0.2) ? keys[below(4)] : 0);
    }

    char16_t someKey()
    {
        constexpr char16_t special[] = {Key::Tab, Key::Return, Key::Escape, Key::Backspace, Key::UpArrow,
            Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::Delete, Key::Home, Key::End, Key::PageUp,
            Key::PageDown, Key::F1, u' ', u'0', u'5', u'-', u'.'};
        return chance(0.5) ? special[below(static_cast<int>(std::size(special)))]
                           : static_cast<char16_t>(u'a' + below(26));
    }

    void act()
    {
        const int roll = below(100);
        if (roll < 28) {
            const auto keys = someKeys();
            const Point at = anywhere();
            mLastAction = "click at " + describe(at) + withKeys(keys);
            mUser.click(at, keys);
        } else if (roll < 33) {
            const Point at = anywhere();
            mLastAction = "double-click at " + describe(at);
            mUser.doubleClick(at);
        } else if (roll < 37) {
            const Point at = anywhere();
            mLastAction = "right-click at " + describe(at);
            mUser.rightClick(at);
        } else if (roll < 45) {
            dragATabOrAPalette();
        } else if (roll < 50) {
            const Point from = anywhere();
            const auto keys = someKeys();
            Point to;
            if (chance(0.5)) {
                to = anywhere();
            } else {
                const double dy = between(-80, 80);
                to = from + Point(between(-80, 80), dy);
            }
            mLastAction = "drag from " + describe(from) + " to " + describe(to) + withKeys(keys);
            takeHold(from);
            mUser.drag(from, to, keys);
        } else if (roll < 54) {
            const int notches = below(11) - 5;
            const Point at = anywhere();
            mLastAction = "scroll at " + describe(at) + " by " + std::to_string(notches);
            mUser.scroll(at, notches);
        } else if (roll < 66) {
            const auto keys = someKeys();
            const char16_t key = someKey();
            mLastAction = "key " + std::to_string(key) + withKeys(keys);
            mUser.pressKey(key, keys);
        } else if (roll < 69) {
            const bool number = chance(0.5);
            mLastAction = number ? "typing 12.5" : "typing x, Tab, -3, Return";
            mUser.type(number ? "12.5" : "x\t-3\n");
        } else if (roll < 76) {
            mLastAction = "menu";
            chooseSomeMenuItem();
        } else if (roll < 86) {
            mLastAction = "host write";
            writeSomeSource();
        } else if (roll < 91) {
            mLastAction = "layout switch";
            switchLayout();
        } else if (roll < 93) {
            mLastAction = "restart";
            restart();
        } else if (roll < 96) {
            mLastAction = "screen change";
            changeScreens();
        } else {
            const double seconds = between(0, 1.5);
            mLastAction = "wait of " + std::to_string(seconds) + " s";
            mUser.wait(seconds);
        }
    }

    /// Walks down the menu bar to an item that is enabled, and chooses it.
    void chooseSomeMenuItem()
    {
        MenuPath path;
        for (auto items = menuBarItems(); !items.empty(); items = menuBarItems(path)) {
            std::vector<std::string> enabled;
            for (auto item : items) {
                if (item == "-" || item.starts_with('('))
                    continue;
                if (item.starts_with('*'))
                    item.erase(0, 1);
                enabled.push_back(item.substr(0, item.find('\t')));
            }
            if (enabled.empty())
                return;
            path.push_back(oneOf(enabled));
        }
        for (const auto& title : path)
            mLastAction += " > " + title;
        if (!path.empty())
            chooseFromMenuBar(path);
        mUser.settle();
    }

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

    void writeSomeSource()
    {
        mSourceName = kSources[below(static_cast<int>(std::size(kSources)))];
        auto* source = mGallery->host().getDataSource(mSourceName, true);
        const float huge = std::numeric_limits<float>::max();
        const bool written = !source
            || write<float>(source, {0, 1, -1, 0.5f, 100, -huge, huge, static_cast<float>(between(-2, 2))})
            || write<short>(source, {0, 1, -1, 7, 500, std::numeric_limits<short>::min()})
            || write<int>(source, {0, 1, -1, 3, 1000000, std::numeric_limits<int>::max()})
            || write<unsigned>(source, {0U, 0xFFFFFFU, 0x123456U, std::numeric_limits<unsigned>::max()})
            || write<bool>(source, {false, true}) || write<std::wstring>(source, {L"", L"round", L"x;y|z", L"é"})
            || write<std::string>(source, {"", "1;2;3|", "0.5;0.5;1;1;0;0;0.5;1;255;9;|", "junk", "|||"});
        EXPECT_TRUE(written) << "The source is of a type that the run does not know";
        mUser.settle();
    }

    void switchLayout()
    {
        auto& layouts = *Framework::LayoutManager::instance();
        const int choice = below(4);
        if (choice == 0 && !layouts.getStockLayoutList().empty()) {
            const int layout = below(static_cast<int>(layouts.getStockLayoutList().size()));
            mLastAction += " to stock layout " + std::to_string(layout);
            layouts.loadDefaultLayout(static_cast<std::size_t>(layout));
        } else if (choice == 1 && !layouts.getLayoutList().empty()) {
            const int layout = below(static_cast<int>(layouts.getLayoutList().size()));
            mLastAction += " to saved layout " + std::to_string(layout);
            if (const auto paths = userLayouts(); static_cast<std::size_t>(layout) < paths.size()) {
                if (const auto saved = mSavedLayouts.find(paths[static_cast<std::size_t>(layout)].stem().wstring());
                    saved != mSavedLayouts.end())
                    mLoaded = saved->second.places;
            }
            layouts.loadLayout(static_cast<std::size_t>(layout));
        } else if (choice == 2) {
            const int mine = below(3);
            mLastAction += ": saved as Mine " + std::to_string(mine);
            layouts.saveLayout(L"Mine " + std::to_wstring(mine) + L".xml", L"Mine");
        } else {
            const char* command = chance(0.5) ? "toggle-all" : "toggle-all-panels";
            mLastAction += std::string(": ") + command;
            mGallery->host().executeCommand(command, "");
        }
        mUser.settle();
    }

    /// One screen or two, of another size or in another place, or the desktop back again. The first screen may be as
    /// small as a laptop's at twice the scale, or larger than the one that the stock layouts are made for.
    void changeScreens()
    {
        mScreensChangedWhileHidden = mScreensChangedWhileHidden || !mHiddenAllAtOnce.empty();
        // The screens that a handle gave are put back when it goes, so the old one goes before the new one comes.
        mScreens.reset();
        if (chance(0.3)) {
            mLastAction += ": the desktop again";
        } else {
            const Rect first{0, 0, between(kSmallest.width(), 2560), between(kSmallest.height(), 1440)};
            std::vector<Platform::Screen> screens{{first, first}};
            if (chance(0.5)) {
                const Rect second{chance(0.5) ? first.maxX() : -1280, between(-200, 200), 1280, 1024};
                screens.push_back({second, second});
            }
            for (const auto& screen : screens)
                mLastAction += " [" + describeRect(screen.frame) + "]";
            mScreens = Platform::Screen::replaceScreens(screens);
        }
        mUser.settle();
    }

    /// A menu, an alert or a modal window waits: the user does one more thing in it, or closes it.
    void actWhileBlocked()
    {
        if (++mBlockedActions % 3 != 0) {
            if (chance(0.5)) {
                const Point at = anywhere();
                tell("  while blocked, click at " + describe(at));
                mUser.click(at);
            } else {
                const char16_t key = someKey();
                tell("  while blocked, key " + std::to_string(key));
                mUser.pressKey(key);
            }
            return;
        }
        if (QApplication::activePopupWidget()) {
            tell("  the menu dismissed");
            dismissMenu();
        } else if (auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            tell("  the alert rejected");
            alert->reject();
        } else if (Platform::Application::shared().modalWindow()) {
            tell("  the modal window stopped");
            Platform::Application::shared().stopModal();
        }
    }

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
};

} // namespace

TEST(RandomRunTest, TheGalleryStaysWholeThroughThousandsOfActions)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(sayWhereTheRunStopped);
#endif
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(signal, sayWhereTheRunStoppedAndCrash);
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{kDesktop, kDesktop}});
    const TemporaryFolder userFiles;
    RandomUser user(fromEnvironment("VANTAFRAME_RANDOM_SEED", 20), userFiles.path());
    user.run(fromEnvironment("VANTAFRAME_RANDOM_ACTIONS", kActions));
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(signal, SIG_DFL);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
}

} // namespace Tavon::Ardenix::Testing
