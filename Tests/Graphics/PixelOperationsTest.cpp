/*
 * Checks ImageBuffer's effects, merging, filling, cropping and rotation, and the drawing and
 * locking of the PixelBuffer views it hands out. Small buffers are built from listed pixels,
 * changed in place and read back through createCGImage. A view keeps its buffer locked while it
 * lives, so the order in which views are copied, assigned and destroyed decides what locked
 * reports.
 */
#include "Tests/Graphics/Pixels.h"
#include "Vantaframe/Public/Host/IScreenServices.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <cmath>
#include <numbers>

namespace Tavon::Ardenix::Testing {
namespace {

using testing::ElementsAre;
using Utility::ImageBuffer;
using Utility::PixelBuffer;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// The number of values must be a multiple of the width, since the height is their quotient and a
// remainder would be dropped.
ImageBuffer bufferOf(std::size_t width, const std::vector<std::uint32_t>& values)
{
    ImageBuffer buffer;
    buffer.fromRawPixels(width, values.size() / width, values.data(), 0);
    return buffer;
}

std::vector<std::uint32_t> valuesOf(const ImageBuffer& buffer)
{
    return pixelsOf(buffer.createCGImage());
}

TEST(PixelOperations, EachEffectGivesItsExactBytes)
{
    // The tints fit 255 - ((255 - a) * (255 - b) >> 8): 0x20 with 0x80 is 255 - 110 = 145, or
    // 0x91, and black on black gives 1, not 0. The tint's alpha is ignored. Grey may lose a step,
    // as 0xFE to 0xFD shows. fillBackground works on the pixel with alpha 0x40 but leaves the one
    // with 0x7F alone.
    const struct {
        const char* name;
        void (*effect)(ImageBuffer&);
        std::uint32_t before, after;
    } cases[] = {
        {"black on black", [](ImageBuffer& b) { b.makeColorized(0, false); }, 0x80000000, 0x80010101},
        {"tint", [](ImageBuffer& b) { b.makeColorized(0x77FF8000, false); }, 0x40102030, 0x40FF9131},
        {"grey of red", [](ImageBuffer& b) { b.desaturate(); }, 0x80FF0000, 0x804C4C4C},
        {"grey of grey", [](ImageBuffer& b) { b.desaturate(); }, 0xFFFEFEFE, 0xFFFDFDFD},
        {"grey with alpha", [](ImageBuffer& b) { b.desaturate(9); }, kWhite, 0x09FFFFFF},
        {"nothing on white", [](ImageBuffer& b) { b.dropTransparency(); }, kClear, kWhite},
        {"half on white", [](ImageBuffer& b) { b.dropTransparency(); }, 0x80FF0000, 0xFFFF8080},
        {"fill behind", [](ImageBuffer& b) { b.fillBackground(kBlue); }, 0x40FF0000, 0xFF4000BF},
        {"too solid to fill", [](ImageBuffer& b) { b.fillBackground(kBlue); }, 0x7FFF0000, 0x7FFF0000},
    };
    for (const auto& [name, effect, before, after] : cases) {
        ImageBuffer buffer = bufferOf(1, {before});
        effect(buffer);
        EXPECT_THAT(valuesOf(buffer), ElementsAre(after)) << name;

        // Each effect also has to cope with a buffer that has no pixels, and must not create any.
        ImageBuffer empty;
        effect(empty);
        EXPECT_EQ(empty.getPixels(), nullptr) << name;
    }

    // The third argument runs from 0, all of the first colour, to 65535, all of the second. The
    // result carries no alpha.
    EXPECT_EQ(ImageBuffer::mixColors(0xFF0080FF, 0xFFFF1000, 0), 0x0080FFu);
    EXPECT_EQ(ImageBuffer::mixColors(0xFF0080FF, 0xFFFF1000, 65535), 0xFF1000u);
    // 51 is a fifth of 255 and weighs the second colour here: red gets 51 and blue the remaining
    // 204.
    EXPECT_EQ(ImageBuffer::alphaBlendSrcOverDest(kBlue, kRed, 51), 0xFF3300CC);
}

TEST(PixelOperations, AnotherImageIsPairedByPositionWhateverItsSize)
{
    // The icon is two wide and three high, the other image three wide and two high. Pixels are
    // paired by column and row, not by index, so the other's white third column is never used and
    // the icon's last row stays as it is.
    const ImageBuffer icon = bufferOf(2, {kClear, 0x80FF0000, 0x80FF0000, kClear, kClear, kGreen});
    const ImageBuffer wideAndShort = bufferOf(3, {kBlue, kBlue, kWhite, kClear, 0x100000FF, kWhite});

    ImageBuffer merged = icon;
    merged.mergeImages(&wideAndShort);
    // The icon stays on top: its half red over blue gives 0xFF80007F, and the other image shows
    // fully only where the icon is clear.
    EXPECT_THAT(valuesOf(merged), ElementsAre(kBlue, 0xFF80007F, 0x80FF0000, 0x100000FF, kClear, kGreen));

    ImageBuffer tinted = icon;
    tinted.makeColorized(&wideAndShort);
    // Here a pixel of the other image replaces the icon's wherever it is not clear, even over half
    // red.
    EXPECT_THAT(valuesOf(tinted), ElementsAre(kBlue, kBlue, 0x80FF0000, 0x100000FF, kClear, kGreen));

    ImageBuffer untouched = icon;
    const ImageBuffer empty;
    untouched.mergeImages(nullptr);
    untouched.makeColorized(&empty);
    EXPECT_EQ(valuesOf(untouched), valuesOf(icon));
}

TEST(PixelOperations, FloodFillGoesRoundCornersButNotThroughDiagonalGaps)
{
    std::vector<std::uint32_t> maze;
    for (const char cell : std::string_view(".#.#."
                                            ".#..#"
                                            "...#."))
        maze.push_back(cell == '#' ? kBlack : kClear);
    ImageBuffer buffer = bufferOf(5, maze);

    // A start outside the image fills nothing.
    buffer.floodFill({-1, 0}, kRed);
    EXPECT_EQ(valuesOf(buffer), maze);
    buffer.floodFill({0, 0}, kRed);
    // The fill goes down the left side, along the bottom and up into the middle. The two clear
    // cells at the right, top and bottom, touch it only at a corner and stay clear.
    EXPECT_EQ(coverageOf(buffer.createCGImage()), "####./#####/####.");
    EXPECT_EQ(valuesOf(buffer)[2], kRed);
}

TEST(PixelOperations, CropKeepsTheCentre)
{
    ImageBuffer buffer = bufferOf(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    buffer.lock();
    // A size larger than the image in both directions changes nothing, and the lock stays too.
    buffer.crop(9, 9);
    EXPECT_TRUE(buffer.locked());

    buffer.crop(2, 1);
    EXPECT_THAT(valuesOf(buffer), ElementsAre(6, 7));
    // A crop that does change the image also drops the lock.
    EXPECT_FALSE(buffer.locked());

    // With no width left the buffer becomes empty, and its height is 0, not 7.
    buffer.crop(0, 7);
    EXPECT_EQ(buffer.getPixels(), nullptr);
    EXPECT_EQ(buffer.getHeight(), 0u);
}

TEST(PixelOperations, RotationAddsARowAndAColumnAndKeepsTranslucentColours)
{
    ImageBuffer buffer = bufferOf(2, {kRed, 0x80C86432});
    ASSERT_TRUE(buffer.rotate(0));
    // Even without a turn, 2 by 1 becomes 3 by 2: the new row is above and the new column on the
    // right. The translucent pixel may be off by one in each byte.
    EXPECT_THAT(valuesOf(buffer), ElementsAre(kClear, kClear, kClear, kRed, PixelNear(0x80C86432, 1), kClear));

    // An angle that is not a number is refused and the buffer keeps the three columns it had.
    EXPECT_FALSE(buffer.rotate(NAN));
    EXPECT_EQ(buffer.getWidth(), 3u);
    EXPECT_FALSE(ImageBuffer().rotate(1));

    Utility::Size size;
    buffer.makeBlankPicture(10, 4);
    buffer.getRotatedSize(kQuarterTurn, size);
    EXPECT_EQ(size, Utility::Size(4, 10));
    buffer.makeBlankPicture(32, 32);
    buffer.getRotatedSize(kQuarterTurn / 2, size);
    // The exact extent is 32 * 1.4142 = 45.25. The expected 44 is twice 22, which is 32 * 0.7071 =
    // 22.6 cut down.
    EXPECT_EQ(size, Utility::Size(44, 44));
}

TEST(PixelBuffer, DrawsInclusiveRangesClippedToTheImage)
{
    // Both ends of a range are drawn, and corners may come in either order: (2, 1) to (-5, -5)
    // covers columns 0 to 2 of rows 0 and 1. An end of 32767 would loop for ever with a 16-bit
    // counter. An outline that is partly outside loses those sides; they are not moved to the
    // image's edge.
    const std::pair<void (*)(PixelBuffer), const char*> cases[] = {
        {[](PixelBuffer p) { p.fill(kBlack); }, "####/####/####"},
        {[](PixelBuffer p) { p.fillRect(2, 1, -5, -5, kBlack); }, "###./###./...."},
        {[](PixelBuffer p) { p.fillRect(1, 1, 32767, 32767, kBlack); }, "..../.###/.###"},
        {[](PixelBuffer p) { p.fillRect({.top = 0, .left = 2, .bottom = 1, .right = 2}, kBlack); }, "..#./..#./...."},
        {[](PixelBuffer p) { p.drawHLine(0, 10, 3, kBlack); }, "..../..../...."},
        {[](PixelBuffer p) { p.drawVLine(-1, 0, 2, kBlack); }, "..../..../...."},
        {[](PixelBuffer p) { p.drawRect({.top = 0, .left = 0, .bottom = 2, .right = 3}, kBlack); }, "####/#..#/####"},
        {[](PixelBuffer p) { p.drawRect(-1, -1, 2, 1, kBlack); }, "..#./###./...."},
    };
    for (const auto& [draw, expected] : cases) {
        // The same drawing has to do nothing on a buffer without pixels and on a view without a
        // buffer.
        ImageBuffer image;
        draw(image.accessPixels());
        draw(PixelBuffer());

        image.makeSolidPicture(4, 3, kClear);
        draw(image.accessPixels());
        EXPECT_EQ(coverageOf(image.createCGImage()), expected);
    }
}

TEST(PixelBuffer, EachViewHoldsOneLock)
{
    ImageBuffer first;
    ImageBuffer second;
    {
        PixelBuffer view = first.accessPixels();
        PixelBuffer copy = view;
        // The view lets go of the first buffer, which stays locked only because of the copy.
        view = second.accessPixels();
        EXPECT_TRUE(first.locked());
        // A lock belongs to the buffer it was taken on and is not copied with the pixels.
        EXPECT_FALSE(ImageBuffer(first).locked());

        copy = view;
        // Assigning a view to itself must neither drop its lock nor add one; an extra lock would
        // still be held after the block.
        view = std::as_const(view);
        EXPECT_FALSE(first.locked());
        EXPECT_TRUE(second.locked());
    }
    EXPECT_FALSE(second.locked());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
