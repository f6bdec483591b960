// What a place costs a palette among the others: a palette that another covers to within a point of its edges shows
// nothing that a painter can see or take hold of, and costs what a palette hidden whole does.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Framework::Cocoa::Placement {

namespace {

std::string describe(const Rect& rect)
{
    return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", " + std::to_string(rect.width()) + " x "
        + std::to_string(rect.height());
}

/// The search as it was first written, which tries every place of the grid in turn against every palette: the quick
/// one must find what it finds.
namespace Everywhere {

void forEachPlaceIn(const Rect& area, const Rect& frame, const std::function<void(const Rect&)>& consider)
{
    const double lastX = std::max(area.minX(), area.maxX() - frame.width());
    const double lastY = std::max(area.minY(), area.maxY() - frame.height());
    for (double y = area.minY();; y = std::min(y + 12, lastY)) {
        for (double x = area.minX();; x = std::min(x + 12, lastX)) {
            consider({x, y, frame.width(), frame.height()});
            if (x >= lastX)
                break;
        }
        if (y >= lastY)
            break;
    }
}

std::pair<Rect, double> bestPlaceIn(const Rect& area, const Rect& frame, const Rect& from, const Obstacles& obstacles)
{
    const auto distanceOf = [&](const Rect& candidate) {
        return std::hypot(candidate.x() - from.x(), candidate.y() - from.y());
    };
    Rect best = frame;
    double bestCost = costOf(frame, obstacles);
    forEachPlaceIn(area, frame, [&](const Rect& candidate) {
        const double cost = costOf(candidate, obstacles);
        if (cost + distanceOf(candidate) < bestCost + distanceOf(best)) {
            best = candidate;
            bestCost = cost;
        }
    });
    return {best, bestCost};
}

std::optional<Rect> nearestPlaceOverALittle(
    const Rect& area, const Rect& frame, const Rect& from, const Obstacles& obstacles)
{
    const auto weightOf = [&](const Rect& candidate) -> std::optional<double> {
        const Rect inner = candidate.inset(1, 1);
        if (std::ranges::any_of(obstacles.bars, [&](const Rect& bar) { return bar.intersects(inner); }))
            return std::nullopt;
        double weight = std::hypot(candidate.x() - from.x(), candidate.y() - from.y());
        for (const Rect& other : obstacles.behind) {
            const Rect header = headerOf(other);
            const Rect tabs(header.minX(), header.minY(), header.width(), titleBarOf(other).minY() - header.minY());
            if (hidesMoreThanALittle(candidate, other, isAToolBar(other, obstacles))
                || tabs.intersects(candidate.inset(1, 1)))
                return std::nullopt;
            const Rect strip = titleBarOf(other).intersected(candidate);
            weight += 0.25 * (strip.isEmpty() ? 0 : strip.width());
            if (areaOf(other) > 0)
                weight += 100 * areaOf(other.intersected(candidate)) / areaOf(other);
        }
        return weight;
    };
    std::optional<Rect> nearest;
    double nearestWeight = 0;
    forEachPlaceIn(area, frame, [&](const Rect& candidate) {
        const auto weight = weightOf(candidate);
        if (weight && (!nearest || *weight < nearestWeight)) {
            nearest = candidate;
            nearestWeight = *weight;
        }
    });
    return nearest;
}

} // namespace Everywhere

/// Palettes strewn over a screen, on the grid of the search or off it, some of them alike, some lower than a strip,
/// some crowding it and some leaving room, with bars, a second screen and tool bars among them.
struct Arrangement {
    Rect area;
    Rect frame;
    Rect from;
    Obstacles obstacles;
};

Arrangement strewn(std::mt19937& random)
{
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto chance = [&](double probability) { return between(0, 1) < probability; };
    // On the grid, many places cost the same and lie as far away: the first of them in the grid's order is the one.
    const bool onTheGrid = chance(0.4);
    const auto at = [&](double low, double high) {
        const double value = between(low, high);
        return onTheGrid ? std::round(value / 12) * 12 : value;
    };
    const auto sized = [&](double low, double high) {
        return onTheGrid ? std::round(between(low, high) / 12) * 12 : between(low, high);
    };
    Arrangement arrangement;
    const Rect screen{0, 0, sized(300, 900), sized(240, 700)};
    arrangement.area = chance(0.8) ? screen : screen.inset(at(0, 60), at(0, 40));
    arrangement.frame = {at(-50, screen.maxX()), at(-50, screen.maxY()), sized(chance(0.1) ? 4 : 60, 300),
        sized(chance(0.1) ? 6 : 40, 300)};
    arrangement.from = chance(0.7) ? arrangement.frame : Rect(at(0, screen.maxX()), at(0, screen.maxY()), 1, 1);
    Obstacles& obstacles = arrangement.obstacles;
    obstacles.screens = {screen};
    if (chance(0.2))
        obstacles.screens.push_back({screen.maxX(), 0, 400, 300});
    const int palettes = static_cast<int>(between(0, chance(0.3) ? 4 : 40));
    for (int index = 0; index < palettes; ++index) {
        Rect other{at(-40, screen.maxX()), at(-40, screen.maxY()), sized(chance(0.1) ? 3 : 40, 320),
            sized(chance(0.1) ? 5 : 30, 320)};
        // Another just like one before, or the frame itself.
        if (chance(0.1) && !obstacles.behind.empty())
            other = obstacles.behind.back();
        else if (chance(0.05))
            other = arrangement.frame;
        (chance(0.5) ? obstacles.inFront : obstacles.behind).push_back(other);
        if (chance(0.15))
            obstacles.toolBars.push_back(other);
    }
    obstacles.placesAToolBar = chance(0.15);
    if (chance(0.5))
        obstacles.bars.push_back({0, screen.maxY() - 22, screen.width(), 22});
    if (chance(0.3))
        obstacles.bars.push_back({screen.maxX() - 60, 0, 60, screen.height() - 22});
    return arrangement;
}

} // namespace

// The search that tries the nearest places first, each against the palettes near it, finds what trying every place
// against every palette finds, to the last bit of the cost: on the grid, off it, among alike palettes and in crowds.
TEST(PlacementCostsTest, TheQuickSearchFindsWhatTryingEveryPlaceFinds)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("arrangement " + std::to_string(round));
        const Arrangement each = strewn(random);
        const auto [place, cost] = bestPlaceIn(each.area, each.frame, each.from, each.obstacles);
        const auto [expectedPlace, expectedCost] =
            Everywhere::bestPlaceIn(each.area, each.frame, each.from, each.obstacles);
        ASSERT_EQ(place, expectedPlace) << describe(place) << " where trying everywhere finds "
                                        << describe(expectedPlace);
        ASSERT_EQ(cost, expectedCost);
        const auto near = nearestPlaceOverALittle(each.area, each.frame, each.from, each.obstacles);
        const auto expectedNear = Everywhere::nearestPlaceOverALittle(each.area, each.frame, each.from, each.obstacles);
        ASSERT_EQ(near.has_value(), expectedNear.has_value());
        if (near) {
            ASSERT_EQ(*near, onWholePixels(*expectedNear))
                << describe(*near) << " where trying everywhere finds " << describe(*expectedNear);
        }
    }
}

// A palette 496 high in the 496 that the room has below a menu bar, where a larger palette in front reaches to 0.05
// below that bar: a dock to its right leaves the place under the larger one as the only one that covers no dock.
TEST(PlacementCostsTest, APaletteCoveredToWithinAPointIsTakenForOneHiddenWhole)
{
    const Rect inFront{0, -12, 704, 504};
    const Rect dock{704, -100, 400, 700};
    struct Case {
        const char* what;
        Rect area;
    };
    const Case cases[] = {
        {"its top 0.05 above the other's", {0, -3.95, 704 + 300, 496}},
        {"its bottom 0.05 below the other's", {0, -12.05, 704 + 300, 496}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Obstacles obstacles{{inFront}, {}, {dock}, {}};
        const Rect start{0, each.area.y(), 264, 496};
        const Rect place = bestPlaceIn(each.area, start, start, obstacles).first;
        EXPECT_FALSE(inFront.inset(-1, -1).contains(place)) << describe(place);
    }
}

} // namespace Tavon::Ardenix::Framework::Cocoa::Placement

namespace Tavon::Ardenix::Framework::Cocoa::Placement {

// On a screen whose width is no whole number of pixels, the place found beside its far edge is still on whole pixels,
// where a palette is drawn sharp and from where the layout gives it back.
TEST(PlacementCostsTest, ThePlaceFoundIsOnWholePixels)
{
    const Rect area{0.25, 0.5, 1094.575, 700.3};
    const Rect frame{900, 300, 264, 300};
    const Obstacles obstacles{{}, {{600, 200, 264, 400}}, {}, {area}};
    const auto near = nearestPlaceOverALittle(area, frame, frame, obstacles);
    ASSERT_TRUE(near.has_value());
    EXPECT_EQ(near->x(), std::round(near->x())) << describe(*near);
    EXPECT_EQ(near->y(), std::round(near->y())) << describe(*near);
}

// A frame of a size that no screen has, as one whose height overflowed, or an area as large, is placed all the same,
// by a grid of a bounded number of places: each such frame took gigabytes and did not end.
TEST(PlacementCostsTest, AFrameOrAnAreaOfASizeThatNoScreenHasIsPlacedByABoundedSearch)
{
    const Rect screen{0, 0, 1920, 1080};
    const struct {
        Rect area;
        Rect frame;
    } rows[] = {
        {screen, {100, 100, 264, -2147483000.0}},
        {screen, {100, 100, -2147483000.0, 300}},
        {{0, -2147483000.0, 1920, 2147484080.0}, {100, 2000, 264, 300}},
    };
    for (const auto& [area, frame] : rows) {
        SCOPED_TRACE(describe(area) + " and " + describe(frame));
        const Obstacles obstacles{{}, {{600, 200, 264, 400}}, {}, {area}};
        const auto [best, cost] = bestPlaceIn(area, frame, frame, obstacles);
        EXPECT_TRUE(std::isfinite(best.x()) && std::isfinite(best.y())) << describe(best);
        const auto near = nearestPlaceOverALittle(area, frame, frame, obstacles);
        EXPECT_TRUE(!near || (std::isfinite(near->x()) && std::isfinite(near->y())));
    }
}

} // namespace Tavon::Ardenix::Framework::Cocoa::Placement
