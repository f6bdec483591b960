/*
 * Checks small helpers for tokens, number locales, version numbers and a repeating timer. The
 * cases concentrate on untidy input and on what is left alone when nothing usable is found. The
 * timer test drives a manual clock and lets the handler stop and then delete the timer that is
 * calling it.
 */
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Locale.h"
#include "Vantakit/Public/LocaleHelper.h"
#include "Vantakit/Public/NativeTimer.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/VersionData.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Tavon::Ardenix::Utility {
namespace {

using testing::ElementsAre;
using Tokenizer = String::Tokenizer<char>;

TEST(TokenizerTest, TheListEndsAtABlankTokenButSingleStepsGoOn)
{
    Tokenizer tokens(";a ,; \tb; ;c", ";,");
    EXPECT_EQ(tokens.getNextToken(), "a");
    // The whole list starts from the beginning and doesn't move the position of the single steps,
    // which go on after "a". Spaces around a token are dropped, but a tab is kept.
    EXPECT_THAT(tokens.getTokens(), ElementsAre("a", "\tb"));
    for (const char* expected : {"\tb", "", "c", "", ""})
        EXPECT_EQ(tokens.getNextToken(), expected);
}

TEST(TokenizerTest, AKeyIsFoundAnywhereAndItsValueMustBeClosed)
{
    // The key also matches at the end of a longer word, as in "xmax:". Without a closing
    // semicolon, or with a blank first value, the search fails and the output keeps what it held.
    const std::pair<const char*, std::string> cases[] = {{"min:1;max: 5 0 ;", "5 0"}, {"xmax:3;", "3"},
        {"max:5", "untouched"}, {"max: ;max:1;", "untouched"}, {"min:1;", "untouched"}};
    for (const auto& [text, expected] : cases) {
        std::string value = "untouched";
        EXPECT_EQ(Tokenizer::getToken(text, "max:", ';', value), expected != "untouched") << text;
        EXPECT_EQ(value, expected);
    }
}

TEST(LocaleHelperTest, OnlyTheUsersLocaleHasTheUsersDecimalComma)
{
    const Platform::Handle german = Platform::Locale::replaceCurrent({"de", ","});
    const auto written = [](const std::locale& locale) {
        std::wostringstream stream;
        stream.imbue(locale);
        stream << 1234.5;
        return stream.str();
    };
    // The comma comes from the user's locale, but thousands are not grouped in any of the three.
    EXPECT_EQ(written(CLocaleHelper<wchar_t>::getUserLocale()), L"1234,5");
    EXPECT_EQ(written(CLocaleHelper<wchar_t>::getNoThousandsSepLocaleW()), L"1234.5");
    CDecimalLocale::finalize();
    EXPECT_EQ(written(CDecimalLocale::getLocale()), L"1234.5");
}

TEST(VersionDataTest, ReadsFourPartsAndComparesThemInOrder)
{
    // Blanks and empty parts are skipped, and a part counts as far as its leading digits go: "2b"
    // is 2 and "x" is 0. Fewer or more than four parts give all zeros.
    const std::pair<const char*, VersionData> cases[] = {{"12 . 2..0.1", {12, 2, 0, 1}}, {"12.2b.x.4", {12, 2, 0, 4}},
        {"12.2", {0, 0, 0, 0}}, {"1.2.3.4.5", {0, 0, 0, 0}}};
    for (const auto& [text, expected] : cases)
        EXPECT_TRUE(VersionData(text).isAtLeast(expected) && expected.isAtLeast(VersionData(text))) << text;

    // The second part decides, however large the later ones are.
    EXPECT_FALSE(VersionData("12.1.99.99").isAtLeast({12, 2, 0, 0}));
    EXPECT_TRUE(VersionData("13.0.0.0").isAtLeast({12, 2, 0, 1}));
}

TEST(NativeTimerTest, TicksUntilItsOwnHandlerStopsOrDeletesIt)
{
    Platform::ManualClock clock;
    int ticks = 0;
    // Declared before the timer is made because the handler reaches the timer through this
    // variable.
    std::unique_ptr<NativeTimer> timer;
    timer = NativeTimer::Create(1500, [&] {
        if (ticks == 2)
            timer->stop();
        if (ticks == 4)
            timer.reset();
        // Still runs after the handler has deleted the timer, so the handler's captures must last
        // until it returns.
        ++ticks;
    });

    clock.advance(10);
    timer->start();
    clock.advance(1.4);
    // Starting a running timer must not begin its wait anew: the tick still comes 1.5 seconds
    // after the first start.
    timer->start();
    EXPECT_EQ(ticks, 0);
    clock.advance(0.1);
    EXPECT_EQ(ticks, 1);
    clock.advance(60);
    // The handler stops the timer when it finds 2 and then counts to 3. After the restart it
    // counts to 4, and deletes the timer on the call that makes it 5.
    EXPECT_EQ(ticks, 3);

    timer->start();
    clock.advance(60);
    EXPECT_EQ(ticks, 5);
}

} // namespace
} // namespace Tavon::Ardenix::Utility
