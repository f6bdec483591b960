/*
 * Checks how values turn into text and back. FromString is the lenient reader: it throws
 * BadConversion for some bad texts, yet clamps or falls back for others, and the tables pin down
 * which. FromStoredString is the strict one, whose BadStoredValue holds the text and a reason.
 * ToString may shorten a number, while ToLosslessString keeps what is needed to read it back. The
 * small templates at the top run a table of cases through one direction or both, and the tests
 * supply the tables type by type.
 */
#include "common/include/TavPref/Conversion.h"
#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/TextAlignment.h"
#include "Vantakit/Public/Units.h"

namespace Tavon::Ardenix::TavPref {
namespace {

using namespace Framework;
using Utility::kNotSet;

// T has to be named at the call, as in expectReads<int>, because it cannot be deduced from nested
// braces.
template <class T>
using Cases = std::initializer_list<std::pair<const wchar_t*, T>>;

template <class T>
void expectReads(Cases<T> cases)
{
    for (const auto& [text, value] : cases)
        EXPECT_EQ(FromString<T>(text), value) << text;
}

template <class T>
void expectWrites(Cases<T> cases)
{
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ToString(value), text);
}

// Fits a text that is exactly what ToString writes. Spellings that are read but not written, such
// as +42, belong in expectReads.
template <class T>
void expectBothWays(Cases<T> cases)
{
    expectReads(cases);
    expectWrites(cases);
}

template <class T>
void expectRejects(std::initializer_list<const wchar_t*> texts)
{
    for (const wchar_t* text : texts)
        EXPECT_THROW(FromString<T>(text), Detail::BadConversion) << text;
}

using ConversionTest = Testing::HostTest;

TEST_F(ConversionTest, BooleansAndIntegers)
{
    expectBothWays<bool>({{L"1", true}, {L"0", false}});
    expectRejects<bool>({L"True", L"yes", L" 1", L""});

    // The lowest int is the very value of kNotSet, so its text reads as unset.
    expectReads<int>({{L"+42", 42}, {L"007", 7}, {L"-2147483648", kNotSet}});
    expectRejects<int>({L"2147483648", L"42 ", L"0x10", L"+", L"--1", L"+-1", L"", L"99999999999999999999"});
    expectRejects<short>({L"32768", L"-32769"});
    expectReads<unsigned int>({{L"-0", 0}, {L"4294967295", 4294967295u}});
    expectRejects<unsigned int>({L"-1", L"4294967296"});
    // For unsigned long a minus wraps around, so -1 becomes the highest value, whereas unsigned
    // int rejects it above.
    expectReads<unsigned long>({{L"-1", 18446744073709551615ul}});
    expectRejects<unsigned long>({L"18446744073709551616"});
}

TEST_F(ConversionTest, Reals)
{
    expectBothWays<float>({{L"0.1", 0.1f}, {L"2", 2.0f}, {L"1e-05", 0.00001f}});
    // The lenient reader takes what it can: a lone point or a doubled sign gives 0, and 1e99, too
    // large for a float, is cut to the largest float.
    expectReads<float>({{L"-1e3", -1000.0f}, {L"+.5", 0.5f}, {L".", 0.0f}, {L"+-5", 0.0f},
        {L"1e99", std::numeric_limits<float>::max()}});
    expectRejects<double>({L"", L"1,5", L"1 5", L"infinity", L"+inf", L"Inf", L"nan(1)"});

    // What is written of a value that is not finite reads back as that value.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    expectBothWays<double>({{L"inf", kInfinity}, {L"-inf", -kInfinity}});
    expectBothWays<float>({{L"inf", float(kInfinity)}, {L"-inf", float(-kInfinity)}});
    // NaN is unequal to itself, so isnan stands in for a comparison. Both signs are tried because
    // the sign may show in the written text.
    for (const double nan : {std::nan(""), -std::nan("")}) {
        EXPECT_TRUE(std::isnan(FromString<double>(ToLosslessString(nan))));
        EXPECT_TRUE(std::isnan(FromString<float>(ToLosslessString(float(nan)))));
    }

    EXPECT_EQ(ToString(1234567.0), L"1.23457e+06");
    EXPECT_EQ(ToLosslessString(1234567.0), L"1234567");
    EXPECT_EQ(ToLosslessString(100000.0f), L"100000");
}

TEST_F(ConversionTest, Lists)
{
    using Texts = std::vector<std::wstring>;
    // The number before an entry is its length in characters, so the < inside x<y does not start a
    // new entry.
    expectBothWays<Texts>({{L"", {}}, {L"<2>ab<3>x<y<0>", {L"ab", L"x<y", L""}}});
    // A length that is too large or negative takes the rest of the text.
    expectReads<Texts>({{L"<5>ab", {L"ab"}}, {L"<-1>ab", {L"ab"}}});
    // Rejected are a missing length, an unclosed one, one that is not a number, and a length of 1
    // that leaves b where the next length should begin.
    expectRejects<Texts>({L"abc", L"<3abc", L"<x>abc", L"<1>ab"});

    const std::vector<Utility::Color> colors{{1, 2, 3}, {128, 250, 0, 9}};
    EXPECT_EQ(FromString<std::vector<Utility::Color>>(ToString(colors)), colors);
}

TEST_F(ConversionTest, Geometry)
{
    // Equal sides are written as one number, and an unset side is left out. The space that ends
    // "x: 9px; " is part of the written form.
    expectBothWays<Utility::Size>(
        {{L"30", {30, 30}}, {L"x: 30px; y: 40px;", {30, 40}}, {L"x: 9px; ", {9, kNotSet}}, {L"y: 9px;", {kNotSet, 9}}});
    expectReads<Utility::Size>({{L"", {kNotSet, kNotSet}}, {L"y:2; x: 12345", {12345, 2}}});
    expectBothWays<Utility::Rect>({{L"x: 10; y: 20; width: 300; height:400;", {10, 20, 300, 400}}});
    // In a rectangle a missing position reads as 0, but a missing height stays unset.
    expectReads<Utility::Rect>({{L"width: 50;", {0, 0, 50, kNotSet}}});
    // A unit value starts from 0, not unset, so a text that gives only bounds reads as 0 kept within them.
    using Utility::UnitValue;
    for (const auto& [text, value] :
        Cases<int>{{L"", 0}, {L"maximum: 40;", 0}, {L"minimum: 4;", 4}, {L"value: 7; maximum: 5;", 5}, {L"12", 12}}) {
        EXPECT_EQ(FromString<UnitValue<int>>(text), value) << text;
        EXPECT_EQ(FromString<UnitValue<float>>(text), float(value)) << text;
    }
}

TEST_F(ConversionTest, Keywords)
{
    // Case matters, and an unknown keyword gives a fallback instead of an exception. The fallback
    // depends on the type: Normal, None, 2 and 1 in the cases here.
    expectReads<SimpleButtonStyle>({{L"bevel", SimpleButtonStyle::Bevel}, {L"Bevel", SimpleButtonStyle::Normal}});
    expectReads<FlowDirection>({{L"equal-vertical", FlowDirection{6}}, {L"sideways", FlowDirection::None}});
    expectWrites<FlowDirection>({{L"left-to-right", FlowDirection::None}});
    expectReads<ControlSizes>({{L"mini", ControlSizes{0}}, {L"huge", ControlSizes{2}}});
    expectReads<ButtonType>({{L"cancel", ButtonType{0}}, {L"maybe", ButtonType{1}}});

    using DataBinding::LibraryDisplayMode::DisplayParams;
    expectBothWays<DisplayParams>({{L"large", {3, 16, 32, 64, 20, 0}}, {L"", {6}}});
}

TEST_F(ConversionTest, FlagSets)
{
    // Words are found inside other words, so stop counts as top and gives 1. Flags add up, as in
    // bottom right, 4 + 8 = 12, but beside left, h-center adds nothing.
    expectReads<AnchorStyle>({{L"bottom right", AnchorStyle{12}}, {L"stop", AnchorStyle{1}},
        {L"v-center", AnchorStyle{32}}, {L"left h-center", AnchorStyle{2}}});
    // Writing does not reverse reading: a combination such as 3 comes out as none.
    expectWrites<AnchorStyle>({{L"none", AnchorStyle{3}}, {L"right", AnchorStyle{8}}});
    expectBothWays<DockStyle>({{L"right", DockStyle{4}}, {L"fill", DockStyle{15}}});
    expectReads<ObjectVisibility>({{L"false hidden", ObjectVisibility{3}}, {L"FALSE", ObjectVisibility{0}}});
    expectWrites<ObjectVisibility>({{L"true", ObjectVisibility{3}}});

    using Utility::TextAlignment;
    // Words that exclude each other do not add up: left alone remains of the first pair, truncate
    // alone of the second.
    expectReads<TextAlignment>({{L"right;left;", TextAlignment(1)}, {L"wrap;truncate;", TextAlignment(8)}});
    expectBothWays<TextAlignment>({{L"left;wrap;v-center;", TextAlignment(0x421)}, {L"", TextAlignment(0)}});

    // The last two texts set nothing: one lacks the closing semicolon, the other says yes instead
    // of true.
    expectReads<WindowStyle>({{L"border: thick, thin, top; caption: true; orientation: horizontal;", 0x10045},
        {L"caption:true", 0}, {L"caption:yes;", 0}});
    expectBothWays<WindowStyle>({{L"border:thin,;caption:true;resize:true;moveable:true;", 0x1241},
        {L"border:thick,chromeless;close:true;", 0x8102}});
}

} // namespace
// First come texts that the strict reader must take, then tables of texts with the reason for
// refusing them. Where FromString cuts 1e99 down to the largest float, this reader refuses -1e39.
TEST_F(ConversionTest, StoredTextsComeBackAsTheyWereWrittenAndNothingElseIsTaken)
{
    // Whatever is written of a finite value reads back as that value.
    constexpr float kLargest = std::numeric_limits<float>::max();
    // The extremes matter: a largest float rounded up in its text would be out of range, and the
    // smallest denormal must not end as 0.
    for (const float value : {0.1f, -0.0f, 1234567.0f, kLargest, -kLargest, std::numeric_limits<float>::denorm_min()})
        EXPECT_EQ(FromStoredString<float>(ToLosslessString(value)), value) << value;
    for (const double value : {0.1, 1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::min()})
        EXPECT_EQ(FromStoredString<double>(ToLosslessString(value)), value) << value;
    for (const Utility::Size size :
        {Utility::Size{30, 30}, {30, 40}, {kNotSet, 40}, {30, kNotSet}, {kNotSet, kNotSet}, {-2147483647, 2147483647}})
        EXPECT_EQ(FromStoredString<Utility::Size>(ToString(size)), size) << ToString(size);
    const Utility::Rect rect{-5, 20, 300, kNotSet};
    EXPECT_EQ(FromStoredString<Utility::Rect>(ToString(rect)), rect);
    const std::vector<Utility::Color> colors{{1, 2, 3}, {128, 250, 0, 9}};
    EXPECT_EQ(FromStoredString<std::vector<Utility::Color>>(ToString(colors)), colors);
    EXPECT_EQ(FromStoredString<Utility::Color>(L"0xff336699").ToValue(), 0xFF336699);
    EXPECT_EQ(FromStoredString<unsigned int>(L"4294967295"), 4294967295u);
    // A number too small for its type becomes 0 and is not refused.
    EXPECT_EQ(FromStoredString<Utility::Size>(L"x: 2cm; y: 1e-9px;").height, 0);
    EXPECT_EQ(FromStoredString<std::wstring>(L" any text "), L" any text ");

    // Gives the reason for a refusal, or "taken" if the text was read. As a std::string it is
    // compared with the tables by characters, not by address.
    const auto refused = [](auto read, const wchar_t* text) -> std::string {
        try {
            read(text);
        } catch (const Detail::BadStoredValue& refusal) {
            EXPECT_EQ(refusal.text(), text);
            return refusal.reason();
        }
        return "taken";
    };
    const std::pair<const wchar_t*, const char*> reals[] = {{L"nan", "is not a finite number"},
        {L"-inf", "is not a finite number"}, {L"infinity", "is not a finite number"},
        {L"1e999", "lies beyond what its type holds"}, {L"-1e39", "lies beyond what its type holds"},
        {L"", "is not a number"}, {L"1e", "is not a number"}, {L"1d5", "is not a number"},
        {L"1.2.3", "is not a number"}, {L" 1", "is not a number"}, {L"1,5", "is not a number"},
        {L"\u0661", "is not a number"}, {L"0x10", "is not a number"}};
    for (const auto& [text, reason] : reals)
        EXPECT_EQ(refused(FromStoredString<float>, text), reason) << text;
    EXPECT_EQ(refused(FromStoredString<double>, L"1e999"), "lies beyond what its type holds");
    EXPECT_EQ(refused(FromStoredString<int>, L"1e5"), "is not a whole number");
    EXPECT_EQ(refused(FromStoredString<int>, L"2147483648"), "lies beyond what its type holds");
    EXPECT_EQ(refused(FromStoredString<unsigned int>, L"-1"), "lies beyond what its type holds");
    EXPECT_EQ(refused(FromStoredString<short>, L"-32769"), "lies beyond what its type holds");
    EXPECT_EQ(refused(FromStoredString<bool>, L"yes"), "is not of its type");
    // Both parts of the first text are bad, and x gives the reason. 1e9 itself fits an int, so its
    // range is checked after the unit has been applied.
    const std::pair<const wchar_t*, const char*> sizes[] = {
        {L"x: -1e999px; y: inf;", "lies beyond what its type holds"}, {L"y: nan", "is not a finite number"},
        {L"x: 2147483648px;", "lies beyond what its type holds"}, {L"x: 1e9%w;", "lies beyond what its type holds"},
        {L"x: 5px; x: 6px;", "is not a size"}, {L"x: 5px; width: 6px;", "is not a size"},
        {L"x: ; y: 5px;", "is not a number"}, {L"large", "is not a number"}, {L";", "is not a number"}};
    for (const auto& [text, reason] : sizes)
        EXPECT_EQ(refused(FromStoredString<Utility::Size>, text), reason) << text;
    EXPECT_EQ(refused(FromStoredString<Utility::Rect>, L""), "is not a rectangle");
    EXPECT_EQ(refused(FromStoredString<Utility::Rect>, L"x: 1; y: 2; width: nan; height:4;"), "is not a finite number");
    for (const wchar_t* text : {L"0xGG", L"", L"0x", L"0x1ffffffff", L"red", L"0x-1"})
        EXPECT_EQ(refused(FromStoredString<Utility::Color>, text), "is not a colour") << text;
    // One bad entry refuses the whole list, and the refusal quotes the whole text. The first entry
    // is 10 characters long and good, so the reason comes from xyz.
    EXPECT_EQ(refused(FromStoredString<std::vector<Utility::Color>>, L"<10>0xff00ff00<3>xyz"), "is not a colour");

    // A unit value whose every number is one reads as the reader of unit values reads it.
    for (const wchar_t* text : {L"", L"12", L"+12", L" 12 px ", L"value:80;maximum:200;", L"minimum:2cm; value: 50 ;",
             L"value:;minimum:3;", L"-2147483648"}) {
        using Length = Utility::UnitValue<int>;
        // The expected number comes from FromString itself, so the two readers cannot drift apart
        // unnoticed on these texts.
        EXPECT_EQ(static_cast<int>(FromStoredString<Length>(text)), static_cast<int>(FromString<Length>(text))) << text;
    }
    // 2 to the 32nd is beyond an int but exact in a float: the range follows the number type of
    // the unit value.
    EXPECT_EQ(static_cast<float>(FromStoredString<Utility::UnitValue<float>>(L"4294967296")), 4294967296.0f);
    const std::pair<const wchar_t*, const char*> lengths[] = {{L"nan", "is not a finite number"},
        {L"value:-inf;", "is not a finite number"}, {L"1e999", "lies beyond what its type holds"},
        {L"2147483648", "lies beyond what its type holds"}, {L"1e30mm", "lies beyond what its type holds"},
        {L"12px3", "is not a number"}, {L"12pt", "is not a number"}, {L"0x10", "is not a number"},
        {L"many", "is not a number"}, {L"value:10", "is not a length"}, {L"value:1;value:2;", "is not a length"},
        {L"width:5;", "is not a length"}, {L"maximum:nan;", "is not a finite number"}};
    for (const auto& [text, reason] : lengths)
        EXPECT_EQ(refused(FromStoredString<Utility::UnitValue<int>>, text), reason) << text;
    EXPECT_EQ(refused(FromStoredString<Utility::UnitValue<float>>, L"1e39"), "lies beyond what its type holds");
}

} // namespace Tavon::Ardenix::TavPref
