// The search for the place nearest to where a palette was that costs it and those around it the least. A workspace may
// hold hundreds of palettes and a search tries thousands of places, so each place is priced only against the palettes
// near enough to it to matter, and the places are tried from the nearest outwards, until none further away can be
// better than the best found: a place costs at least how far away it is. The place found is the one that trying every
// place of the grid in its order, against every palette, finds.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Framework::Cocoa::Placement {

namespace {

/// How finely the places that a palette might take are tried.
constexpr double kStep = 12;
/// A palette that another covers to within a point of its edges shows nothing that can be seen or taken hold of.
constexpr double kUnseen = 1;
/// Two palettes further apart than this, and their strips, hide nothing of each other, not even to within a point.
constexpr double kApart = 3;
/// The places of a block, along each side, that share one list of the palettes near them.
constexpr std::size_t kBlock = 8;

/// How many places along one side a search tries at most: a frame or an area of a size that no screen has, as one
/// whose height overflowed, would otherwise give hundreds of millions of them.
constexpr double kMostPlacesAlong = 1024;

/// The places along one side of the area where a palette fits flush: on a grid, and at the far edge too.
std::vector<double> placesAlong(double first, double last)
{
    std::vector<double> places{first};
    if (!std::isfinite(first) || !std::isfinite(last))
        return places;
    const double step = std::max(kStep, (last - first) / kMostPlacesAlong);
    for (double at = first; at < last;) {
        at = std::min(at + step, last);
        places.push_back(at);
    }
    return places;
}

/// The places that a search tries, row by row from the bottom, and for each the palettes near enough to it to hide
/// some of it or be hidden by it.
class Places {
public:
    Places(const Rect& area, const Rect& frame, const std::vector<const Rect*>& others)
        : mXs(placesAlong(area.minX(), std::max(area.minX(), area.maxX() - frame.width())))
        , mYs(placesAlong(area.minY(), std::max(area.minY(), area.maxY() - frame.height())))
        , mSize(frame.size)
        , mBlocksAcross((mXs.size() + kBlock - 1) / kBlock)
        , mBlocks(mBlocksAcross * ((mYs.size() + kBlock - 1) / kBlock))
    {
        for (std::uint32_t other = 0; other < others.size(); ++other) {
            const Span span = spanOf(*others[other], frame);
            mSpans.push_back(span);
            if (span.firstX > span.lastX || span.firstY > span.lastY)
                continue;
            for (std::size_t row = span.firstY / kBlock; row <= span.lastY / kBlock; ++row) {
                for (std::size_t column = span.firstX / kBlock; column <= span.lastX / kBlock; ++column)
                    mBlocks[row * mBlocksAcross + column].push_back(other);
            }
        }
    }

    Rect at(std::size_t place) const
    {
        return {mXs[place % mXs.size()], mYs[place / mXs.size()], mSize.width, mSize.height};
    }

    /// Calls `each` with every other near the place, in their order, while it answers true; false once it answers
    /// false. Those that it is not called with hide nothing of a palette there, nor does it hide anything of them.
    template <class Each>
    bool forEachNear(std::size_t place, Each&& each) const
    {
        const std::size_t x = place % mXs.size();
        const std::size_t y = place / mXs.size();
        for (const std::uint32_t other : mBlocks[y / kBlock * mBlocksAcross + x / kBlock]) {
            const Span& span = mSpans[other];
            if (x >= span.firstX && x <= span.lastX && y >= span.firstY && y <= span.lastY && !each(other))
                return false;
        }
        return true;
    }

    /// Calls `visit` with each place and its distance from `from`, the nearest first, while it answers true: each
    /// place comes after those nearer than it, and before those further away. From the nearest outwards: a place is
    /// reached through its neighbours towards the nearest, each no further away than it.
    template <class Visit>
    void fromTheNearest(const Rect& from, Visit&& visit) const
    {
        const auto distanceTo = [&](std::size_t place) {
            return std::hypot(at(place).x() - from.x(), at(place).y() - from.y());
        };
        const std::size_t count = mXs.size() * mYs.size();
        // Where `from` is no point, no place is nearer than another: each is tried, in the grid's order.
        if (!std::isfinite(mXs.front()) || !std::isfinite(mYs.front()) || std::isnan(from.x())
            || std::isnan(from.y())) {
            for (std::size_t place = 0; place < count && visit(place, distanceTo(place)); ++place) {}
            return;
        }
        const auto nearestTo = [](const std::vector<double>& places, double to) {
            const auto nearest = std::ranges::min_element(places, {}, [&](double at) { return std::abs(at - to); });
            return static_cast<std::size_t>(nearest - places.begin());
        };
        using Entry = std::pair<double, std::size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> next;
        std::vector<bool> reached(count);
        const auto reach = [&](std::size_t x, std::size_t y) {
            const std::size_t place = y * mXs.size() + x;
            if (!reached[place]) {
                reached[place] = true;
                next.emplace(distanceTo(place), place);
            }
        };
        reach(nearestTo(mXs, from.x()), nearestTo(mYs, from.y()));
        while (!next.empty()) {
            const auto [distance, place] = next.top();
            next.pop();
            if (!visit(place, distance))
                return;
            const std::size_t x = place % mXs.size();
            const std::size_t y = place / mXs.size();
            if (x > 0)
                reach(x - 1, y);
            if (x + 1 < mXs.size())
                reach(x + 1, y);
            if (y > 0)
                reach(x, y - 1);
            if (y + 1 < mYs.size())
                reach(x, y + 1);
        }
    }

private:
    /// The columns and rows of the places near an other, both ends included.
    struct Span {
        std::size_t firstX = 0;
        std::size_t lastX = std::numeric_limits<std::size_t>::max();
        std::size_t firstY = 0;
        std::size_t lastY = std::numeric_limits<std::size_t>::max();
    };

    Span spanOf(const Rect& other, const Rect& frame) const
    {
        const auto all = [&] { return Span{0, mXs.size() - 1, 0, mYs.size() - 1}; };
        // One so thin that it is no rectangle may still lie within another to the eye: each place is priced with it.
        if (other.isEmpty() || frame.isEmpty())
            return all();
        // Each with the strip along its top, which a palette lower than its strip holds below its bottom edge.
        const double otherBottom = std::min(other.minY(), titleBarOf(other).minY());
        const double frameBottom = std::min(0.0, titleBarOf({0, 0, frame.width(), frame.height()}).minY());
        const double lowX = other.minX() - kApart - frame.width();
        const double highX = other.maxX() + kApart;
        const double lowY = otherBottom - kApart - frame.height();
        const double highY = other.maxY() + kApart - frameBottom;
        if (!(lowX <= highX) || !(lowY <= highY))
            return all();
        const auto firstAt = [](const std::vector<double>& places, double low) {
            return static_cast<std::size_t>(std::ranges::lower_bound(places, low) - places.begin());
        };
        const auto lastAt = [](const std::vector<double>& places, double high) {
            const auto past = static_cast<std::size_t>(std::ranges::upper_bound(places, high) - places.begin());
            return past == 0 ? std::numeric_limits<std::size_t>::max() : past - 1;
        };
        Span span{firstAt(mXs, lowX), lastAt(mXs, highX), firstAt(mYs, lowY), lastAt(mYs, highY)};
        // None near: the first past the last.
        if (span.lastX == std::numeric_limits<std::size_t>::max()
            || span.lastY == std::numeric_limits<std::size_t>::max())
            return Span{1, 0, 1, 0};
        return span;
    }

    std::vector<double> mXs;
    std::vector<double> mYs;
    Platform::Size mSize;
    std::vector<Span> mSpans;
    std::size_t mBlocksAcross;
    std::vector<std::vector<std::uint32_t>> mBlocks;
};

/// Whether the place, at `value`, is better than the best so far: cheaper, or as cheap and earlier in the grid, where
/// the palette's own place comes before every other.
bool isBetter(double value, std::size_t place, double bestValue, const std::optional<std::size_t>& best)
{
    return value < bestValue || (value == bestValue && best && place < *best);
}

} // namespace

std::pair<Rect, double> bestPlaceIn(const Rect& area, const Rect& frame, const Rect& from, const Obstacles& obstacles)
{
    const auto distanceOf = [&](const Rect& candidate) {
        return std::hypot(candidate.x() - from.x(), candidate.y() - from.y());
    };
    std::vector<const Rect*> others;
    for (const Rect& other : obstacles.inFront)
        others.push_back(&other);
    std::vector<bool> behindIsAToolBar;
    for (const Rect& other : obstacles.behind) {
        others.push_back(&other);
        behindIsAToolBar.push_back(isAToolBar(other, obstacles));
    }
    const std::size_t inFront = obstacles.inFront.size();
    const Places places(area, frame, others);
    Rect best = frame;
    double bestCost = costOf(frame, obstacles);
    double bestValue = bestCost + distanceOf(frame);
    std::optional<std::size_t> bestPlace;
    places.fromTheNearest(from, [&](std::size_t place, double distance) {
        if (distance > bestValue)
            return false;
        const Rect candidate = places.at(place);
        // In the order in which the whole price adds them up, so that it comes to the same; once it is past the best,
        // the rest cannot bring it down.
        double cost = 0;
        const bool withinTheBest = places.forEachNear(place, [&](std::size_t other) {
            cost += other < inFront ? hidingCostOf(*others[other], candidate, obstacles.placesAToolBar)
                                    : hidingCostOf(candidate, *others[other], behindIsAToolBar[other - inFront]);
            return !(cost + distance > bestValue);
        });
        if (!withinTheBest)
            return true;
        cost = withBarsAndScreens(cost, candidate, obstacles);
        if (isBetter(cost + distance, place, bestValue, bestPlace)) {
            best = candidate;
            bestCost = cost;
            bestValue = cost + distance;
            bestPlace = place;
        }
        return true;
    });
    return {best, bestCost};
}

std::optional<Rect> nearestPlaceOverALittle(
    const Rect& area, const Rect& frame, const Rect& from, const Obstacles& obstacles)
{
    // Four points of another's strip covered weigh as a point further away, and a palette covered whole as this many:
    // where a dock refused a palette, it lies beside the dock rather than further out over none of the strips there.
    constexpr double kStripCovered = 0.25;
    constexpr double kHiddenWhole = 100;
    std::vector<const Rect*> others;
    std::vector<bool> isAToolBarBehind;
    for (const Rect& other : obstacles.behind) {
        others.push_back(&other);
        isAToolBarBehind.push_back(isAToolBar(other, obstacles));
    }
    const Places places(area, frame, others);
    std::optional<std::size_t> nearest;
    double nearestWeight = 0;
    places.fromTheNearest(from, [&](std::size_t place, double distance) {
        if (nearest && distance > nearestWeight)
            return false;
        const Rect candidate = places.at(place);
        const Rect inner = candidate.inset(kUnseen, kUnseen);
        if (std::ranges::any_of(obstacles.bars, [&](const Rect& bar) { return bar.intersects(inner); }))
            return true;
        double weight = distance;
        const bool mayLieThere = places.forEachNear(place, [&](std::size_t index) {
            const Rect& other = *others[index];
            // Over another's tabs, one of its panels could not be reached.
            const Rect strip = titleBarOf(other);
            const Rect tabs = headerOf(other);
            if (hidesMoreThanALittle(candidate, other, isAToolBarBehind[index])
                || Rect(tabs.minX(), tabs.minY(), tabs.width(), strip.minY() - tabs.minY()).intersects(inner))
                return false;
            const Rect over = strip.intersected(candidate);
            weight += kStripCovered * (over.isEmpty() ? 0 : over.width());
            if (areaOf(other) > 0)
                weight += kHiddenWhole * areaOf(other.intersected(candidate)) / areaOf(other);
            // Further than the nearest, it cannot take its place.
            return !(nearest && weight > nearestWeight);
        });
        if (mayLieThere && (!nearest || isBetter(weight, place, nearestWeight, nearest))) {
            nearest = place;
            nearestWeight = weight;
        }
        return true;
    });
    if (!nearest)
        return std::nullopt;
    return onWholePixels(places.at(*nearest));
}

} // namespace Tavon::Ardenix::Framework::Cocoa::Placement
