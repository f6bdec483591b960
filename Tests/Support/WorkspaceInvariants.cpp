/*
 * Reads the live windows after an action and answers one sentence for each broken rule, or an
 * empty list where a rule holds. Most checks start from shownPalettes() and compare window frames
 * in screen coordinates. places() takes a snapshot, which palettesAreSeen(),
 * nothingLiesOverTheDocks() and theWorkspaceComesBack() later hold against the windows as they are
 * then, so it has to be taken before the action or the quit. Only theLoopGoesIdle() turns the loop
 * here, and all() runs it ahead of its other checks so that they read settled frames.
 */
#include "Tests/Support/WorkspaceInvariants.h"
#include "Tests/Support/WorkspaceInvariantsShared.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

namespace Tavon::Ardenix::Testing::WorkspaceInvariants {

using namespace Shared;

namespace {

using Platform::Rect;
using Platform::View;
using Platform::Window;

/// Painting what an action changed takes a turn or two; the rest is a window that never stops.
constexpr int kTurnsToGoIdle = 8;
/// So much of a palette stays on a screen, however far it is dragged away, that it can be seen and dragged back.
constexpr double kShareOnAScreen = 0.14;

// Both positions are looked up in one copy of the list, so that the iterators can be compared. A
// window missing from the list gets the end position and so counts as below each listed one.
bool isBelow(const Window& lower, const Window& upper)
{
    const auto order = Platform::Application::shared().orderedWindows();
    const auto at = [&](const Window& window) {
        return std::ranges::find_if(order, [&](const auto& each) { return each.get() == &window; });
    };
    // The list starts with the frontmost.
    return at(upper) < at(lower);
}

/// A grip as wide as a thumb's, or the whole strip of a narrow palette, along the middle of the strip.
constexpr double kGrip = 40;
// Counted down from maxY(): a frame whose top edge is at 500 is sampled along y = 495.
constexpr double kStripMiddle = 5;

/// How much of the palette's strip, along its middle, lies on a screen and clear of the windows in front of it.
double freeStrip(const Rect& frame, const std::vector<Rect>& inFront)
{
    double free = 0;
    const double y = frame.maxY() - kStripMiddle;
    // Takes one sample for each point of width, half a point in: a frame from 100 to 300 is
    // sampled 200 times, at 100.5 up to 299.5. The count is thus a length in points, and clear
    // pieces on either side of a covering window add up.
    for (double x = frame.minX() + 0.5; x < frame.maxX(); ++x) {
        const Platform::Point point(x, y);
        const bool onAScreen = std::ranges::any_of(
            Platform::Screen::screens(), [&](const auto& screen) { return screen.visibleFrame.contains(point); });
        if (onAScreen && std::ranges::none_of(inFront, [&](const Rect& other) { return other.contains(point); }))
            ++free;
    }
    return free;
}

// A wide palette needs 40 clear points, one that is 30 wide needs 28: the slack taken off at both
// ends keeps a narrow strip from failing over a rounded edge.
bool showsAGrip(const Rect& frame, const std::vector<Rect>& inFront)
{
    return freeStrip(frame, inFront) >= std::min(kGrip, frame.width() - 2 * kSlack);
}

double shareOnAScreen(const Rect& frame)
{
    // The best single screen counts, not the sum: a frame split evenly between two screens gives
    // 0.5. An empty frame never reaches the division and gives 0.
    double largest = 0;
    for (const Platform::Screen& screen : Platform::Screen::screens()) {
        const Rect part = frame.intersected(screen.visibleFrame);
        if (!part.isEmpty() && !frame.isEmpty())
            largest = std::max(largest, part.width() * part.height() / (frame.width() * frame.height()));
    }
    return largest;
}

void checkDrawn(const Shown& shown, std::vector<std::string>& problems)
{
    const Rect frame = shown.window->frame();
    if (frame.width() < 1 || frame.height() < 1)
        problems.push_back(shown.name + " has no size: " + describe(frame));
    if (shown.window->needsDisplay())
        problems.push_back(shown.name + " waits to be drawn");
    for (const auto* child : shown.palette->getChildren()) {
        // viewOf() takes a pointer to a non-const object, hence the cast; the child is only asked
        // for its view.
        const auto* view = child->isVisible() ? viewOf(const_cast<Framework::IFrameworkObject*>(child)) : nullptr;
        // A part whose view sits in another window, or in none, is passed over: its place says
        // nothing about this frame, and onScreen() needs a window.
        if (!view || view->isHiddenOrHasHiddenAncestor() || view->window() != shown.window)
            continue;
        const Rect place = onScreen(*view);
        if (place.width() < 1 || place.height() < 1 || !holds(frame, place))
            problems.push_back(shown.name + " shows a part at " + describe(place) + " outside " + describe(frame));
    }
}

// A dock has to lie whole within the full frame of one screen. A floating palette passes by either
// of two measures: one of 200 x 300 with only its top 35 points on a screen has a share of about
// 0.12, below 0.14, yet its strip is free along all 200 points. The empty list leaves out the
// windows in front, which palettesCanBeTakenHoldOf() takes into account.
void checkOnAScreen(const Shown& shown, std::vector<std::string>& problems)
{
    const Rect frame = shown.window->frame();
    const double share = shareOnAScreen(frame);
    // A palette dragged mostly off the screens creeps a quarter of the way back, and may still show less than that
    // share: its strip on a screen is then enough to drag it back by.
    const bool seen = shown.isDock ? std::ranges::any_of(
                          Platform::Screen::screens(), [&](const auto& screen) { return holds(screen.frame, frame); })
                                   : share >= kShareOnAScreen || showsAGrip(frame, {});
    if (!seen)
        problems.push_back(shown.name + " lies off the screens at " + describe(frame));
}

/// Those in front of it that cover it whole.
std::vector<const Shown*> coverersOf(const Shown& each, const std::vector<Shown>& shown)
{
    std::vector<const Shown*> coverers;
    for (const Shown& other : shown) {
        // Of two frames that match within the slack each holds the other, so the stacking order
        // has to decide which one covers.
        if (&other != &each && other.window != each.window && holds(other.window->frame(), each.window->frame())
            && isBelow(*each.window, *other.window))
            coverers.push_back(&other);
    }
    return coverers;
}

/// Where it was: the same window, or after a quit and a start, the one of the same name.
const Place* placeBefore(const Places& before, const Shown& shown)
{
    // The window is tried before the name, since a palette is called after its first named panel
    // and may change its name when panels move.
    for (const auto& [name, place] : before) {
        if (place.window.lock().get() == shown.window)
            return &place;
    }
    // The name counts only once the remembered window is gone. While that one lives, another
    // window of the same name is a newcomer and gets no earlier place.
    const auto found = before.find(shown.name);
    return found == before.end() || !found->second.window.expired() ? nullptr : &found->second;
}

/// A layout saved with whole pixels puts a palette back within a point of where it was.
bool samePlace(const Rect& a, const Rect& b)
{
    // Holding both ways bounds the difference at each edge: 100 against 101 is the same place, 100
    // against 102 is not.
    return holds(a, b) && holds(b, a);
}

} // namespace

std::vector<std::string> theLoopGoesIdle(const Turn& turn)
{
    // The windows are looked at before each turn, so a loop that is idle already returns without
    // being turned.
    for (int turns = 0; turns < kTurnsToGoIdle; ++turns) {
        const auto windows = Platform::Application::shared().orderedWindows();
        if (std::ranges::none_of(windows, [](const auto& window) { return window->needsDisplay(); }))
            return {};
        turn();
    }
    std::vector<std::string> problems;
    // displayPasses() is read on both sides of a single further turn, so that the message tells
    // the passes of that turn and not a running total.
    const auto before = Window::displayPasses();
    turn();
    std::ostringstream text;
    text << "The windows are still drawn after " << kTurnsToGoIdle << " turns of the loop, "
         << Window::displayPasses() - before << " times in one more:";
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (window->needsDisplay())
            text << " the window at " << describe(window->frame());
    }
    problems.push_back(text.str());
    return problems;
}

std::string describeWindows()
{
    std::string text;
    // Walks the tree itself, since shownPalettes() would leave out the hidden windows that are
    // wanted here.
    for (auto* node : Framework::LayoutManager::instance()->tree().palettesAndDocks()) {
        const auto* view = viewOf(node->getPalette());
        if (view && view->window())
            text += "  " + nameOf(*node) + (view->window()->isVisible() ? " at " : ", hidden, at ")
                + describe(view->window()->frame()) + "\n";
    }
    return text;
}

Places places()
{
    Places places;
    const std::vector<Shown> shown = shownPalettes();
    for (const Shown& each : shown) {
        Place& place = places[each.name];
        // A weak pointer does not keep the window alive, so placeBefore() can tell by expired()
        // that a quit has closed it.
        place.window = std::static_pointer_cast<const Window>(each.window->shared_from_this());
        place.frame = each.window->frame();
        for (const Shown* other : coverersOf(each, shown))
            place.under.insert(other->name);
        place.hidden = shareHidden(each, shown);
        // Null for a palette whose layout object is no PaletteLayout; it then gets a place without
        // groups.
        const auto* node = dynamic_cast<Framework::PaletteLayout*>(each.palette->getLayoutObject());
        for (const auto* group : node ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
            const View* view = viewOf(group->getFrameworkObject());
            // The test for panels guards front() below, which must not be called on an empty list.
            if (!view || !view->window() || view->isHiddenOrHasHiddenAncestor() || group->getPanels().empty())
                continue;
            // The first panel's name is the key under which theWorkspaceComesBack() finds the
            // group again, so a group that gets another first panel counts as another group.
            const std::string name = nameOf(*group->getPanels().front());
            place.groups[name] = onScreen(*view);
            const auto* control = group->getTabGroupControl();
            for (std::size_t tab = 0; control && tab < control->getNumTabs(); ++tab)
                place.tabs[name].push_back(control->getTabTitle(tab));
        }
    }
    return places;
}

std::vector<std::string> palettesAreSeen(const Places& before)
{
    std::vector<std::string> problems;
    const std::vector<Shown> shown = shownPalettes();
    const Window* front = nullptr;
    for (const Shown& each : shown) {
        // Keeps the frontmost palette found so far and replaces it whenever it lies below the next
        // one. Docks never count as the front.
        if (!each.isDock && (!front || isBelow(*front, *each.window)))
            front = each.window;
    }
    for (const Shown& each : shown) {
        checkDrawn(each, problems);
        checkOnAScreen(each, problems);
        const Place* was = placeBefore(before, each);
        // A palette without an earlier place has not stayed, so whatever covers it is held against
        // the later excuses, which need an earlier place too.
        const bool stayed = was && samePlace(was->frame, each.window->frame());
        for (const Shown* other : coverersOf(each, shown)) {
            // The user brought another palette over this one, which did not move, or brought back one that was hidden.
            const Place* otherWas = placeBefore(before, *other);
            // Within one run a palette that stayed is excused whatever covers it now. After a
            // restart its old window is gone, so this excuse is left only where the coverer has no
            // earlier place, as when it was hidden at the snapshot.
            if (stayed && (was->window.lock().get() == each.window || !otherWas))
                continue;
            // The user brought to the front, by a click or a drop, the palette within which this one already lay.
            if (was && otherWas && other->window == front && holds(otherWas->frame, was->frame))
                continue;
            // As the painter left the two: a start puts them back so, and a change of the screens moves them together.
            const bool keptAsTheyWere = was && otherWas && was->under.contains(other->name)
                && samePlace(
                    Rect(was->frame.origin + (other->window->frame().origin - otherWas->frame.origin), was->frame.size),
                    each.window->frame());
            // The expected place is the old one shifted by as much as the coverer moved: if that
            // went from 100, 100 to 150, 80, a palette once at 120, 130 must now be at 170, 110,
            // in its old size. The snapshot must also name the coverer among those it lay under.
            if (!keptAsTheyWere)
                problems.push_back(each.name + " at " + describe(each.window->frame()) + " lies wholly under "
                    + other->name + " at " + describe(other->window->frame()));
        }
    }
    return problems;
}

std::vector<std::string> menuBarsAndDockedTabsAreFree()
{
    std::vector<std::string> problems;
    const std::vector<Shown> shown = shownPalettes();
    std::vector<const Shown*> floating;
    for (const Shown& each : shown) {
        if (!each.isDock && each.window->level() == Platform::WindowLevel::Floating)
            floating.push_back(&each);
    }
    // The menu bars of the windows that are no palettes, such as the one along the top of the main window.
    std::vector<std::pair<const Window*, Rect>> menuBars;
    // A std::function, because the search calls itself for the subviews. It turns back at a hidden
    // view, so a bar inside one is not found even if the bar itself is not marked hidden.
    const std::function<void(const View&)> findBars = [&](const View& view) {
        if (view.isHidden())
            return;
        if (dynamic_cast<const Platform::MenuBar*>(&view))
            menuBars.emplace_back(view.window(), onScreen(view));
        for (const auto& child : view.subviews())
            findBars(*child);
    };
    for (const auto& window : Platform::Application::shared().windows()) {
        if (window->isVisible() && window->level() == Platform::WindowLevel::Normal && window->contentView())
            findBars(*window->contentView());
    }
    for (const Shown* palette : floating) {
        const Rect frame = palette->window->frame();
        const auto screen = Platform::Screen::screenOfRect(frame);
        for (const auto& [window, bar] : menuBars) {
            const Rect over = frame.intersected(bar);
            // Hanging off the bottom of the screen, if need be.
            const bool fitsBelow = screen && frame.height() <= screen->visibleFrame.height() + kSlack;
            // An overlap of up to a point in either direction passes as rounding. Where 800 points
            // of the screen are visible, a palette 801 tall still counts as fitting and is
            // checked, while one 802 tall is excused.
            if (!over.isEmpty() && over.width() > kSlack && over.height() > kSlack && fitsBelow)
                problems.push_back(palette->name + " at " + describe(frame) + " lies over the menu bar at "
                    + describe(bar) + ", although it would fit on the screen below it");
        }
    }
    for (const Shown& dock : shown) {
        if (!dock.isDock)
            continue;
        const auto* node = dynamic_cast<Framework::PaletteLayout*>(dock.palette->getLayoutObject());
        for (const auto* group : node ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
            const auto* view = dynamic_cast<const TATabGroupView*>(viewOf(group->getFrameworkObject()));
            if (!view || view->isHiddenOrHasHiddenAncestor() || !view->window())
                continue;
            for (const auto& tab : view->strip().tabs()) {
                // Goes through the window's coordinates to the screen's, in which the palette
                // frames are given. Only the middle of the title is tested, so a palette may
                // overlap the edge of a tab.
                const Platform::Point middle =
                    view->window()->convertPointToScreen(view->convertPointToView(tab.titleRect.center(), nullptr));
                for (const Shown* palette : floating) {
                    if (palette->window->frame().contains(middle))
                        problems.push_back("a tab of " + dock.name + " at " + std::to_string(middle.x) + ", "
                            + std::to_string(middle.y) + " lies under " + palette->name);
                }
            }
        }
    }
    return problems;
}

std::vector<std::string> nothingLiesOverTheDocks(const Places& before, const std::set<std::string>& leftToTheUser)
{
    std::vector<std::string> problems;
    const std::vector<Shown> shown = shownPalettes();
    const auto first = Platform::Screen::firstScreen();
    int top = 0, left = 0, bottom = 0, right = 0;
    Framework::ItemFactory::instance()->calculateDockingBounds(top, left, bottom, right);
    const auto layOver = [&](const Shown& palette, const Shown& dock) {
        const Place* was = placeBefore(before, palette);
        const Place* dockWas = placeBefore(before, dock);
        // Both need an earlier place; a palette or dock that was not in the snapshot is never
        // excused by this.
        return was && dockWas && was->frame.intersects(dockWas->frame.inset(1, 1));
    };
    for (const Shown& dock : shown) {
        if (!dock.isDock)
            continue;
        for (const Shown& palette : shown) {
            // The dock is taken a point smaller on each side, so that a palette laid edge to edge
            // with it, or a rounding over it, does not count as lying over it.
            const Rect frame = palette.window->frame();
            if (palette.isDock || palette.window->level() != Platform::WindowLevel::Floating
                || !frame.intersects(dock.window->frame().inset(1, 1)))
                continue;
            // With 1440 points visible and docks taking 200 and 240 at the sides, 1000 are left: a
            // palette 1001 wide is still checked, one 1002 wide is excused. Without a first screen
            // nothing is excused on this ground.
            const bool cannotHelpIt = first
                && (frame.width() > first->visibleFrame.width() - left - right + kSlack
                    || frame.height() > first->visibleFrame.height() - top - bottom + kSlack);
            if (cannotHelpIt || layOver(palette, dock) || leftToTheUser.contains(palette.name)
                || leftToTheUser.contains(dock.name))
                continue;
            problems.push_back(palette.name + " at " + describe(frame) + " lies over " + dock.name + " at "
                + describe(dock.window->frame()));
        }
    }
    return problems;
}

std::vector<std::string> palettesCanBeTakenHoldOf()
{
    std::vector<std::string> problems;
    const auto ordered = Platform::Application::shared().orderedWindows();
    for (const Shown& palette : shownPalettes()) {
        if (palette.isDock || palette.window->level() != Platform::WindowLevel::Floating)
            continue;
        const Rect frame = palette.window->frame();
        std::vector<Rect> inFront;
        // The list runs from the front, so all windows met before the palette's own lie in front
        // of it. They count whatever their kind, not only palettes, since any window there covers
        // the strip.
        for (const auto& window : ordered) {
            if (window.get() == palette.window)
                break;
            if (window->isVisible())
                inFront.push_back(window->frame());
        }
        if (!showsAGrip(frame, inFront))
            problems.push_back(palette.name + " at " + describe(frame) + " shows only "
                + std::to_string(static_cast<int>(freeStrip(frame, inFront))) + " points of its strip");
    }
    return problems;
}

std::vector<std::string> theWorkspaceComesBack(const Places& atTheQuit, Within within)
{
    std::vector<std::string> problems;
    // Places are matched by name alone, since the windows are new after a start. What shows now
    // but did not at the quit is not reported.
    const Places now = places();
    for (const auto& [name, was] : atTheQuit) {
        const auto found = now.find(name);
        if (found == now.end())
            problems.push_back(name + " is gone after a quit and a start");
        else if (!samePlace(found->second.frame, was.frame))
            problems.push_back(name + " is at " + describe(found->second.frame) + " after a quit and a start, not at "
                + describe(was.frame));
        else if (within == Within::Groups) {
            // Reached only when the window itself is back in place, so a moved window is told once
            // and not again for each group in it.
            for (const auto& [group, frame] : was.groups) {
                const auto now = found->second.groups.find(group);
                if (now == found->second.groups.end() || !samePlace(now->second, frame))
                    problems.push_back("the group of " + group + " in " + name + " is at "
                        + (now == found->second.groups.end() ? std::string("no place") : describe(now->second))
                        + " after a quit and a start, not at " + describe(frame));
            }
            for (const auto& [group, tabs] : was.tabs) {
                const auto now = found->second.tabs.find(group);
                // A group that is gone was told by the loop above, so a missing entry is passed
                // over here. The title lists are compared whole: an added or renamed tab counts as
                // well as a swapped one.
                if (now != found->second.tabs.end() && now->second != tabs)
                    problems.push_back("the tabs of the group of " + group + " in " + name
                        + " come in another order after a quit and a start");
            }
        }
    }
    return problems;
}

std::vector<std::string> all(const Turn& turn, const Places& before, Collapsing collapsing)
{
    std::vector<std::string> problems = theLoopGoesIdle(turn);
    // The list is built in full, from left to right, before the first result is appended. The
    // checks for placements by the program, such as menuBarsAndDockedTabsAreFree(), are not among
    // these and have to be called on their own.
    for (auto more : {palettesAreSeen(before), panelsHaveRoomAndTabs(collapsing), sideDocksAreNoWiderThanTheirPanels(),
             theKeyboardIsHeld()})
        problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

} // namespace Tavon::Ardenix::Testing::WorkspaceInvariants
