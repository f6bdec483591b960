/*
 * Checks the conversions between UTF-8, UTF-16 and wide text, and the small text operations built
 * on them. The samples sit at the edges: the first and last code point of each encoded length,
 * malformed sequences, half surrogate pairs and numbers out of range.
 */
#include "Platform/Foundation/String.h"

#include "Platform/Foundation/Locale.h"

#include <gmock/gmock.h>

#include <climits>

namespace Tavon::Ardenix::Platform {
namespace {

TEST(StringTest, EverySequenceLengthAndAByteOrderMarkSurviveAllForms)
{
    const std::string utf8 = "\uFEFFa\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    const std::wstring wide = L"\uFEFFa\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";

    EXPECT_EQ(String(utf8).wide(), wide);
    EXPECT_EQ(String(wide).utf8(), utf8);
    // Length counts UTF-16 units: seven characters take one each and the last two take a surrogate
    // pair each.
    EXPECT_EQ(String(wide).length(), 11u);
    EXPECT_EQ(String(" \uFEFFa\n").trimmed(), "\uFEFFa");
}

TEST(StringTest, OneInvalidSequenceFailsTheWholeText)
{
    // In order: a wrong and a missing continuation byte, a stray one, two overlong forms, an
    // encoded surrogate, a value above U+10FFFF and a five-byte form.
    for (const char* bytes : {"a\xC3\x28", "a\xC3", "\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
             "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"})
        EXPECT_FALSE(String::fromUTF8(bytes)) << testing::PrintToString(bytes);
    for (const wchar_t unit : {0xD800, 0xDFFF, 0x110000, -1})
        EXPECT_FALSE(String::fromWide(std::wstring{L'a', unit}));

    // A string may hold half a pair, but converting it gives nothing at all unless a replacement
    // character is passed.
    const String halfPair(std::u16string{u'a', 0xD83D, u'b'});
    EXPECT_EQ(halfPair.utf8(), "");
    EXPECT_EQ(halfPair.wide(), L"");
    EXPECT_EQ(halfPair.wide(L'?'), L"a?b");
}

TEST(StringTest, CaseFollowsTheUsersLanguage)
{
    EXPECT_EQ(String("ié").uppercased(), "IÉ");
    // The handle keeps the replaced locale in force until the end of the test.
    const Handle turkish = Locale::replaceCurrent({"tr", ","});
    EXPECT_EQ(String("ié").uppercased(), "İÉ");
}

TEST(StringTest, NumbersAreReadFromTheStartOfTheText)
{
    // Reading stops at the first character that doesn't fit, so " +12.5px" gives 12 and 12.5.
    // Integers out of range are held at the nearest limit, and "nan" counts as no number.
    const struct {
        const char* text;
        int integer;
        double real;
    } cases[] = {{" +12.5px", 12, 12.5}, {"-.5", 0, -0.5}, {"1,5", 1, 1}, {"x1", 0, 0}, {"+-1", 0, 0}, {"nan", 0, 0},
        {"", 0, 0}, {"9999999999", INT_MAX, 9999999999}, {"-9999999999", INT_MIN, -9999999999}};
    for (const auto& [text, integer, real] : cases) {
        EXPECT_EQ(String(text).intValue(), integer) << text;
        EXPECT_EQ(String(text).doubleValue(), real) << text;
    }
}

TEST(StringTest, SplitsAndReplaces)
{
    EXPECT_THAT(String("a::b::::").split("::"), testing::ElementsAre("a", "b", "", ""));
    // The search starts at position 1, which spares the first "a", and inserted text is not
    // searched again.
    EXPECT_EQ(String("a-a-a").replacing("a", "aa", 1), "a-aa-aa");
    EXPECT_EQ(String("abc").replacing("", "x"), "abc");
}

} // namespace
} // namespace Tavon::Ardenix::Platform
