// What a change of the screens does to the floating palettes: a monitor that goes, or a smaller desktop, leaves none
// where it cannot be seen, and a larger one gives each back the place that the painter gave it, where it finds the
// room there again. Docks follow their own side.
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <locale>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace Tavon::Ardenix::Framework {

using Platform::Rect;
using namespace Cocoa::Placement;

namespace {

double firstScreenHeight()
{
    const auto first = Platform::Screen::firstScreen();
    return first ? first->frame.height() : 0;
}

} // namespace

std::string LayoutSupport::screensText()
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    for (const Platform::Screen& screen : Platform::Screen::screens()) {
        const Rect& visible = screen.visibleFrame;
        text << (text.tellp() > 0 ? "; " : "") << visible.x() << ' ' << visible.y() << ' ' << visible.width() << ' '
             << visible.height();
    }
    return text.str();
}

void Cocoa::Palette::keepOnTheScreens()
{
    if (std::exchange(mKeptByThisChange, false) || Platform::Screen::screens().empty())
        return;
    // A layout that started without a screen is placed on the first one that comes as it is where it starts there.
    std::optional<Palette::PlacedAfresh> placedAfresh;
    if (isPlacementOfTheStartLeftForAScreen())
        placedAfresh.emplace();
    std::vector<std::pair<Cocoa::Palette*, Platform::Liveness::Token>> palettes;
    for (Cocoa::Palette* palette : allPalettes()) {
        palette->mKeptByThisChange = palette != this;
        if (!palette->isDocked())
            palettes.emplace_back(palette, palette->livenessToken());
    }
    std::map<const Cocoa::Palette*, Rect> before;
    for (const auto& [palette, alive] : palettes) {
        if (alive && palette->mWindow)
            before.emplace(palette, palette->mWindow->frame());
    }
    std::set<const Cocoa::Palette*> returned;
    for (const auto& [palette, alive] : palettes) {
        if (alive && palette->mWindow && palette->returnWhereTheScreensTookIt())
            returned.insert(palette);
    }
    std::vector<const Platform::Window*> moved;
    for (const auto& [palette, alive] : palettes) {
        if (!alive || !palette->mWindow)
            continue;
        const Rect frame = palette->mWindow->frame();
        if (palette->keepOnItsScreen() && palette->mWindow->frame() != frame)
            moved.push_back(palette->mWindow.get());
    }
    // One that the change moved onto another, or under it, whole, is placed anew as well.
    for (const Platform::Window* window : moved) {
        auto* palette = const_cast<TAPalette*>(dynamic_cast<const TAPalette*>(window));
        if (palette && liesWhollyOverOrUnderAnother(*palette))
            palette->setPutBack(true);
    }
    placeAnewWhereTheReturnedHoldOthers(palettes, returned, moved);
    if (placedAfresh) {
        placeAsAtTheStartOnceAScreenComes();
        return;
    }
    placeThosePutBack();
    // Where the change took each of the others, and from where, for when the screens have the room again.
    for (const auto& [palette, alive] : palettes) {
        if (!alive || !palette->mWindow || returned.contains(palette) || !before.contains(palette))
            continue;
        const Rect from = before.at(palette);
        const Rect to = palette->mWindow->frame();
        if (to == from)
            continue;
        const auto earlier = palette->mMovedByTheScreens ? palette->mMovedByTheScreens->onTheFirstScreen()
                                                         : std::optional<MovedByTheScreens>();
        palette->mMovedByTheScreens = {earlier ? earlier->from : from, to, firstScreenHeight()};
    }
}

Cocoa::Palette::MovedByTheScreens Cocoa::Palette::MovedByTheScreens::onTheFirstScreen() const
{
    const Platform::Point shift(0, firstScreenHeight() - measuredOn);
    return {from.offset(shift), to.offset(shift), firstScreenHeight()};
}

// One that makes way, on a smaller screen, for those that the screens moved goes back with them once the room is there.
void Cocoa::Palette::movedByTheProgram(const Rect& before, bool madeWay)
{
    if (!mWindow)
        return;
    if (mMovedByTheScreens) {
        mMovedByTheScreens = {mMovedByTheScreens->onTheFirstScreen().from, mWindow->frame(), firstScreenHeight()};
        return;
    }
    const auto movedByTheScreens = [](const Cocoa::Palette* palette) {
        return palette->mMovedByTheScreens.has_value();
    };
    if (madeWay && std::ranges::any_of(allPalettes(), movedByTheScreens))
        mMovedByTheScreens = {before, mWindow->frame(), firstScreenHeight()};
}

// A palette given back its place may find another there that the painter has put there since, or that the screens
// moved there and could not give back its own: the two must not lie one wholly within the other, shown or taken away,
// nor, where the screens placed both, hide more than a little of each other. The painter's own stays where it was put;
// of two that the screens placed, the smaller moves, from where it is.
void Cocoa::Palette::placeAnewWhereTheReturnedHoldOthers(
    const std::vector<std::pair<Cocoa::Palette*, Platform::Liveness::Token>>& palettes,
    const std::set<const Cocoa::Palette*>& returned, const std::vector<const Platform::Window*>& moved)
{
    const auto byTheScreens = [&](const Cocoa::Palette* palette) {
        return returned.contains(palette) || palette->mMovedByTheScreens
            || std::ranges::find(moved, palette->mWindow.get()) != moved.end();
    };
    for (const auto& [palette, alive] : palettes) {
        if (!alive || !palette->mWindow || !returned.contains(palette))
            continue;
        for (const auto& [other, otherAlive] : palettes) {
            if (!otherAlive || !other->mWindow || other == palette
                || other->mWindow->level() != Platform::WindowLevel::Floating)
                continue;
            const Rect frame = palette->mWindow->frame();
            const Rect otherFrame = other->mWindow->frame();
            // Two that the screens placed may also have lain there one while the other was hidden, as one shown and
            // moved while the others were away: the two are not left hiding more than a little of each other.
            const bool hideEachOther = byTheScreens(other)
                && (hidesMoreThanALittle(frame, otherFrame, false) || hidesMoreThanALittle(otherFrame, frame, false));
            if (!oneHoldsTheOther(frame, otherFrame) && !hideEachOther)
                continue;
            const bool otherMoves = byTheScreens(other) && areaOf(otherFrame) < areaOf(frame);
            (otherMoves ? other : palette)->mWindow->setPutBack(true);
        }
    }
}

// A smaller desktop, or one monitor of two that goes, may move the palettes out of the painter's arrangement, which
// should come back with the room for it. One that the painter has moved since stays where it is.
bool Cocoa::Palette::returnWhereTheScreensTookIt()
{
    if (!mMovedByTheScreens)
        return false;
    const MovedByTheScreens moved = mMovedByTheScreens->onTheFirstScreen();
    const Rect& from = moved.from;
    const Rect& to = moved.to;
    if (mWindow->frame() != to) {
        mMovedByTheScreens.reset();
        return false;
    }
    // Its top left corner: its groups fold and open for the room they find on the screen.
    const Rect back(from.minX(), from.maxY() - to.height(), to.width(), to.height());
    const Bars bars = barsAndDocks();
    const bool clear = std::ranges::none_of(bars.all(), [&](const Rect& bar) { return bar.intersects(back); });
    if (!clear || runsPastTheScreens(back, bars))
        return false;
    mMovedByTheScreens.reset();
    mWindow->setFrame(back);
    return true;
}

bool Cocoa::Palette::keepOnItsScreen()
{
    // The layout's own place, which the palette kept while there was no screen, is where it goes on the first one.
    const bool laidOut = mFramedWithoutAScreen;
    if (laidOut)
        setWindowFrame(windowFrame());
    const Platform::Rect frame = mWindow->frame();
    Platform::Rect kept = TAPalette::constrainFrameRect(
        frame, std::nullopt, TAPalette::kVisibleShare, nameForLog(), mWindow.get(), fileThatPlacedIt());
    // Left partly past a screen that has shrunk, its panels, edges and corner could not be reached: where it fits there
    // it comes wholly onto the screen, and back to its place once the room is there again. A layout's own place stays.
    const auto whollyOnItsScreen = [&](const Rect& place) {
        const auto screen = Platform::Screen::screenOfRect(place);
        const Rect visible = screen ? screen->visibleFrame : Rect();
        if (laidOut || !screen || place.width() > visible.width() || place.height() > visible.height()
            || visible.inset(-1, -1).contains(place))
            return place;
        return TAPalette::constrainFrameRect(place, screen, 1, nameForLog(), mWindow.get());
    };
    kept = whollyOnItsScreen(kept);
    if (kept != frame)
        mWindow->setFrame(kept);
    // Groups stacked for a taller screen fold to their tabs on a shorter one, and those folded open again where there
    // is the room, as when a group comes or goes.
    if (needsRoomOnItsScreen()) {
        // Folding a group ends an edit in its panel, which the host may answer by switching layouts.
        const auto alive = livenessToken();
        layoutChanged(LayoutChangeType::Refresh, nullptr);
        if (!alive || !mWindow)
            return false;
        // Too tall for the screen before, it may fit once its groups have folded: the tabs of the lower ones would
        // otherwise lie past the bottom.
        if (const Rect folded = mWindow->frame(); whollyOnItsScreen(folded) != folded)
            mWindow->setFrame(whollyOnItsScreen(folded));
    }
    // A dock that follows its screen's edge, or the menu bar of a window that follows the screen, may come to lie under
    // the palette, whose place is then chosen anew.
    if (Cocoa::liesOverABarOrADock(*mWindow))
        mWindow->setPutBack(true);
    // The layout measures from the top of the first screen, which may have moved under a palette that stays.
    windowMoveCompleted();
    return true;
}

bool Cocoa::Palette::needsRoomOnItsScreen() const
{
    const int height = orZero(mHeight);
    const auto lacksRoom = [&](const IFrameworkObject* child) {
        const auto* group = dynamic_cast<const TabGroupControl*>(child);
        const Utility::Rect rect = child->getObjectRect();
        return (group && group->isFolded()) || (child->isVisible() && rect.y + rect.height > height);
    };
    return getLayoutObject() && (height > heightShownOnItsScreen() || std::ranges::any_of(mChildren, lacksRoom));
}

} // namespace Tavon::Ardenix::Framework
