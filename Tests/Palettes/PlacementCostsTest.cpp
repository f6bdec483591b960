// What a place costs a palette among the others: a palette that another covers to within a point of its edges shows
// nothing that a painter can see or take hold of, and costs what a palette hidden whole does.
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"

#include <gtest/gtest.h>

namespace Tavon::Ardenix::Framework::Cocoa::Placement {

namespace {

std::string describe(const Rect& rect)
{
    return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", " + std::to_string(rect.width()) + " x "
        + std::to_string(rect.height());
}

} // namespace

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
