/*
 * Checks bitmap byte orders, drawing into bitmaps, and decoding of whole, cut and altered image
 * data. Pictures are built and read back with the helpers of Pixels.h, and decoded wraps a string
 * of file bytes for the decoder, which is offered PNG and JPEG. A failed decode or an oversized
 * request has to give an object that tests false.
 */
#include "Platform/Graphics/Context.h"
#include "Tests/Graphics/Pixels.h"

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Platform;
using testing::ElementsAre;

Image decoded(const std::string& bytes)
{
    return Image::decode(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, {ImageFileType::PNG, ImageFileType::JPEG});
}

Image noise()
{
    // The fixed start value makes the same picture in each run. The upper 24 bits of the state
    // become the colour, and kBlack makes the pixel opaque.
    std::vector<std::uint32_t> pixels(std::size_t{32} * 32);
    std::uint32_t state = 1;
    for (std::uint32_t& pixel : pixels)
        pixel = kBlack | (state = state * 1664525 + 1013904223) >> 8;
    return imageOf(32, pixels);
}

TEST(Image, BitmapsHoldEachByteOrder)
{
    // The pixel 0x55FF0033 has alpha 85, red 255, green 0 and blue 51. Premultiplied, red is 255 *
    // 85 / 255 = 85 and blue 51 * 85 / 255 = 17; the formats without alpha hold these same
    // darkened values.
    const std::pair<PixelFormat, std::vector<std::uint8_t>> cases[] = {
        {PixelFormat::RGBA, {255, 0, 51, 85}},
        {PixelFormat::ARGB, {85, 255, 0, 51}},
        {PixelFormat::PremultipliedARGB, {85, 85, 0, 17}},
        {PixelFormat::RGBX, {85, 0, 17, 255}},
        {PixelFormat::XRGB, {255, 85, 0, 17}},
    };
    for (const auto& [format, bytes] : cases) {
        const Bitmap bitmap(solidImage(1, 1, 0x55FF0033), format);
        EXPECT_THAT(bitmap.bytes(), testing::ElementsAreArray(bytes));
        // A format without alpha can only give back the opaque pixel darkened onto black.
        EXPECT_THAT(pixelAt(bitmap.image(), 0, 0), testing::AnyOf(0x55FF0033, 0xFF550011));
    }
}

TEST(Image, DrawingIntoABitmapKeepsWhatItHeldAndEarlierSnapshots)
{
    Bitmap bitmap(solidImage(2, 1, kRed), PixelFormat::PremultipliedARGB);
    const Image before = bitmap.image();
    bitmap.draw([] { rectFill({1, 0, 1, 1}, Color::blueColor()); });

    EXPECT_THAT(pixelsOf(bitmap.image()), ElementsAre(kRed, kBlue));
    EXPECT_THAT(pixelsOf(before), ElementsAre(kRed, kRed));
}

TEST(Image, DamagedAndForeignDataGiveNoImage)
{
    for (const ImageFileType type : {ImageFileType::PNG, ImageFileType::JPEG}) {
        const std::string whole = encoded(noise(), type);
        EXPECT_EQ(decoded(whole).size(), Size(32, 32));
        // Nothing at all, little more than a signature, half the data, and data that lacks only
        // its end.
        for (const std::size_t length : {std::size_t{0}, std::size_t{9}, whole.size() / 2, whole.size() - 20})
            EXPECT_FALSE(decoded(whole.substr(0, length))) << length;
    }

    std::string huge = encoded(noise(), ImageFileType::JPEG);
    // After the two marker bytes come two of length and one of precision, so height and width
    // start at offset 5. Each becomes 0xF001, or 61441, which claims about 3.8 billion pixels.
    const std::size_t frameHeader = huge.find("\xFF\xC0");
    huge.replace(frameHeader + 5, 4, "\xF0\x01\xF0\x01");
    EXPECT_FALSE(decoded(huge));

    EXPECT_FALSE(decoded("P3 1 1 255 0 0 0\n"));
    EXPECT_FALSE(Bitmap(30000, 30000, PixelFormat::RGBA));
    EXPECT_FALSE(Image::draw({1e12, 1}, [] {}));
}

TEST(Image, JPEGShowsTransparencyAsWhite)
{
    // JPEG has no alpha channel. The pixel is taken inside the image, and one step of loss is
    // allowed.
    EXPECT_THAT(pixelAt(decoded(encoded(solidImage(8, 8, kClear), ImageFileType::JPEG)), 4, 4), PixelNear(kWhite, 1));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
