/*
 * Draws into images of a few pixels and compares the result as pixel values or as a coverage text,
 * and asks paths directly for their bounds and contents. Drawing functions act on the current
 * context, which Image::draw provides while its callback runs. Coordinates have Y pointing up, but
 * pixels and coverage rows are listed from the top. In a coverage text, # is a fully covered
 * pixel, + a partly covered one, a dot an empty one, and a slash ends a row.
 */
#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Gradient.h"
#include "Tests/Graphics/Pixels.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;

// Maps y to height - y. The translation has to come first: after the scaling it would move the
// drawing down, out of the image.
void flip(double height)
{
    Context::current().translate(0, height);
    Context::current().scale(1, -1);
}

TEST(Drawing, StartsBlackWithYUpAndIsSharpAtBothPixelRatios)
{
    const auto corner = [] { rectFill({0, 0, 1, 1}); };
    // No colour is set, so the fill is black. The unit square at the origin is the lower left
    // pixel, third in the list.
    EXPECT_THAT(pixelsOf(Image::draw({2, 2}, corner)), ElementsAre(kClear, kClear, kBlack, kClear));

    // Two pixels per unit give 4 by 4 pixels, while the size stays 2 by 2 units.
    const Image doubled = Image::draw({2, 2}, corner, 2);
    EXPECT_EQ(coverageOf(doubled), "..../..../##../##..");
    EXPECT_EQ(doubled.size(), Size(2, 2));
}

TEST(Drawing, StrokesAreCentredOnThePathAndFramesLieInsideTheirRect)
{
    const auto coverage = [](auto drawing) { return coverageOf(Image::draw({4, 3}, drawing)); };

    // The line of width 1 reaches half a unit to either side, so this path covers whole border
    // pixels, from 0 to 4 and from 0 to 3.
    EXPECT_EQ(coverage([] { BezierPath::withRect({0.5, 0.5, 3, 2}).stroke(); }), "####/#..#/####");
    EXPECT_EQ(coverage([] { frameRect({0, 0, 4, 3}); }), "####/#..#/####");
    EXPECT_EQ(coverage([] { Context::current().strokeLine({1, 1.5}, {3, 1.5}); }), "..../.##./....");
    // Centred on a pixel edge, the line covers y from 0.5 to 1.5 and so half of two rows.
    EXPECT_EQ(coverage([] { Context::current().strokeLine({1, 1}, {3, 1}); }), "..../.++./.++.");
    EXPECT_EQ(coverage([] {
        BezierPath line = BezierPath::withLine({1.5, 1.5}, {2.5, 1.5});
        // Square caps add half the line width at both ends: 1.5 to 2.5 becomes 1 to 3, two full
        // pixels.
        line.setLineCapStyle(LineCapStyle::Square);
        line.stroke();
    }),
        "..../.##./....");
}

TEST(Drawing, AStrokeThatDiffersFromTheOneBeforeInAnyWayIsOutlinedForItself)
{
    const auto coverage = [](auto drawing) { return coverageOf(Image::draw({4, 3}, drawing)); };
    const auto line = [](Point end, double width, LineCapStyle cap) {
        return [=] {
            BezierPath path = BezierPath::withLine({1.5, 1.5}, end);
            path.setLineWidth(width);
            path.setLineCapStyle(cap);
            path.stroke();
        };
    };
    const auto base = line({2.5, 1.5}, 1, LineCapStyle::Butt);
    const auto other = [] { BezierPath::withRect({0.5, 0.5, 3, 2}).stroke(); };

    // Each variant changes one property of the base: end point, width or cap.
    for (const auto& variant : {line({3.5, 1.5}, 1, LineCapStyle::Butt), line({2.5, 1.5}, 2, LineCapStyle::Butt),
             line({2.5, 1.5}, 1, LineCapStyle::Square)}) {
        // An unrelated shape goes first, so that the reference picture of the variant does not
        // follow a similar stroke.
        coverage(other);
        const std::string alone = coverage(variant);
        coverage(base);
        EXPECT_EQ(coverage(variant), alone);
        // Without a visible difference from the base, the comparison above would prove nothing.
        EXPECT_NE(alone, coverage(base));
    }
    EXPECT_EQ(coverage(base), coverage(base));

    // The same corner, joined otherwise.
    const auto corner = [](LineJoinStyle join) {
        return [=] {
            BezierPath path;
            path.moveToPoint({0, 1.5});
            path.lineToPoint({2.5, 1.5});
            path.lineToPoint({2.5, 3});
            path.setLineWidth(2);
            path.setLineJoinStyle(join);
            path.stroke();
        };
    };
    // The outer corner lies at (3.5, 0.5). A miter fills it and a bevel cuts it off, which changes
    // the coverage of the lower right pixel.
    const std::string mitred = coverage(corner(LineJoinStyle::Miter));
    const std::string bevelled = coverage(corner(LineJoinStyle::Bevel));
    EXPECT_NE(bevelled, mitred);
    EXPECT_EQ(coverage(corner(LineJoinStyle::Miter)), mitred);
}

TEST(Drawing, RestoringBringsBackColourClipAndTransform)
{
    const Image image = Image::draw({3, 1}, [] {
        Color::redColor().set();
        {
            // The state is restored when this object leaves the scope, before the last fill.
            const SavedGraphicsState saved;
            Color::blueColor().setFill();
            Context::current().translate(1, 0);
            Context::current().clipToRect({0, 0, 1, 1});
            // The nested image has a context of its own, so its green must not replace the blue
            // set outside.
            Image::draw({1, 1}, [] { Color::greenColor().set(); });
            // After the translation this covers the whole image, and the clip leaves the middle
            // pixel.
            rectFill({-1, 0, 3, 1});
        }
        rectFill({0, 0, 1, 1});
    });
    EXPECT_THAT(pixelsOf(image), ElementsAre(kRed, kBlue, kClear));
}

TEST(Drawing, NullValuesEmptyClipsAndDrawingOutsideOfPaintingLeaveNoTrace)
{
    const Rect all(0, 0, 2, 1);
    // No image is being drawn at this point, so the fill has no target.
    rectFill(all, Color::redColor());

    const Image image = Image::draw(all.size, [&] {
        rectFill(all, Color());
        // A negative width is not turned round into a rectangle from 0 to 2; it draws nothing.
        rectFill({2, 0, -2, 1});
        BezierPath::withRect(all).stroke(Color());
        Gradient(Color::redColor(), Color()).drawInRect(all, 0);
        Image().drawInRect(all);
        // Clipping to an empty path leaves no area to draw in. It has to stay behind the other
        // calls, which it would otherwise hide.
        BezierPath().addClip();
        rectFill(all);
    });
    EXPECT_EQ(coverageOf(image), "..");
}

TEST(Drawing, GradientsRunByAngleThroughAllTheirColours)
{
    // The three colours are expected at the start, the centre and the opposite end. An odd side of
    // 101 gives the image an exact centre pixel, 50.
    const Gradient gradient({Color::redColor(), Color::greenColor(), Color::blueColor()});
    const struct {
        double angle;
        // The row counts from the top, so angle 90 starts at row 100, the bottom, and runs
        // upwards.
        int startX, startY;
    } cases[] = {{0, 0, 50}, {90, 50, 100}, {180, 100, 50}, {270, 50, 0}, {45, 0, 100}};

    for (const auto& [angle, x, y] : cases) {
        SCOPED_TRACE(angle);
        // The init capture makes an ordinary variable of the structured binding, which lambdas
        // could not capture directly before C++20.
        const Image image = Image::draw({101, 101}, [&, angle = angle] {
            gradient.drawInRect({0, 0, 101, 101}, angle);
        });
        EXPECT_THAT(pixelAt(image, x, y), PixelNear(kRed, 4));
        EXPECT_THAT(pixelAt(image, 50, 50), PixelNear(kGreen, 4));
        EXPECT_THAT(pixelAt(image, 100 - x, 100 - y), PixelNear(kBlue, 4));
    }
}

TEST(Drawing, ImagesAndPatternsStayUprightWhenFlipped)
{
    const Image redOverBlue = imageOf(1, {kRed, kBlue});
    for (const bool flipped : {false, true}) {
        const Image image = Image::draw({3, 2}, [&] {
            if (flipped)
                flip(2);
            redOverBlue.drawInRect({0, 0, 1, 2});
            rectFill({1, 0, 1, 2}, Color::fromPatternImage(redOverBlue));
            // The source rectangle also has Y up, so it selects the lower, blue half and stretches
            // it over both rows.
            redOverBlue.drawInRect({2, 0, 1, 2}, {0, 0, 1, 1});
        });
        EXPECT_THAT(pixelsOf(image), ElementsAre(kRed, kRed, kBlue, kBlue, kBlue, kBlue)) << flipped;
    }
}

TEST(Drawing, CompositesImagesByOperationAndFraction)
{
    // One source pixel is stretched over a blue half and an empty half. The empty source rectangle
    // stands for the whole image.
    const auto overBlueAndNothing = [](CompositingOperation operation, std::uint32_t pixel, double fraction) {
        return pixelsOf(Image::draw({2, 1}, [&] {
            rectFill({0, 0, 1, 1}, Color::blueColor());
            solidImage(1, 1, pixel).drawInRect({0, 0, 2, 1}, {}, operation, fraction);
        }));
    };
    // Half of red over blue mixes both colours at full alpha. Over nothing the red stays pure and
    // the alpha becomes 0x80.
    EXPECT_THAT(overBlueAndNothing(CompositingOperation::SourceOver, kRed, 0.5),
        ElementsAre(PixelNear(0xFF800080, 1), PixelNear(0x80FF0000, 1)));
    EXPECT_THAT(overBlueAndNothing(CompositingOperation::Copy, 0x80FF0000, 1), ElementsAre(0x80FF0000, 0x80FF0000));
    // SourceAtop paints where something was already drawn, so the empty half stays clear.
    EXPECT_THAT(overBlueAndNothing(CompositingOperation::SourceAtop, kRed, 1), ElementsAre(kRed, kClear));
}

TEST(Drawing, AStronglyShrunkImageIsAveraged)
{
    // One white pixel among 16 averages to 255 / 16, about 0x10. Sampling a few neighbours would
    // miss it or come out far brighter.
    std::vector<std::uint32_t> oneLine(16, kBlack);
    oneLine[0] = kWhite;
    const Image image = Image::draw({1, 1}, [&] { imageOf(16, oneLine).drawInRect({0, 0, 1, 1}); });
    EXPECT_THAT(pixelAt(image, 0, 0), PixelNear(0xFF101010, 2));
}

TEST(Drawing, TheFocusRingLiesOutsideItsShape)
{
    const Image image = Image::draw({12, 12}, [] { drawFocusRing(Rect(4, 4, 4, 4)); });
    // Row 6 crosses the shape, which spans 4 to 8: three pixels of ring on either side and none
    // inside.
    EXPECT_EQ(coverageOf(image.subImage(0, 6, 12, 1)), ".+++....+++.");
}

TEST(BezierPath, ArcsGoTheWayTheyAreTold)
{
    // Angles grow counterclockwise. From 270 to 90 the arc passes 0 and makes the right half; from
    // 0 to 90 clockwise it takes three quarters and touches all four extremes.
    const struct {
        double start, end;
        bool clockwise;
        Rect bounds;
    } cases[] = {
        {90, 270, false, {-10, -10, 10, 20}},
        {270, 90, false, {0, -10, 10, 20}},
        {180, 90, true, {-10, 0, 10, 10}},
        {0, 90, true, {-10, -10, 20, 20}},
        {0, 360, false, {-10, -10, 20, 20}},
    };
    for (const auto& [start, end, clockwise, expected] : cases) {
        BezierPath path;
        path.appendArc({0, 0}, 10, start, end, clockwise);
        // Bounds are compared by containment both ways, which allows 0.01 on each side.
        EXPECT_TRUE(expected.inset(-0.01, -0.01).contains(path.bounds())) << start << " to " << end;
        EXPECT_TRUE(path.bounds().contains(expected.inset(0.01, 0.01))) << start << " to " << end;
    }

    BezierPath corner;
    corner.moveToPoint({0, 0});
    // The arc rounds the corner at (0, 10) with radius 4, so it leaves the first line at (0, 6)
    // and ends at (4, 10).
    corner.appendArcFromPoint({0, 10}, {10, 10}, 4);
    EXPECT_NEAR(corner.currentPoint().distanceTo({4, 10}), 0, 1e-9);
}

TEST(BezierPath, ContainsPointFollowsCurvesAndTheWindingRule)
{
    // The vertical radius of 100 is limited to half the height, 5. From the centre (5, 5) of the
    // end, (2, 2) is 4.24 away and inside, (1, 1) is 5.66 away and outside.
    const BezierPath pill = BezierPath::withRoundedRect({0, 0, 40, 10}, 5, 100);
    EXPECT_TRUE(pill.containsPoint({2, 2}));
    EXPECT_FALSE(pill.containsPoint({1, 1}));

    BezierPath both = BezierPath::withRect({0, 0, 10, 10});
    both.appendOvalInRect({5, 0, 10, 10});
    EXPECT_TRUE(both.containsPoint({7, 5}));
    // The point (7, 5) lies in both shapes. Two crossings make it outside under the even-odd rule,
    // while (12, 5) lies in the oval alone.
    both.setWindingRule(WindingRule::EvenOdd);
    EXPECT_FALSE(both.containsPoint({7, 5}));
    EXPECT_TRUE(both.containsPoint({12, 5}));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
