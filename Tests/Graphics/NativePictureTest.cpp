/*
 * Checks how NativePicture loads, shares, limits, alters and saves images, using files written to
 * temporary folders and pictures built in memory. Decoded images count towards one total for the
 * process, so the order in which pictures are loaded and released matters in the tests of that
 * limit. Refusals are checked through the result and, where one is expected, through the log.
 * Pixels read with getSinglePixel have red in the lowest byte, unlike the 0xAARRGGBB constants, so
 * kRed reads as 0xFF0000FF.
 */
#include "Vantakit/Public/NativePicture.h"
#include "Platform/Foundation/Log.h"
#include "Tests/Graphics/Pixels.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantakit/Source/ImageFiles.h"

#include <climits>
#include <filesystem>
#include <sys/resource.h>

namespace Tavon::Ardenix::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Utility::NativePicture;

// The most memory the process has held so far. The figure never falls, so a difference of two
// readings shows only growth beyond the earlier peak.
long peakBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in units of 1024 bytes.
    return usage.ru_maxrss * 1024L;
}

// A null picture gives an empty list, so a failed load shows up as a mismatch and not as a crash.
std::vector<std::uint32_t> valuesOf(const std::unique_ptr<NativePicture>& picture)
{
    return picture ? pixelsOf(picture->GetPicture()) : std::vector<std::uint32_t>();
}

TEST(NativePicture, AFolderShowsTheVariantThatSuitsTheResolution)
{
    const TemporaryFolder folder;
    folder.write("a.png", encoded(solidImage(64, 64, kRed)));
    folder.write("b.png", encoded(solidImage(32, 32, kGreen)));
    folder.write("c.png", encoded(solidImage(32, 32, kBlue)));
    // JPEG data under a .png name: the content has to decide how the file is decoded.
    folder.write("d.png", encoded(solidImage(16, 16, kWhite), Platform::ImageFileType::JPEG));
    folder.write("notes.txt", "no image");

    const struct {
        int resolution;
        bool byWidth;
        int shown;
    } cases[] = {{16, true, 16}, {20, true, 32}, {32, false, 64}, {0, true, 64}, {-1, false, 64}, {100, true, 0}};
    // With byWidth, the narrowest variant at least as wide as asked is taken: 20 gives 32. 0 and
    // -1 give the largest, and 100, wider than all variants, gives no picture.
    for (const auto& [resolution, byWidth, shown] : cases) {
        const auto picture = NativePicture::Load(folder.path(), resolution, byWidth);
        EXPECT_EQ(picture ? picture->getWidth() : 0, shown) << resolution;
    }

    // The loaded picture is gone after this statement, so the clone has to stand on its own and
    // still be able to switch variants.
    const auto picture = NativePicture::Load(folder.path(), 20, true)->Clone();
    // b.png and c.png are equally wide; green shows that b.png was taken.
    EXPECT_EQ(picture->getSinglePixel(0, 0), 0xFF00FF00);
    // Where no variant is wide enough, the present one stays and its width is returned.
    EXPECT_EQ(picture->SetResolution(100, true), 32);
    EXPECT_EQ(picture->SetResolution(40, true), 64);
    EXPECT_EQ(picture->getSinglePixel(63, 63), 0xFF0000FF);

    folder.write("b.png", "damaged since");
    // Going back to 32 needs b.png again, which no longer decodes. The picture becomes invalid,
    // and c.png is not used in its place although it has the same width.
    EXPECT_EQ(picture->SetResolution(32, true), 0);
    EXPECT_FALSE(picture->Valid());
    EXPECT_TRUE(logged("b.png"));
}

TEST(NativePicture, AFileIsDecodedOnceHoweverItIsNamedAndAllImagesAreBoundedTogether)
{
    const TemporaryFolder folder;
    folder.write("icon.png", encoded(solidImage(100, 100, kRed)));
    std::filesystem::create_symlink(folder.path("icon.png"), folder.path("link.png"));
    // Other images may already be counted in this process, so only the growth is compared.
    const std::size_t before = Utility::keptImageBytes();
    std::vector<std::unique_ptr<NativePicture>> icons;
    for (int count = 0; count < 12; ++count)
        icons.push_back(NativePicture::Load(folder.path(count % 2 == 0 ? "icon.png" : "link.png"), 0, true));
    // Twelve pictures under two names cost as much as one: 100 * 100 pixels.
    EXPECT_EQ(Utility::keptImageBytes() - before, 100 * 100 * Platform::kBytesPerPixel);
    // The first was loaded by the file's own name and the last, number 11, through the link.
    EXPECT_EQ(icons.front()->GetPicture(), icons.back()->GetPicture());
    icons.clear();

    // Four of the largest fill the room; a fifth has room only once one of them is no longer shown.
    const std::string largest = encoded(solidImage(4096, 4096, kBlue));
    // Each file takes 4096 * 4096 * 4 bytes, or 64 MB, once decoded. They are separate files, so
    // their images are not shared although their contents are equal.
    for (int copy = 0; copy < 5; ++copy)
        folder.write("large-" + std::to_string(copy) + ".png", largest);
    std::vector<std::unique_ptr<NativePicture>> shown;
    for (int copy = 0; copy < 4; ++copy) {
        shown.push_back(NativePicture::Load(folder.path("large-" + std::to_string(copy) + ".png"), 0, true));
        // The lines below use these pictures, so the test must stop here if one is missing.
        ASSERT_NE(shown.back(), nullptr) << copy;
    }
    EXPECT_EQ(NativePicture::Load(folder.path("large-4.png"), 0, true), nullptr);
    EXPECT_TRUE(logged("large-4.png is not loaded: the images shown take 256 MB already, and all of them together may "
                       "take at most 256 MB."));

    // What has no room is not made: a glow of a shown picture would take more than the picture.
    const long peakBefore = peakBytes();
    // A glow without room is still returned as an object, only an invalid one, whereas Load
    // returns null.
    EXPECT_FALSE(shown.front()->getHoverGlow()->Valid());
    // 32 MB is half of one large picture. A glow that was made first and then refused would push
    // the peak past it.
    EXPECT_LT(peakBytes() - peakBefore, 32L << 20);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("large-0.png is not shown: the images shown take 256 MB already")));

    // No room is told once in a reading, however often it is asked for there, and again in the next.
    for (const char* file : {"One.xml", "Two.xml"}) {
        // The reading lasts for one pass of the loop, so the second file starts a new one, in
        // which the same two refusals have to be told again.
        const Platform::LogReading reading(folder.path(file));
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(NativePicture::Load(folder.path("large-4.png"), 0, true), nullptr);
            EXPECT_FALSE(shown.front()->getSelectedGlow()->Valid());
        }
        // Four refusals in this reading leave two messages, one for each picture.
        EXPECT_THAT(
            takeLog(), ElementsAre(HasSubstr("large-4.png is not loaded"), HasSubstr("large-0.png is not shown")))
            << file;
    }
    // Releasing one picture frees 64 MB, just what the fifth needs.
    shown.pop_back();
    EXPECT_NE(NativePicture::Load(folder.path("large-4.png"), 0, true), nullptr);
    EXPECT_LE(Utility::keptImageBytes(), Utility::kMostBytesOfImages);
}

TEST(NativePicture, RawBytesAreReadInTheOrderStated)
{
    // Two rows of one pixel, with one pixel of padding between them.
    const std::uint32_t raw[] = {0x00FF0000, 0x12345678, 0xC000FF00};
    // The geometry is one pixel wide and two high with rows two pixels apart. The last row needs
    // no padding, so (2 + 1) * 4 = 12 bytes are enough.
    const auto load = [&](bool hasAlpha, bool invertAlpha, bool alphaLast) {
        return valuesOf(NativePicture::Load(raw, sizeof raw, 1, 2, 2, hasAlpha, invertAlpha, alphaLast));
    };
    EXPECT_THAT(load(true, false, false), ElementsAre(0x00FF0000, 0xC000FF00));
    // Inverting turns alpha 0x00 into 0xFF and 0xC0 into 0x3F.
    EXPECT_THAT(load(true, true, false), ElementsAre(kRed, 0x3F00FF00));
    // With alphaLast the bytes run red, green, blue, alpha, so the first pixel turns blue. Its
    // alpha stays 0: invertAlpha has no effect here.
    EXPECT_THAT(load(true, true, true), ElementsAre(0x000000FF, 0xC000FF00));
    // Without alpha the fourth byte is ignored and the pixels are opaque.
    EXPECT_THAT(load(false, false, false), ElementsAre(kRed, kGreen));
    EXPECT_THAT(valuesOf(NativePicture::LoadThumbnail(raw, sizeof raw, 1, 2, 2)), ElementsAre(kBlue, kGreen));

    const std::string png = encoded(solidImage(1, 1, kRed));
    // A geometry of zeros means that the bytes are an encoded file which states its own size.
    EXPECT_THAT(valuesOf(NativePicture::LoadThumbnail(png.data(), png.size(), 0, 0, 0)), ElementsAre(kRed));
}

TEST(NativePicture, BytesThatDoNotHoldTheStatedGeometryAreRefused)
{
    const std::uint32_t raw[3] = {};
    // Size in bytes, width, height and pixels per row. The first case is one byte short of the 12
    // needed, the second needs 16, and the third has rows shorter than the width. The zero
    // geometry asks for an encoded image, which twelve zero bytes are not. The last would overflow
    // if its size were worked out in int.
    const int cases[][4] = {{11, 1, 2, 2}, {12, 2, 2, 2}, {12, 2, 1, 1}, {12, 1, 2, -1}, {-1, 1, 1, 1}, {12, 0, 0, 0},
        {12, INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& [size, width, height, rowPixels] : cases) {
        EXPECT_FALSE(NativePicture::Load(raw, size, width, height, rowPixels, true, true, false));
        EXPECT_FALSE(NativePicture::LoadThumbnail(raw, size, width, height, rowPixels));
    }
}

TEST(NativePicture, CropsDropWhatLiesOutside)
{
    // Three rows: 1 to 4, 5 to 8 and 9 to 12.
    const NativePicture picture(imageOf(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // With only a size given, the crop is centred: one column is dropped on each side and one row
    // above and below.
    EXPECT_THAT(valuesOf(NativePicture::Crop(&picture, 2, 1)), ElementsAre(6, 7));
    // The height is cut to the three rows there are. Of the three spare columns, one goes on the
    // left and two on the right.
    EXPECT_THAT(valuesOf(NativePicture::Crop(&picture, 1, 99)), ElementsAre(2, 6, 10));
    // The arguments are top, left, width and height. Rows -1 and 0 leave only the first row, and
    // the width ends at the edge without left + width overflowing.
    EXPECT_THAT(valuesOf(NativePicture::Crop(&picture, -1, 2, INT_MAX, 2)), ElementsAre(3, 4));
    EXPECT_FALSE(NativePicture::Crop(&picture, 3, 0, 1, 1));
    EXPECT_FALSE(NativePicture::Crop(nullptr, 1, 1));
}

TEST(NativePicture, DisabledAndTintedCopiesWorkOnStraightAlpha)
{
    const NativePicture picture(imageOf(2, {0x80C86432, kBlack}));
    // Only alpha is scaled: 0x80 becomes 0x40, and 255 * 0.5 = 127.5 rounds up to 0x80.
    EXPECT_THAT(valuesOf(picture.getDisabled(0.5f)), ElementsAre(0x40C86432, 0x80000000));
    // The tint is added to each colour byte and stops at 255: 0xC8 + 0x64 gives 0xFF, 0x64 + 0x10
    // gives 0x74. The picture keeps its own alpha, and that of the tint is ignored.
    EXPECT_THAT(valuesOf(picture.getColorized(0x77641000)), ElementsAre(0x80FF7432, 0xFF641000));
    EXPECT_FALSE(NativePicture().getDisabled(0.5f)->Valid());
    EXPECT_FALSE(NativePicture().getHoverGlow()->Valid());
}

TEST(NativePicture, AGlowIsALargerSoftLikenessInItsColour)
{
    const NativePicture picture(solidImage(32, 32, kWhite));
    // The square roots of the two glow colours.
    for (const auto& [glow, color] : {std::pair(picture.getHoverGlow()->GetPicture(), 0xFFFFC326),
             std::pair(picture.getSelectedGlow()->GetPicture(), 0xFF4098F7)}) {
        const int middle = glow.pixelsWide() / 2;
        // More than six pixels are added on each side of the 32.
        ASSERT_GT(glow.pixelsWide(), 44);
        EXPECT_THAT(pixelAt(glow, middle, middle), PixelNear(color, 3));
        // The picture reaches 16 pixels from the middle, so this point lies just outside its left
        // edge, where the glow should be about half faded.
        EXPECT_THAT(pixelAt(glow, middle - 17, middle), PixelNear((color & 0xFFFFFF) | 0x80000000, 48));
        EXPECT_EQ(pixelAt(glow, 0, 0), kClear);
        // From the left edge to the middle, opacity may never drop, which would show as a ring or
        // a seam.
        for (int x = 1; x <= middle; ++x)
            EXPECT_GE(pixelAt(glow, x, middle) >> 24, pixelAt(glow, x - 1, middle) >> 24);
    }
}

TEST(NativePicture, AnOverlayKeepsItsProportions)
{
    NativePicture picture(solidImage(8, 4, kClear));
    const NativePicture empty;
    const NativePicture wide(solidImage(2, 1, kRed));
    EXPECT_EQ(picture.getSinglePixel(3, 1), kBlack);

    // An overlay without an image leaves the picture as it is.
    picture.ApplyOverlay(&empty, 1, 1);
    // The 2 by 1 overlay is enlarged to 4 by 2, half of the picture each way, and lies in the
    // middle at half opacity.
    picture.ApplyOverlay(&wide, 0.5f, 0.5f);
    EXPECT_EQ(coverageOf(picture.GetPicture()), "......../..++++../..++++../........");
    EXPECT_THAT(picture.getSinglePixel(3, 1), PixelNear(0xFF000080, 1));
}

TEST(NativePicture, TheRawBitmapIsTheImageOnBlackAndDecidesEquality)
{
    const NativePicture halfRed(solidImage(2, 1, 0x80FF0000));
    EXPECT_EQ(halfRed.getRawBitmapSize(), 8);
    EXPECT_EQ(halfRed.getSinglePixel(1, 0), 0xFF000080);
    EXPECT_EQ(halfRed.getSinglePixel(2, 0), 0u);
    // Were the position multiplied out before it is checked, SIZE_MAX could wrap round into the
    // bitmap; 2^32 would become 0 if cut to 32 bits.
    EXPECT_EQ(halfRed.getSinglePixel(SIZE_MAX, 0), 0u);
    EXPECT_EQ(halfRed.getSinglePixel(0, std::size_t{1} << 32), 0u);

    // Half red on black and opaque 0x80 red have the same raw bytes, so they count as equal
    // although their alphas differ.
    EXPECT_FALSE(halfRed != NativePicture(solidImage(2, 1, 0xFF800000)));
    EXPECT_TRUE(halfRed != NativePicture(solidImage(2, 1, kRed)));
    // The same bytes in another shape are not equal.
    EXPECT_TRUE(halfRed != NativePicture(solidImage(1, 2, 0x80FF0000)));

    const NativePicture empty;
    std::vector<std::uint8_t> bytes{7};
    // Two pictures without images are unequal, even to each other.
    EXPECT_TRUE(empty != NativePicture());
    EXPECT_EQ(empty.getRawBitmap(), nullptr);
    EXPECT_FALSE(empty.SaveToJPG(bytes));
    // A failed save must leave the caller's bytes alone.
    EXPECT_THAT(bytes, ElementsAre(7));
}

TEST(NativePicture, OnlyTheExactJPEGTypeEncodesAsJPEGAndEitherLoadsBack)
{
    const NativePicture picture(solidImage(4, 2, kRed));
    const auto loadsBackAs = [](const std::vector<std::uint8_t>& bytes) {
        const auto loaded =
            NativePicture::Load(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 0, true, false, false);
        // A failed load or a wrong size gives 0, which is too far from the expected red to pass.
        return loaded && loaded->getWidth() == 4 && loaded->getHeight() == 2 ? loaded->getSinglePixel(3, 1) : 0;
    };
    // The second byte of a JPEG file is 0xD8, that of a PNG file 'P'.
    const std::pair<const wchar_t*, std::uint8_t> cases[] = {
        {L"image/jpeg", 0xD8}, {L"image/JPEG", 'P'}, {L"image/png", 'P'}, {L"", 'P'}};
    // The type is compared with its case, so image/JPEG falls back to PNG, as an empty type does.
    for (const auto& [type, secondByte] : cases) {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(picture.SaveToBuffer(type, bytes));
        EXPECT_EQ(bytes.at(1), secondByte);
        EXPECT_THAT(loadsBackAs(bytes), PixelNear(0xFF0000FF, 8));
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(picture.SaveToJPG(bytes));
    EXPECT_EQ(bytes.at(1), 0xD8);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
