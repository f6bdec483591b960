/*
 * Follows pictures through the image buffer: loading from files and memory, tinting, merging,
 * rotating, saving and converting raw pixels. Buffer pixels keep red in the lowest byte, while
 * platform images and raw input keep it in bits 16 to 23, so expected values depend on where they
 * are read. The fixture also watches the bytes announced to the host, which shows which steps
 * allocate pixels and which share them. Failing calls are checked for what they leave behind as
 * well as for their result.
 */
#include "Vantakit/Public/ImageBuffer.h"
#include "Tests/Graphics/Pixels.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <numbers>

namespace Tavon::Ardenix::Testing {
namespace {

using Platform::ImageFileType;
using testing::ElementsAre;
using Utility::ImageBuffer;

// Measuring also resets the measurement, so a call whose result is ignored discards the bytes
// announced by the preparation.
class ImageBufferTest : public HostTest {
protected:
    /// The bytes announced to the host since the last call.
    std::size_t newlyAnnounced() { return host.announcedBytes() - std::exchange(mAnnounced, host.announcedBytes()); }

    const TemporaryFolder folder;
    ImageBuffer buffer;

private:
    // The host's total at the last call of newlyAnnounced.
    std::size_t mAnnounced = 0;
};

TEST_F(ImageBufferTest, AnIconIsLoadedTintedMergedRotatedSavedAndReloaded)
{
    constexpr std::size_t kIconBytes = std::size_t{64} * 64 * 4;
    constexpr std::size_t kRotatedBytes = std::size_t{65} * 65 * 4;
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

    // A black 4 by 4 mark near the top left corner.
    buffer.makeSolidPicture(64, 64, kClear);
    // Both corners are included: columns 8 to 11 and rows 4 to 7.
    buffer.accessPixels().fillRect(8, 4, 11, 7, kBlack);
    // The largest image, b.png, is neither first nor last by name, so a loader that simply took
    // either end would fail.
    folder.write("icon/a.png", encoded(solidImage(16, 16, kRed)));
    folder.write("icon/b.png", encoded(buffer.createCGImage()));
    folder.write("icon/c.png", encoded(solidImage(32, 32, kRed)));
    folder.write("icon/notes.txt", "no image");
    newlyAnnounced();

    ImageBuffer icon;
    ASSERT_TRUE(icon.fromFile(folder.path("icon")));
    // The others are measured by what their files say, and not decoded.
    EXPECT_EQ(newlyAnnounced(), kIconBytes);

    // This background accounts for one of the two icon sizes counted below, the tint's copy for
    // the other.
    ImageBuffer background;
    background.makeBlankPicture(64, 64);
    // The icon shares the file's pixels, which the tint copies first; the merge changes the tinted ones.
    icon.makeColorized(0xFF0000, false);
    icon.mergeImages(&background);
    EXPECT_EQ(newlyAnnounced(), 2 * kIconBytes);

    // The point starts inside the mark. It has to be turned before the icon, while the icon still
    // has the size that the point refers to.
    Utility::Point hotSpot(10, 6);
    icon.rotatePointByImageCenterAdjustedForSizeChange(kQuarterTurn, hotSpot);
    // The image that is turned shows the icon's own pixels, and only the turned ones are new.
    ASSERT_TRUE(icon.rotate(kQuarterTurn));
    EXPECT_EQ(newlyAnnounced(), kRotatedBytes);
    // The turn is clockwise: a point 6 from the top ends about 6 from the right edge, near x = 58.
    EXPECT_GT(hotSpot.x, 50);
    EXPECT_THAT(icon.getSinglePixel(hotSpot.x, hotSpot.y), PixelNear(0xFF0101FF, 2));
    EXPECT_EQ(icon.getSinglePixel(10, 6), kWhite);

    ASSERT_TRUE(icon.saveToPNG(folder.path("saved.png")));
    ASSERT_TRUE(buffer.fromFile(folder.path("saved.png")));
    // Saving announces nothing; the reloaded picture accounts for these bytes.
    EXPECT_EQ(newlyAnnounced(), kRotatedBytes);
    EXPECT_EQ(pixelsOf(buffer.createCGImage()), pixelsOf(icon.createCGImage()));
}

TEST_F(ImageBufferTest, AlphaStaysStraightThroughFilesAndImages)
{
    // Alpha 0x80, blue 0x32, green 0x64, red 0xC8. The image below shows the same colour as
    // 0x80C86432.
    constexpr std::uint32_t kBufferForm = 0x803264C8;
    buffer.makeSolidPicture(1, 1, kBufferForm);
    // A second round would reveal a loss that builds up, such as colours multiplied by alpha on
    // saving.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(buffer.saveToPNG(folder.path("half.png")));
        ASSERT_TRUE(buffer.fromFile(folder.path("half.png")));
        EXPECT_EQ(buffer.getSinglePixel(0, 0), kBufferForm);
    }

    const Platform::Image image = imageFromImageBuffer(&buffer);
    // The image must remain valid after the buffer has let go of its pixels.
    buffer.releaseMemory();
    EXPECT_THAT(pixelsOf(image), ElementsAre(0x80C86432));
    EXPECT_FALSE(imageFromImageBuffer(&buffer));
    EXPECT_FALSE(imageFromImageBuffer(nullptr));
}

TEST_F(ImageBufferTest, FilesAreToldApartByContentAndAFailedLoadLeavesNothing)
{
    const std::string jpeg = encoded(solidImage(8, 8, kBlue), ImageFileType::JPEG);
    const std::string png = encoded(solidImage(8, 8, kBlue));
    const auto loads = [&](const std::string& path) {
        // Starts from an existing picture, so that a width of 0 proves that a failed load removed
        // it.
        buffer.makeBlankPicture(1, 1);
        const bool result = buffer.fromFile(path);
        EXPECT_EQ(buffer.getWidth(), result ? 8u : 0u) << path;
        return result;
    };
    // JPEG data under a PNG name loads, because the content decides.
    EXPECT_TRUE(loads(folder.write("photo.png", jpeg)));
    EXPECT_FALSE(loads(folder.path("missing.png")));
    EXPECT_FALSE(loads(folder.makeFolder("empty")));
    EXPECT_TRUE(logged("empty is a folder that holds no PNG or JPEG image"));
    EXPECT_FALSE(loads(folder.write("cut.png", png.substr(0, png.size() / 2))));
    EXPECT_TRUE(logged("cut.png"));

    buffer.fromJpegEncodedBuffer(jpeg.data(), jpeg.size());
    EXPECT_THAT(buffer.getSinglePixel(7, 7), PixelNear(0xFFFF0000, 3));
    // PNG data is refused here and leaves no pixels, while null input makes the image below a
    // single white pixel.
    buffer.fromJpegEncodedBuffer(png.data(), png.size());
    EXPECT_EQ(buffer.getPixels(), nullptr);
    buffer.fromJpegEncodedBuffer(nullptr, 0);
    EXPECT_THAT(pixelsOf(buffer.createCGImage()), ElementsAre(kWhite));
}

TEST_F(ImageBufferTest, OnlyTheExactMimeTypeSavesJPEGAndFailuresChangeNothing)
{
    // The 7 is there to show that a failed save does not touch the vector, just as the existing
    // file keeps its text.
    std::vector<std::uint8_t> bytes{7};
    EXPECT_FALSE(buffer.saveToPNG(bytes));
    EXPECT_THAT(bytes, ElementsAre(7));
    EXPECT_FALSE(buffer.saveToJPG(folder.write("kept.jpg", "old")));
    EXPECT_EQ(folder.read("kept.jpg"), "old");

    buffer.makeBlankPicture(2, 2);
    EXPECT_FALSE(buffer.saveToPNG(folder.path("no/such/folder.png")));
    ASSERT_TRUE(buffer.saveToJPG(bytes));
    // A JPEG stream starts with 0xFF 0xD8 and a PNG file has P as its second byte. The upper-case
    // type does not match and so gives PNG.
    EXPECT_EQ(bytes[1], 0xD8);
    ASSERT_TRUE(buffer.saveToBuffer(L"IMAGE/JPEG", bytes));
    EXPECT_EQ(bytes[1], 'P');
}

TEST_F(ImageBufferTest, RawValuesAreConvertedBetweenTheForms)
{
    const std::uint32_t values[] = {0x80FF0000, 0xFF000000, 0x00000000};
    const auto stored = [&] { return std::vector(buffer.getPixels(), buffer.getPixels() + 3); };

    buffer.fromRawPixelsInvertedAlpha(3, 1, values);
    // The top byte is read as transparency and the colour laid over white: 0x80 leaves red with
    // green and blue at 0x80, 0xFF gives white, and 0 gives opaque black.
    EXPECT_THAT(stored(), ElementsAre(0xFF8080FF, kWhite, kBlack));
    buffer.fromRawPixels(3, 1, values, 0);
    EXPECT_THAT(stored(), ElementsAre(0x800000FF, kBlack, kClear));
    EXPECT_EQ(buffer.getARGBPixels()[0], values[0]);

    std::vector<std::uint32_t> dump(6);
    // The 3 by 1 picture is centred in 2 by 3: white rows above and below, and the third pixel cut
    // off.
    ASSERT_TRUE(buffer.dumpPixels(dump.data(), 2, 3));
    EXPECT_THAT(dump, ElementsAre(kWhite, kWhite, values[0], values[1], kWhite, kWhite));

    newlyAnnounced();
    // The buffer takes over the array, which is why nothing is deleted here and no new bytes are
    // announced. Red stays 0xFF despite its alpha of 0x80, and the results are opaque.
    buffer.grabRawPixels(3, 1, new std::uint32_t[3]{0x80FF0000, 1, 0}, kBlack);
    EXPECT_THAT(stored(), ElementsAre(0xFF0000FF, 0xFF010000, kBlack));
    EXPECT_EQ(newlyAnnounced(), 0u);
}

TEST_F(ImageBufferTest, TintingCanInvertTheLightnessThroughTheHost)
{
    buffer.makeSolidPicture(1, 1, 0x80101010);
    buffer.makeColorized(0, true);
    // The lightness 0x10 turns into 0xFF - 0x10 = 0xEF, within the tolerance of 1, and the alpha
    // stays.
    EXPECT_THAT(buffer.getSinglePixel(0, 0), PixelNear(0x80EEEEEE, 1));
}

TEST_F(ImageBufferTest, AllocationsAreRoundedUpAndAnImpossibleOneLeavesASizeWithoutPixels)
{
    const std::unique_ptr<std::uint32_t[]> memory(ImageBuffer::malloc_checked(5));
    // This writes bytes 4 to 7, which exist because 5 is rounded up to whole pixels. The host is
    // still told 5.
    memory[1] = 0;
    EXPECT_EQ(newlyAnnounced(), 5u);

    // The byte count of this size wraps round to 0.
    constexpr std::size_t kSide = std::size_t{1} << 31;
    std::uint32_t value = 0;
    buffer.makeBlankPicture(kSide, kSide);
    // From here on each call meets a buffer with a size but no pixels and must neither write nor
    // change the size; reading gives 0, and dumping and rotating report failure.
    buffer.accessPixels().fill(kRed);
    buffer.fillBackground(kRed);
    buffer.crop(1, 1);
    EXPECT_EQ(buffer.clone()->getWidth(), kSide);
    EXPECT_EQ(buffer.getSinglePixel(0, 0), 0u);
    EXPECT_FALSE(buffer.dumpPixels(&value, 1, 1));
    EXPECT_FALSE(buffer.rotate(1));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
