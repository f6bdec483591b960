/*
 * Judges where floating palettes stand after something moved them. A test takes floating() before
 * and after the change, movedBetween() turns the two snapshots into a set of names, and the checks
 * compare frames with screens, with a dock and with one another; the check of the tabs walks the
 * layout tree instead. Each check returns a sentence for each problem and an empty list when there
 * is none. Except for movedOnlyOutOfTheWayOf(), which works on the snapshots, the checks read the
 * windows as they are now, so they must run while the arrangement to be judged is still shown.
 */
#include "Tests/Support/PushedPalettes.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <algorithm>
#include <sstream>

namespace Tavon::Ardenix::Testing::PushedPalettes {

using Platform::Rect;

namespace {

double areaOf(const Rect& rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

// The end of the name alone tells a bar, so the stricter limit in coveredMoreThanALittle() depends
// on the names that places() gives.
bool isABar(const std::string& name)
{
    return name.ends_with("-bar");
}

} // namespace

std::string describe(const Rect& rect)
{
    std::ostringstream text;
    text << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
    return text.str();
}

std::vector<std::string> runPastTheirScreens(const std::set<std::string>& moved)
{
    std::vector<std::string> problems;
    for (const auto& [name, frame] : floating()) {
        // A frame for which no screen is found is passed over, not reported.
        const auto screen = Platform::Screen::screenOfRect(frame);
        if (!moved.contains(name) || !screen)
            continue;
        const Rect& visible = screen->visibleFrame;
        // On a screen from 0 to 1000, a right edge at 1000.5 passes and one at 1002 is reported. A
        // palette larger than the screen either way cannot stay within it, so it is not judged.
        const bool fits = frame.width() <= visible.width() && frame.height() <= visible.height();
        // Less than a point along an edge is nothing that the eye misses.
        if (fits && !visible.inset(-1, -1).contains(frame))
            problems.push_back(name + " at " + describe(frame) + " runs past its screen at " + describe(visible));
    }
    return problems;
}

std::map<std::string, Rect> floating()
{
    std::map<std::string, Rect> frames;
    for (const auto& [name, place] : WorkspaceInvariants::places()) {
        // The window is held weakly, so one that is gone gives null and its palette is left out.
        const auto window = place.window.lock();
        if (window && window->isVisible() && window->level() == Platform::WindowLevel::Floating)
            frames.emplace(name, place.frame);
    }
    return frames;
}

std::set<std::string> movedBetween(const std::map<std::string, Rect>& before, const std::map<std::string, Rect>& after)
{
    std::set<std::string> moved;
    for (const auto& [name, frame] : before) {
        // A palette that is in only one of the snapshots was opened or closed, not moved. A change
        // of size alone counts as a move, since whole frames are compared.
        if (after.contains(name) && after.at(name) != frame)
            moved.insert(name);
    }
    return moved;
}

std::vector<std::string> coveredMoreThanALittle(const std::set<std::string>& moved)
{
    // Runs from front to back, as orderedWindows() does, so a smaller index lies in front of a
    // larger one. Both loops below rest on this.
    std::vector<std::pair<std::string, Rect>> stack;
    const auto places = WorkspaceInvariants::places();
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        for (const auto& [name, place] : places) {
            if (place.window.lock() == window && window->isVisible()
                && window->level() == Platform::WindowLevel::Floating)
                stack.emplace_back(name, place.frame);
        }
    }
    std::vector<std::string> problems;
    // Several in front may each hide a little of one that moved, and together most of it.
    for (std::size_t back = 0; back < stack.size(); ++back) {
        const auto& [backName, backFrame] = stack[back];
        std::vector<Rect> over;
        std::string names;
        // Runs only if the palette behind has itself moved. One that stayed where it was is judged
        // pair by pair further down.
        for (std::size_t front = 0; front < back && moved.contains(backName); ++front) {
            const Rect part = stack[front].second.intersected(backFrame.inset(1, 1));
            if (part.isEmpty())
                continue;
            over.push_back(part);
            names += (names.empty() ? "" : " and ") + stack[front].first;
        }
        // At least two parts are needed, since single ones are judged below. A frame of 100 x 100
        // has a limit of 2500, so two separate parts of 2000 each are reported here, though
        // neither would be by itself.
        if (over.size() > 1 && Framework::Cocoa::Placement::areaCoveredTogether(over) > areaOf(backFrame) / 4)
            problems.push_back(backName + " at " + describe(backFrame) + " lies more than a quarter under " + names);
    }
    for (std::size_t front = 0; front < stack.size(); ++front) {
        for (std::size_t back = front + 1; back < stack.size(); ++back) {
            const auto& [frontName, frontFrame] = stack[front];
            const auto& [backName, backFrame] = stack[back];
            // One of the two having moved is enough, as it may have come to lie over or under one
            // that stayed.
            if (!moved.contains(frontName) && !moved.contains(backName))
                continue;
            // Less than a point along an edge is nothing that the eye misses.
            const Rect over = frontFrame.intersected(backFrame.inset(1, 1));
            // A bar may not be covered at all beyond the point along its edges. Another palette
            // may be up to a quarter: at 200 x 100 the limit is 5000, so an overlap of 4000 passes
            // and one of 6000 is reported.
            if ((isABar(backName) && !over.isEmpty()) || areaOf(over) > areaOf(backFrame) / 4)
                problems.push_back(backName + " at " + describe(backFrame) + " lies under " + frontName + " at "
                    + describe(frontFrame));
        }
    }
    return problems;
}

std::vector<std::string> movedOnlyOutOfTheWayOf(
    const Rect& dock, const std::map<std::string, Rect>& before, const std::map<std::string, Rect>& after)
{
    const std::set<std::string> moved = movedBetween(before, after);
    // A dock along the left or the right side pushes to the right or the left; one along the top or bottom, down or up.
    const bool across = dock.height() >= dock.width();
    const auto screen = Platform::Screen::firstScreen();
    // The half of the first screen in which the dock's middle lies tells which side it is on.
    const Platform::Point middle = screen ? screen->visibleFrame.center() : dock.center();
    std::vector<std::string> problems;
    for (const auto& [name, frame] : before) {
        if (!after.contains(name))
            continue;
        const Rect now = after.at(name);
        const double along = across ? now.x() - frame.x() : now.y() - frame.y();
        const double sideways = across ? now.y() - frame.y() : now.x() - frame.x();
        // Positive when the palette went away from the dock. With a dock from 0 to 200 on a screen
        // 1000 wide, a palette that goes from x 150 to 200 has gone 50 away, while one that goes
        // to 140 gives -10 and is reported.
        const double away =
            across ? (dock.midX() < middle.x ? along : -along) : (dock.midY() < middle.y ? along : -along);
        // Clear means that the old frame met neither the dock nor the new place of another palette
        // that moved, so nothing forced it to go. The palette itself is left out, because after a
        // short move its new frame still meets its old one and would excuse it. at() finds each
        // name, since movedBetween() gives only those in both snapshots.
        const bool clear = !frame.intersects(dock) && std::ranges::none_of(moved, [&](const std::string& other) {
            return other != name && after.at(other).intersects(frame);
        });
        // The dock's thickness is the furthest that a palette may go: beside a dock 200 wide, a
        // move of 250 is reported even if it is straight away from it.
        if (sideways != 0 || away < 0 || away > (across ? dock.width() : dock.height()) || (clear && now != frame))
            problems.push_back(name + " went from " + describe(frame) + " to " + describe(now));
    }
    return problems;
}

std::vector<std::string> tabsOfTheFloatingPalettesShow()
{
    // Null for a null object and for one that is no ICocoaObject, so the callers need only test
    // the result.
    const auto viewOf = [](Framework::IFrameworkObject* object) -> const Platform::View* {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(object);
        return shown ? shown->containerView() : nullptr;
    };
    const auto ordered = Platform::Application::shared().orderedWindows();
    std::vector<std::string> problems;
    for (const auto* node : Framework::LayoutManager::instance()->tree().palettesAndDocks()) {
        const Platform::View* palette = node->isVisible() ? viewOf(node->getPalette()) : nullptr;
        // The tree yields docks along with the palettes, and they are left out here, as are
        // palettes whose window is not shown.
        if (!palette || !palette->window() || !palette->window()->isVisible()
            || dynamic_cast<const Framework::DockLayout*>(node))
            continue;
        const Platform::Window* window = palette->window();
        std::vector<Rect> inFront;
        for (const auto& each : ordered) {
            // The windows after the palette's own lie behind it and cannot cover its tabs.
            if (each.get() == window)
                break;
            if (each->isVisible() && each->level() == Platform::WindowLevel::Floating)
                inFront.push_back(each->frame());
        }
        for (const auto* group : node->getVisibleTabGroups()) {
            const auto* view = dynamic_cast<const TATabGroupView*>(viewOf(group->getFrameworkObject()));
            // The view must be in the palette's own window, because the tab's rectangle is
            // converted to the screen through that window.
            if (!view || view->isHiddenOrHasHiddenAncestor() || view->window() != window)
                continue;
            for (const auto& tab : view->strip().tabs()) {
                const Rect title = window->convertRectToScreen(view->convertRectToView(tab.titleRect, nullptr));
                for (const Rect& front : inFront) {
                    // The point taken off each side of the title lets palettes touch it without
                    // being reported. A tab gets one sentence for each palette that lies over it.
                    if (!front.intersected(title.inset(1, 1)).isEmpty())
                        problems.push_back("a tab of the palette at " + describe(window->frame()) + " at "
                            + describe(title) + " lies under the palette at " + describe(front));
                }
            }
        }
    }
    return problems;
}

} // namespace Tavon::Ardenix::Testing::PushedPalettes
