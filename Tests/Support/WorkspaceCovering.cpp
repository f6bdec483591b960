// What lies over what: the tabs of the floating palettes can be clicked, what the program places is not hidden by those
// in front of it together, and a dock along a side is as wide as what it holds.
#include "Tests/Support/WorkspaceInvariants.h"
#include "Tests/Support/WorkspaceInvariantsShared.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <algorithm>
#include <sstream>

namespace Tavon::Ardenix::Testing::WorkspaceInvariants {

using namespace Shared;
using Platform::Rect;
using Platform::Window;

namespace {

/// More than this share of a palette hidden is more than a little of it.
constexpr double kALittle = 0.25;
/// The floating palettes of a screen have room to lie apart where they take no more than this share of the room that
/// the docks leave: a placement that hides none of them by more than a little is then there to be found.
constexpr double kRoomToLieApart = 0.5;

/// The shown windows in front of the window that float as palettes do, by the names of the palettes they show.
std::vector<const Shown*> floatingInFrontOf(const Window& window, const std::vector<Shown>& shown)
{
    std::vector<const Shown*> inFront;
    for (const auto& each : Platform::Application::shared().orderedWindows()) {
        if (each.get() == &window)
            break;
        if (!each->isVisible() || each->level() != Platform::WindowLevel::Floating)
            continue;
        const auto found = std::ranges::find_if(shown, [&](const Shown& other) { return other.window == each.get(); });
        if (found != shown.end())
            inFront.push_back(&*found);
    }
    return inFront;
}

double areaOf(const Rect& rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

/// The share of `back` that the rectangles cover together, each point counted once: sampled at the middles of a grid
/// of cells over it, fine enough to tell a quarter.
double shareHiddenTogether(const Rect& back, const std::vector<Rect>& inFront)
{
    constexpr int kCells = 64;
    std::vector<Rect> over;
    for (const Rect& front : inFront) {
        if (const Rect part = back.intersected(front); !part.isEmpty())
            over.push_back(part);
    }
    if (over.empty() || back.isEmpty())
        return 0;
    int hidden = 0;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const Platform::Point middle(back.minX() + (column + 0.5) * back.width() / kCells,
                back.minY() + (row + 0.5) * back.height() / kCells);
            if (std::ranges::any_of(over, [&](const Rect& part) { return part.contains(middle); }))
                ++hidden;
        }
    }
    return static_cast<double>(hidden) / (kCells * kCells);
}

/// Whether the floating palettes of the frame's screen take so little of the room that the docks leave there that
/// they could all lie apart.
bool screenHasRoomToLieApart(const Rect& frame, const std::vector<Shown>& shown)
{
    const auto screen = Platform::Screen::screenOfRect(frame);
    if (!screen)
        return false;
    Rect room = screen->visibleFrame;
    if (const auto first = Platform::Screen::firstScreen(); first && first->frame == screen->frame) {
        int top = 0, left = 0, bottom = 0, right = 0;
        Framework::ItemFactory::instance()->calculateDockingBounds(top, left, bottom, right);
        room =
            Rect(room.minX() + left, room.minY() + bottom, room.width() - left - right, room.height() - top - bottom);
    }
    double taken = 0;
    for (const Shown& each : shown) {
        if (!each.isDock && each.window->level() == Platform::WindowLevel::Floating)
            taken += areaOf(each.window->frame().intersected(screen->visibleFrame));
    }
    return taken <= kRoomToLieApart * areaOf(room);
}

} // namespace

namespace Shared {

double shareHidden(const Shown& palette, const std::vector<Shown>& shown)
{
    std::vector<Rect> inFront;
    for (const Shown* other : floatingInFrontOf(*palette.window, shown))
        inFront.push_back(other->window->frame());
    return shareHiddenTogether(palette.window->frame(), inFront);
}

} // namespace Shared

std::vector<HiddenTab> hiddenTabs(Crowding crowding)
{
    std::vector<HiddenTab> hidden;
    const std::vector<Shown> shown = shownPalettes();
    for (const Shown& palette : shown) {
        if (palette.isDock || palette.window->level() != Platform::WindowLevel::Floating
            || (crowding == Crowding::Forgiven && !screenHasRoomToLieApart(palette.window->frame(), shown)))
            continue;
        const auto* node = dynamic_cast<Framework::PaletteLayout*>(palette.palette->getLayoutObject());
        const auto inFront = floatingInFrontOf(*palette.window, shown);
        for (const auto* group : node ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
            const auto* view = dynamic_cast<const TATabGroupView*>(viewOf(group->getFrameworkObject()));
            if (!view || view->isHiddenOrHasHiddenAncestor() || view->window() != palette.window)
                continue;
            for (const auto& tab : view->strip().tabs()) {
                // Only what of it lies within its own palette can show.
                const Rect title = palette.window->convertRectToScreen(view->convertRectToView(tab.titleRect, nullptr))
                                       .intersected(palette.window->frame());
                if (title.width() < 1 || title.height() < 1)
                    continue;
                const bool onAScreen = std::ranges::any_of(Platform::Screen::screens(),
                    [&](const auto& screen) { return screen.visibleFrame.contains(title.center()); });
                if (!onAScreen)
                    hidden.push_back({palette.name, {}, title});
                for (const Shown* other : inFront) {
                    if (!other->window->frame().intersected(title.inset(1, 1)).isEmpty())
                        hidden.push_back({palette.name, other->name, title});
                }
            }
        }
    }
    return hidden;
}

std::vector<std::string> tabsCanBeClicked(const std::vector<HiddenTab>& before, Crowding crowding, Covering covering)
{
    std::vector<std::string> problems;
    for (const HiddenTab& tab : hiddenTabs(crowding)) {
        const bool asBefore = std::ranges::any_of(
            before, [&](const HiddenTab& was) { return was.palette == tab.palette && was.inFront == tab.inFront; });
        if (asBefore || (covering == Covering::LeftOut && !tab.inFront.empty()))
            continue;
        problems.push_back("a tab of " + tab.palette + " at " + describe(tab.title)
            + (tab.inFront.empty() ? std::string(" lies off the screens") : " lies under " + tab.inFront));
    }
    return problems;
}

std::vector<std::string> placedPalettesAreNotHiddenBySeveral(
    const Places& before, const std::set<std::string>& leftToTheUser)
{
    std::vector<std::string> problems;
    const std::vector<Shown> shown = shownPalettes();
    for (const Shown& palette : shown) {
        if (palette.isDock || palette.window->level() != Platform::WindowLevel::Floating
            || leftToTheUser.contains(palette.name))
            continue;
        const auto was = before.find(palette.name);
        const bool placed = was == before.end() || !holds(was->second.frame, palette.window->frame())
            || !holds(palette.window->frame(), was->second.frame);
        const double share = shareHidden(palette, shown);
        // One that the user left hidden more than a little stays the user's affair wherever the two go.
        const bool hiddenBefore = was != before.end() && was->second.hidden > kALittle;
        if (!placed || share <= kALittle || hiddenBefore || !screenHasRoomToLieApart(palette.window->frame(), shown))
            continue;
        // Those in front of it that each hide a part of it, one or several.
        std::vector<std::string> names;
        for (const Shown* other : floatingInFrontOf(*palette.window, shown)) {
            if (other->window->frame().intersects(palette.window->frame().inset(1, 1)))
                names.push_back(other->name);
        }
        std::ostringstream text;
        text << palette.name << " at " << describe(palette.window->frame()) << " was placed with "
             << std::lround(share * 100) << " % of it hidden by";
        for (const std::string& name : names)
            text << " " << name << (name == names.back() ? "" : ",");
        problems.push_back(text.str());
    }
    return problems;
}

std::vector<std::string> sideDocksAreNoWiderThanTheirPanels()
{
    std::vector<std::string> problems;
    for (const Shown& dock : shownPalettes()) {
        if (!dock.isDock || dock.palette->isDockedHorizontal())
            continue;
        double widest = 0;
        std::string widestName;
        for (auto* child : dock.palette->getChildren()) {
            auto* object = const_cast<Framework::IFrameworkObject*>(child)->asObject();
            if (!object || !object->isFlowable() || !child->isVisible())
                continue;
            const double need = object->Width();
            if (need > widest)
                widest = need;
        }
        // The dock pads what it holds along its outer edge.
        if (widest > 0 && dock.window->frame().width() > widest + dock.palette->panelPadding() + kSlack)
            problems.push_back(dock.name + " at " + describe(dock.window->frame()) + " is wider than the "
                + std::to_string(static_cast<int>(widest)) + " points that the widest it holds needs");
    }
    return problems;
}

} // namespace Tavon::Ardenix::Testing::WorkspaceInvariants
