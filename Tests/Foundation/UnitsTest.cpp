/*
 * Checks how lengths with units become pixels and how a value with a minimum and a maximum is
 * parsed, written, limited and completed. The fixture fixes the screen at 72 pixels per inch, the
 * unit scale at 0.5 and the window at 1000 by 768, and all expected numbers follow from these.
 * Several tests then change the window's width to tell lengths that follow it from those settled
 * when they were parsed.
 */
#include "Vantakit/Public/Units.h"

#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/LocaleHelper.h"

namespace Tavon::Ardenix::Utility {
namespace {

using Length = UnitValue<int>;

class UnitsTest : public Testing::HostTest {
protected:
    UnitsTest()
    {
        host.setScreenResolution(72);
        host.setUnitScale(0.5f);
        setWindowWidth(1000);
    }

    void setWindowWidth(int width) { host.setMainWindowRect({0, 0, width, 768}); }
};

TEST_F(UnitsTest, TextsConvertToPixels)
{
    constexpr auto kUnset = static_cast<float>(kNotSet);
    // Whole results are cut towards zero, so "10mm" is 10 / 25.4 * 72 = 28.35 and gives 28. Text
    // without a number counts as 0, but blank text or a bare unit as not set. So does a result too
    // large for an int.
    const struct {
        const wchar_t* text;
        int whole;
        float exact;
    } cases[] = {{L"12 px", 12, 12}, {L"-12.7", -12, -12.7f}, {L"0.5in", 36, 36}, {L"2.54cm", 72, 72},
        {L"10mm", 28, 28.346457f}, {L"3u", 1, 1.5f}, {L"10%h", 76, 76.8f}, {L"10%ah", 76, 76.8f}, {L"5%w", 50, 50},
        {L"abc", 0, 0}, {L"", kNotSet, kUnset}, {L"   ", kNotSet, kUnset}, {L"u", kNotSet, kUnset},
        {L" %aw", kNotSet, kUnset}, {L"3e9", kNotSet, 3e9f}, {L"1e20%w", kNotSet, 1e21f}};
    for (const auto& [text, whole, exact] : cases) {
        EXPECT_EQ(Units<int>::toPixels(text), whole) << text;
        EXPECT_FLOAT_EQ(Units<float>::toPixels(text), exact) << text;
    }
}

TEST_F(UnitsTest, TheTextFormIsReadInAnyOrderAndWrittenInPixels)
{
    // The maximum is applied last and wins over a larger minimum, which turns 15 into 10 in the
    // second case. A part without its closing semicolon is not read, hence the 0 for "value:10".
    const struct {
        const wchar_t* text;
        int pixels;
        const wchar_t* written;
    } cases[] = {
        {L"maximum:9;value: 5 ;minimum:2;", 5, L"value:5;minimum:2;maximum:9;"},
        {L"minimum:20;maximum:10;value:15;", 10, L"value:15;minimum:20;maximum:10;"},
        {L"minimum:5mm;", 14, L"value:-2147483648;minimum:14;"},
        {L"maximum:50;", kNotSet, L"value:-2147483648;maximum:50;"},
        {L"value:10", 0, L"value:0;"},
        {L"1in", 72, L"value:72;"},
        {L"", kNotSet, L"value:-2147483648;"},
    };
    for (const auto& [text, pixels, written] : cases) {
        EXPECT_EQ(int(Length::parse(text)), pixels) << text;
        EXPECT_EQ(Length::parse(text).toString(), written);
        EXPECT_EQ(int(Length::parse(written)), pixels) << text;
    }
    // A length that was never given anything writes nothing, unlike one parsed from empty text,
    // which writes its unset value.
    EXPECT_EQ(Length().toString(), L"");
}

TEST_F(UnitsTest, NumbersIgnoreAGlobalLocaleWithADecimalComma)
{
    const std::locale usual = std::locale::global(CLocaleHelper<wchar_t>::getLocale(L','));
    CDecimalLocale::finalize();
    EXPECT_EQ(UnitValue<float>::parse(L"minimum:10.5;").toString(), L"value:-2147483648;minimum:10.5;");
    // The global locale belongs to the whole process, so later tests would inherit the comma.
    std::locale::global(usual);
}

TEST_F(UnitsTest, AWidthFollowsTheWindowDownToItsMinimum)
{
    const Length original = Length::parse(L"value:50%aw;minimum:2cm;");
    // A copy follows the window as its original does.
    const Length width = original; // NOLINT(performance-unnecessary-copy-initialization)
    // Without the "a", the percentage is worked out once while parsing and stays at 500.
    const Length fixed = Length::parse(L"50%w");
    EXPECT_EQ(int(width), 500);
    setWindowWidth(1200);
    EXPECT_EQ(int(width), 600);
    setWindowWidth(100);
    // Half of 100 is 50, below the minimum of 2 / 2.54 * 72 = 56.7, which is cut to 56.
    EXPECT_EQ(int(width), 56);
    EXPECT_EQ(int(fixed), 500);
}

TEST_F(UnitsTest, OnlyANumberThatDiffersStopsAPartFollowingTheWindow)
{
    Length width = Length::parse(L"value:50%aw;maximum:40%aw;");
    // 500 is what the value already amounts to and 400 what the maximum limits it to, so neither
    // assignment counts as a change. The same holds for setting the maximum to 400.
    width = 500;
    width = 400;
    width.setMaximum(400);
    width.addValue(7);
    setWindowWidth(2000);
    // The 7 is kept on top of the percentage: 2000 / 2 + 7 = 1007, and 40 percent gives 800.
    EXPECT_EQ(Length(width).toString(), L"value:1007;maximum:800;");

    width = 300;
    width.setMaximum(350);
    width.setMinimum(L"30%aw");
    width.setMinimum(L"25");
    setWindowWidth(500);
    // Numbers that differ have replaced all three parts, so the narrower window changes nothing.
    EXPECT_EQ(width.toString(), L"value:300;minimum:25;maximum:350;");
}

TEST_F(UnitsTest, CompletionFillsOnlyAbsentParts)
{
    Length bare;
    bare.setMinimum(10);
    EXPECT_EQ((bare &= Length(15, 3, 20)).toString(), L"value:15;minimum:10;maximum:20;");

    Length parsed = Length::parse(L"minimum:10;");
    // Parsing leaves a value that counts as present even though it is not set, so 15 is not filled
    // in and the minimum decides.
    EXPECT_EQ(int(parsed &= Length(15, 3, 20)), 10);
}

} // namespace
} // namespace Tavon::Ardenix::Utility
