/*
 * Pins the numeric conventions of the maths and geometry helpers: fixed point, angles, alignment
 * flags, streamed points, 16-bit rectangles and transforms. The cases are independent and share no
 * state. Most compare exact values, so a change in rounding, clamping or precision shows up at
 * once.
 */
#include "Platform/Graphics/AffineTransform.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/TextAlignment.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <locale>
#include <sstream>

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Utility;

TEST(Math, FixedPointRoundsAwayFromZeroAndSaturates)
{
    // One is 65536 in fixed point: 1.5 gives 98304, and 0.1 gives 6553.6, stored as 6554. 0.00001
    // is 0.655 of a step and still becomes 1. 32768 would need 2^31, one more than INT_MAX, while
    // -32768 fits exactly as INT_MIN.
    const std::pair<double, int> cases[] = {{1.5, 98304}, {-1.5, -98304}, {0.00001, 1}, {-0.00001, -1}, {0.1, 6554},
        {32768, INT_MAX}, {-32768, INT_MIN}, {-1e30, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
    for (const auto& [value, fixed] : cases) {
        EXPECT_EQ(Math::Double2Fixed(value), fixed) << value;
        EXPECT_EQ(Math::Float2Fixed(static_cast<float>(value)), fixed) << value;
    }
    EXPECT_EQ(Math::Clamp2Fixed(0.1), 6554.0 / 65536);
}

TEST(Math, AnglesUseSinglePrecisionPiAndBytesAreClamped)
{
    // This is pi rounded to float and widened to double; the double nearest to pi would end in
    // ...2653589793 and fail the exact comparison.
    EXPECT_EQ(Math::deg2rad(180.0), 3.1415927410125732);
    EXPECT_EQ(Math::rad2deg(3.1415927410125732), 180);
    // 0.5 * 255 is 127.5 and rounds up to 128. NAN has to be caught, since converting it to an
    // integer is undefined.
    for (const auto& [value, byte] : {std::pair(-1.0f, 0), {0.5f, 128}, {2.0f, 255}, {NAN, 0}})
        EXPECT_EQ(util::scaleFloat2Byte(value), byte) << value;
}

TEST(TextAlignment, AssignmentMergesByGroupButCopyingCopies)
{
    TextAlignment alignment(0x121);
    // Only the group that the new value names is replaced: 0x121 with kBottom becomes 0x221. A
    // value of 0 names no group and changes nothing.
    alignment = TextAlignment(TextAlignment::kBottom);
    EXPECT_EQ(alignment.value(), 0x221u);
    alignment = TextAlignment(0);
    EXPECT_EQ(alignment.value(), 0x221u);
    alignment = TextAlignment(TextAlignment::kRight | TextAlignment::kEllipsis);
    EXPECT_EQ(alignment.value(), 0x212u);

    // A constructed copy has no earlier flags to merge with, so 0x200 stays alone.
    const TextAlignment bottomOnly(0x200);
    EXPECT_EQ(TextAlignment(bottomOnly).value(), 0x200u);
}

TEST(Geometry, RealPointsStreamWithoutASeparatorAndMacRectsKeep16Bits)
{
    // In the stream's own locale, which here has a decimal point.
    std::wstringstream stream;
    stream.imbue(std::locale::classic());
    stream << RealPoint{1.5, -2};
    EXPECT_EQ(stream.str(), L"1.5-2");

    RealPoint point;
    stream.str(L"  3.25 4");
    stream >> point;
    EXPECT_EQ(point, (RealPoint{3.25, 4}));

    // Edges wrap modulo 65536: left is 70000 - 65536 = 4464, and right is 70050 - 65536 = 4514.
    const MacRect edges = Rect(70000, 200, 50, 60).getMacRect();
    EXPECT_EQ(std::tuple(edges.left, edges.top, edges.right, edges.bottom), std::tuple(4464, 200, 4514, 260));
}

TEST(Geometry, TheLastStepOfATransformAppliesFirstAndTheInverseUndoesIt)
{
    // Read from the end: (1, 1) is scaled to (2, 3), turned to (-3, 2) and moved to (7, 2).
    const auto transform = Platform::AffineTransform().translate(10, 0).rotateByDegrees(90).scale(2, 3);
    EXPECT_NEAR(transform.transformPoint({1, 1}).distanceTo({7, 2}), 0, 1e-12);
    EXPECT_NEAR(transform.inverted().transformPoint({7, 2}).distanceTo({1, 1}), 0, 1e-12);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
