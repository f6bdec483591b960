/*
 * Compares exact numbers to check how colours convert: between the pixel and the direct integer
 * form, from hexadecimal text, through platform colours and gradients, and to and from HSL and
 * HSB. The cases share no state and can run in any order. The two integer forms look alike and
 * differ in what their top byte holds, so a new expectation has to use the function that belongs
 * to its form.
 */
#include "Platform/Foundation/String.h"
#include "Vantaframe/Source/Categories/Gradient+VantaframeAdditions.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tavon::Ardenix::Testing {
namespace {

using Utility::Color;

static_assert(sizeof(Color) == 4);
static_assert(!std::is_convertible_v<unsigned int, Color> && !std::is_convertible_v<Color, unsigned int>,
    "The pixel and direct forms must not be mixed by accident.");

TEST(Color, ThePixelFormHoldsTransparencyAndTheDirectFormAlpha)
{
    // The first argument is the top byte of the direct form. The pixel form holds its complement,
    // 0xFF - 0x40 = 0xBF.
    const Color color(0x40, 1, 2, 3);
    EXPECT_EQ(color.ToPixel(), 0xBF010203);
    EXPECT_EQ(color.ToCPixel().Get(), 0x40010203u);
    EXPECT_EQ(Color(0xBF010203), color);
    EXPECT_EQ(Color::FromValue(0x40010203), color);
    EXPECT_EQ(Color::FromRGBColor(static_cast<RGBColor>(color)), Color(1, 2, 3));
    // The high byte of each 16-bit part counts, without rounding: 0x00FF gives 0.
    EXPECT_EQ(Color::FromRGBColor({0xFF00, 0xFFFF, 0x00FF}), Color(255, 255, 0));
    EXPECT_EQ(color.ToString(), L"0x40010203");
    EXPECT_EQ(Color::FromValue(0xAB).ToString(), L"0x000000ab");
}

TEST(Color, TextIsReadAsFarAsItIsHexadecimal)
{
    const std::pair<std::string, unsigned int> cases[] = {{"0xff80c0a0", 0xFF80C0A0}, {"0XFF80C0A0", 0xFF80C0A0},
        {"ff8000", 0x00FF8000}, {"  12", 0x12}, {"ffg1", 0xFF}, {"1\xC3\xA9", 1}, {"", 0}, {" \t", 0}, {"#ffffff", 0},
        {"0x", 0}, {"0x100000000", 0xFFFFFFFF}, {"123456789abcdef0123", 0xFFFFFFFF}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Color::FromString(text).ToValue(), value) << text;

    // The top byte 0x12 is dropped and the colour made opaque.
    EXPECT_EQ(pixel(colorWithHexString(" 0x12336699")), 0xFF336699);
    EXPECT_FALSE(colorWithHexString("grey"));
}

TEST(Color, EveryByteSurvivesThePlatformColour)
{
    for (unsigned int byte = 0; byte < 256; ++byte) {
        // Each channel runs through all 256 values in one loop; byte 1, for example, gives
        // 0x01FE0154.
        const unsigned int value = byte << 24 | (255 - byte) << 16 | byte << 8 | (byte ^ 0x55);
        ASSERT_EQ(pixel(colorWithPixelUsingRealAlpha(value)), value);
        ASSERT_EQ(pixel(colorWithPixel(value)), value | 0xFF000000);
    }
    EXPECT_EQ(gradientWithStartingPixel(0x00FF0000, 0xFF0000FF),
        Platform::Gradient(Platform::Color::redColor(), Platform::Color::blueColor()));
}

TEST(Color, TheHueByteOfAnHSLPixelIsTurnedByAThird)
{
    // Red's hue 0 is stored as 0x55, green's third as 0xAA, and blue's two thirds wrap round to 0.
    // Saturation, lightness and alpha follow; a lightness of one half is cut to 0x7F.
    const std::pair<unsigned int, unsigned int> cases[] = {{0xFF0000, 0x55FF7FFF}, {0x00FF00, 0xAAFF7FFF},
        {0x0000FF, 0x00FF7FFF}, {0xFFFFFF, 0x5500FFFF}, {0x000000, 0x550000FF}};
    for (const auto& [rgb, hsl] : cases)
        EXPECT_EQ(hslCPixel(colorWithPixel(rgb)).Get(), hsl) << std::hex << rgb;

    // Hue byte 0x55 is red, and lightness 0x33 is 0.2, so red becomes 2 * 0.2 * 255 = 102 = 0x66.
    // The alpha byte 0 is ignored.
    EXPECT_EQ(pixel(colorWithHSLCPixel(CPixel(0x55FF3300))), 0xFF660000);
    EXPECT_DOUBLE_EQ(colorWithHSLCPixel(CPixel(0x00FF8000)).hue(), 2.0 / 3);
}

TEST(Color, HSBConvertsBothWaysAndAGreyRemembersItsHue)
{
    for (const double hue : {0.05, 0.2, 0.4, 0.55, 0.7, 0.95}) {
        const auto made = Platform::Color::fromHSB(hue, 0.6, 0.8);
        const auto copy = Platform::Color::fromRGB(made.red(), made.green(), made.blue());
        EXPECT_NEAR(copy.hue(), hue, 1e-12);
        EXPECT_NEAR(copy.saturation(), 0.6, 1e-12);
        EXPECT_NEAR(copy.brightness(), 0.8, 1e-12);
    }
    // The RGB parts of a grey carry no hue, so 0.3 can only come from a hue kept beside them.
    EXPECT_EQ(Platform::Color::fromHSB(0.3, 0, 0.5).withAlpha(0.5).hue(), 0.3);
    EXPECT_EQ(Platform::Color::grayColor().hue(), 0);
    // Values are clamped to 0 to 1, with NaN counting as 0, and hue 1 is the same red as hue 0.
    EXPECT_EQ(Platform::Color::fromHSB(1, 2, 2), Platform::Color::fromRGB(7, -1, std::nan("")));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
