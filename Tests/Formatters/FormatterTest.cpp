/*
 * Checks how the data formatters turn a source's value into the text of an edit field and back,
 * including rounding, units, decimal signs, bounds, steps and the characters a field lets in. Most
 * tests walk a table of cases: a formatter is set up, given a typed source on the stack, and its
 * text or the value left in the source is compared. A source takes part in both directions,
 * represent reading it and parse writing it. The number tests widen the bounds first, because the
 * default ones would clamp many of the inputs. The tests at the end cover plain texts and paths,
 * where the formatter also remembers what it has shown.
 */
#include "DataBinding/Client/DataFormatter.h"
#include "Platform/Foundation/Locale.h"
#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Framework;
using DataBinding::TypedDataSource;

using NumberFormatter = std::shared_ptr<INumericalMaskDataFormatter>;

class FormatterTest : public HostTest {
protected:
    // The fixture is built anew for each test, so these unit texts are in place before any
    // formatter shows or reads a unit. Expected texts such as "12 px" and "300 dpi" depend on
    // them.
    FormatterTest()
    {
        host.addStrings("General",
            {{"Percent", "%"}, {"Degrees", "°"}, {"DPI", "dpi"}, {"Pixels", "pixels"}, {"Short Form of Pixels", "px"}});
    }

    /// A formatter whose bounds are out of the way.
    template <class Formatter, class... Arguments>
    static NumberFormatter wide(Arguments... arguments)
    {
        // Both bounds have to be set. With neither, a number below zero is clamped to 0, so "-2.5"
        // would read as 0; with only a minimum below zero, 42 is clamped to 0 as well, as the
        // clamping test shows for DoubleDataFormatter.
        auto formatter = std::make_shared<Formatter>(arguments...);
        formatter->setMin(-1e6);
        formatter->setMax(1e6);
        return formatter;
    }

    static std::wstring shown(IDataFormatter& formatter, double value)
    {
        const TypedDataSource<double> source(value);
        return formatter.represent(&source, nullptr);
    }

    template <class T = double>
    static T parsed(IDataFormatter& formatter, const std::wstring& text)
    {
        // The source starts at 77 so that a parse that writes nothing is noticed. EXPECT_TRUE does
        // not end the test, so a refused text is reported and 77 then goes on to the caller's
        // comparison.
        TypedDataSource<T> source(77);
        EXPECT_TRUE(formatter.parse(text, &source));
        return source.getValue();
    }
};

TEST_F(FormatterTest, ShowsNumbers)
{
    // The first value passes through a float, whose neighbours at this size lie 8 apart, so
    // 123456789.25 becomes 123456792. ZeroLogDataFormatter is linear near zero and logarithmic
    // above: 0.5 stands for 0.5 * ln 2 / 2 = ln 2 / 4, and 8 for ln 8. PercentLogDataFormatter
    // shows the distance from 1, so 0.9 is -10%. The percent and degree rows at the end keep the
    // point under either locale.
    const struct {
        NumberFormatter formatter;
        double value;
        const wchar_t* text;
        const wchar_t* textWithDecimalComma;
    } cases[] = {
        {wide<FloatDataFormatter>(), 123456789.25, L"123456792.0", L"123456792.0"},
        {wide<DoubleDataFormatter>(), 123456789.5, L"123456789.5", L"123456789.5"},
        {wide<UnsignedIntegerDataFormatter>(), 41.7, L"42", L"42"},
        {wide<DPIDataFormatter>(), 300, L"300 dpi", L"300 dpi"},
        {wide<PixelDataFormatter>(false), 12, L"12 pixels", L"12 pixels"},
        {wide<PixelDataFormatter>(true), 12, L"12 px", L"12 px"},
        {wide<LogDataFormatter>(), 0, L"1.0", L"1,0"},
        {wide<ZeroLogDataFormatter>(), std::log(2.0) / 4, L"0.5", L"0,5"},
        {wide<ZeroLogDataFormatter>(), std::log(8.0), L"8.0", L"8,0"},
        {wide<PercentScaleDataFormatter>(), std::log(50.0), L"50.0%", L"50,0%"},
        {wide<PercentDataFormatter>(), 0.255, L"25.5%", L"25.5%"},
        {wide<PercentLogDataFormatter>(), 1.25, L"25%", L"25%"},
        {wide<PercentLogDataFormatter>(), 0.9, L"-10%", L"-10%"},
        {wide<DegreeDataFormatter>(), std::numbers::pi / 2, L"90.0°", L"90.0°"},
    };
    // The formatters exist before either locale is set, and one object must give both texts, so
    // the decimal sign has to be looked up when a value is shown and not when the formatter is
    // built.
    for (const auto& each : cases) {
        const auto english = Platform::Locale::replaceCurrent({"en", "."});
        EXPECT_EQ(shown(*each.formatter, each.value), each.text);
        const auto german = Platform::Locale::replaceCurrent({"de", ","});
        EXPECT_EQ(shown(*each.formatter, each.value), each.textWithDecimalComma);
    }
}

TEST_F(FormatterTest, ReadsNumbers)
{
    // Where a log text holds both signs, the last one is the decimal sign: "1,234.5" and "1.234,5"
    // are both 1234.5. PercentDataFormatter and PercentLogDataFormatter give 0.00005 more than the
    // text says, so "25.5%" is 0.255 + 0.00005 and "25" is 1.25 + 0.00005.
    const struct {
        NumberFormatter formatter;
        const wchar_t* text;
        double value;
    } cases[] = {
        {wide<FloatDataFormatter>(), L"-2.5", -2.5},
        {wide<FloatDataFormatter>(), L"12,5", 12.5},
        {wide<FloatDataFormatter>(), L" 7 ", 7},
        {wide<PixelDataFormatter>(true), L"12,5 px", 12.5},
        {wide<PixelDataFormatter>(true), L"12,5", 12.5},
        {wide<LogDataFormatter>(), L"0", 0},
        {wide<LogDataFormatter>(), L"1,5", std::log(1.5)},
        {wide<LogDataFormatter>(), L"1.5", std::log(1.5)},
        {wide<LogDataFormatter>(), L"1,234.5", std::log(1234.5)},
        {wide<LogDataFormatter>(), L"1.234,5", std::log(1234.5)},
        {wide<ZeroLogDataFormatter>(), L"1", std::log(2.0) / 2},
        {wide<ZeroLogDataFormatter>(), L"4", std::log(4.0)},
        {wide<PercentScaleDataFormatter>(), L"50%", std::log(50.0)},
        {wide<PercentDataFormatter>(), L"25.5%", 0.25505},
        {wide<PercentDataFormatter>(), L"25.5 %", 0.25505},
        {wide<PercentLogDataFormatter>(), L"25", 1.25005},
        {wide<DegreeDataFormatter>(), L"180°", std::numbers::pi},
    };
    // The tolerance of 1e-6 absorbs rounding but is far below the 0.00005 that the percent
    // formatters add, so losing that addition fails the test.
    for (const auto& each : cases)
        EXPECT_NEAR(parsed(*each.formatter, each.text), each.value, 1e-6) << each.text;
}

// A field that the user has emptied, or left with only its unit, holds no number: the number starts at 0, which is
// then what the formatter takes it for and clamps, as it does every number that it reads.
TEST_F(FormatterTest, AnEmptiedFieldGivesZeroOfEveryKindOfNumber)
{
    // Replaces the wide bounds on the same object. The minimum of 0.1 lies above what an empty
    // text gives, so the result shows that the zero is clamped like a typed number.
    const auto bounded = [](NumberFormatter formatter) {
        formatter->setMin(0.1);
        formatter->setMax(1e6);
        return formatter;
    };
    const struct {
        NumberFormatter formatter;
        const wchar_t* text;
        double value;
    } cases[] = {
        {wide<FloatDataFormatter>(), L"", 0},
        {wide<FloatDataFormatter>(), L"  ", 0},
        {wide<DoubleDataFormatter>(), L"", 0},
        {wide<UnsignedIntegerDataFormatter>(), L"", 0},
        {wide<DPIDataFormatter>(), L" dpi", 0},
        {wide<PixelDataFormatter>(false), L"", 0},
        {wide<PixelDataFormatter>(true), L"px", 0},
        {wide<LogDataFormatter>(), L"", 0},
        {wide<ZeroLogDataFormatter>(), L"", 0},
        {wide<PercentScaleDataFormatter>(), L"%", 0},
        {wide<PercentDataFormatter>(), L"", 0.00005},
        {wide<PercentDataFormatter>(), L"%", 0.00005},
        {wide<PercentDataFormatter>(), L" % ", 0.00005},
        {wide<PercentLogDataFormatter>(), L"%", 1.00005},
        {wide<DegreeDataFormatter>(), L"", 0},
        {wide<DegreeDataFormatter>(), L"°", 0},
        {bounded(wide<PercentDataFormatter>()), L"", 0.1},
        {bounded(wide<DegreeDataFormatter>()), L"", 0.1},
    };
    for (const auto& each : cases)
        EXPECT_NEAR(parsed(*each.formatter, each.text), each.value, 1e-6) << '"' << each.text << '"';
}

TEST_F(FormatterTest, TextThatIsNotJustANumberIsRefusedAndWritesNothing)
{
    const struct {
        NumberFormatter formatter;
        const wchar_t* text;
    } cases[] = {
        {wide<FloatDataFormatter>(), L"none"},
        {wide<FloatDataFormatter>(), L"-"},
        {wide<FloatDataFormatter>(), L"12abc"},
        {wide<FloatDataFormatter>(), L"1.2.3"},
        {wide<DoubleDataFormatter>(), L"1,234.5"},
        {wide<PixelDataFormatter>(true), L"12 pixels"},
        {wide<LogDataFormatter>(), L"1,2,3"},
        {wide<PercentScaleDataFormatter>(), L"%50"},
        {wide<PercentDataFormatter>(), L"33,3"},
        {wide<PercentDataFormatter>(), L"5%5"},
        {wide<PercentDataFormatter>(), L"-%"},
        {wide<PercentLogDataFormatter>(), L"25.5.5%"},
        {wide<DegreeDataFormatter>(), L"90°°"},
    };
    for (const auto& each : cases) {
        TypedDataSource<double> source(77);
        EXPECT_FALSE(each.formatter->parse(each.text, &source)) << each.text;
        // Returning false is not enough: the source must still hold the 77 it started with.
        EXPECT_EQ(source.getValue(), 77) << each.text;
    }
}

TEST_F(FormatterTest, CommittingWhatIsShownChangesNothing)
{
    // The comma has to survive the whole round trip, from typed text to number to shown text. One
    // decimal is asked for so that the half pixel is part of what is compared.
    const auto german = Platform::Locale::replaceCurrent({"de", ","});
    const NumberFormatter pixels = wide<PixelDataFormatter>(true);
    pixels->setPrecision(1);
    EXPECT_EQ(shown(*pixels, parsed(*pixels, L"12,5 px")), L"12,5 px");

    const NumberFormatter change = wide<PercentLogDataFormatter>();
    // Each text is read and shown again. "7%" becomes 1.07005, and the extra 0.00005 is only 0.005
    // of a percent, too little to alter the whole percent shown.
    for (const wchar_t* text : {L"-99%", L"-10%", L"-1%", L"0%", L"7%"})
        EXPECT_EQ(shown(*change, parsed(*change, text)), text);
}

TEST_F(FormatterTest, ANumberBeyondTheBoundsIsClampedIntoThem)
{
    // An empty optional leaves that bound unset, which differs from setting 0: with no bounds 42
    // stays 42, while a maximum of 0 makes it 0. An unset minimum acts as 0. An unset maximum lets
    // 42 through unless the minimum is below zero, and then 42 ends at 0. Where the minimum of 20
    // exceeds the maximum of 10, the minimum wins and 15 becomes 20.
    const struct {
        std::optional<double> min, max;
        const wchar_t* text;
        double value;
    } cases[] = {
        {{}, {}, L"42", 42},
        {{}, {}, L"-42", 0},
        {5, {}, L"42", 42},
        {-10, {}, L"42", 0},
        {-10, {}, L"-10", -10},
        {-10, {}, L"-42", -10},
        {{}, 0, L"42", 0},
        {{}, 10, L"10", 10},
        {{}, 10, L"42", 10},
        {20, 10, L"15", 20},
    };
    // The loop variable must stay a reference into the array, because the messages subtract the
    // array's start from its address to get the number of the case.
    for (const auto& each : cases) {
        DoubleDataFormatter formatter;
        if (each.min)
            formatter.setMin(*each.min);
        if (each.max)
            formatter.setMax(*each.max);
        TypedDataSource<double> source(77);
        EXPECT_TRUE(formatter.parse(each.text, &source)) << "case " << &each - cases;
        EXPECT_EQ(source.getValue(), each.value) << "case " << &each - cases;
    }

    // The bounds are in the source's units, whatever the shown number stands for.
    PercentDataFormatter percent;
    // A maximum of 1 means 100%: "100%" reads as 1.00005 and is cut to 1. For the log formatter
    // the bound is ln 10, so "1000" ends at the value of "10".
    percent.setMax(1);
    LogDataFormatter log;
    log.setMax(std::log(10.0));
    // The tuple holds a reference to the formatter, so each entry uses the very objects whose
    // maximum was set above.
    for (const auto& [formatter, text, value] :
        {std::tuple<IDataFormatter&, const wchar_t*, double>{percent, L"100%", 1}, {percent, L"101%", 1},
            {percent, L"-1", 0}, {percent, L"0%", 0.00005}, {log, L"10", std::log(10.0)},
            {log, L"1000", std::log(10.0)}}) {
        TypedDataSource<double> source(77);
        EXPECT_TRUE(formatter.parse(text, &source)) << text;
        EXPECT_NEAR(source.getValue(), value, 1e-6) << text;
    }
}

TEST_F(FormatterTest, ScaledFormatterBoundsAndStepsWhatIsShown)
{
    // With a scale factor of 100 the source holds a hundred times what is shown, and the maximum
    // and the step count in shown units: 10 is 1000 in the source and 3 is 300. Showing does not
    // clamp, so 1234 appears as 12.34 although it exceeds the maximum.
    FloatDataFormatter formatter;
    formatter.setDataScaleFactor(100);
    formatter.setPrecision(2);
    formatter.setMax(10);
    formatter.setStep(3);
    EXPECT_EQ(shown(formatter, 1234), L"12.34");

    TypedDataSource<float> source(0);
    formatter.parse(L"5.5", &source);
    EXPECT_EQ(source.getValue(), 550);
    // From 550 the first step gives 850; the second would give 1150 and stops at 1000. Going down,
    // 100 - 300 would be -200 and stops at the default minimum of 0.
    for (const float expected : {850.0f, 1000.0f}) {
        formatter.increment(&source);
        EXPECT_EQ(source.getValue(), expected);
    }
    for (const float expected : {700.0f, 400.0f, 100.0f, 0.0f}) {
        formatter.decrement(&source);
        EXPECT_EQ(source.getValue(), expected);
    }
}

TEST_F(FormatterTest, OtherFormattersStepTheSourceAndApplyOneBoundOnly)
{
    // Here the step is in the source's own units, so 0.25 is added as it is. Quarters are exact in
    // binary, which is why the results can be compared with EXPECT_EQ.
    PercentDataFormatter formatter;
    formatter.setStep(0.25);
    TypedDataSource<double> source(3);
    formatter.increment(&source);
    EXPECT_EQ(source.getValue(), 3.25);

    // The source is already at 3.25, above the new maximum. A decrement checks only the minimum
    // and gives 3, whereas the next increment reaches 3.25 again and is cut to 1.
    formatter.setMax(1);
    formatter.decrement(&source);
    EXPECT_EQ(source.getValue(), 3);
    formatter.increment(&source);
    EXPECT_EQ(source.getValue(), 1);
}

TEST_F(FormatterTest, IntegerSourcesAreFixedPointOrWholeNumbers)
{
    FloatDataFormatter formatter;
    // In an int source 65536 stands for 1.0, so "2.5" is stored as 2.5 * 65536 = 163840.
    // setDataSourceValue bypasses that scaling and stores -12345 unchanged.
    TypedDataSource<int> fixed(65536);
    EXPECT_EQ(formatter.represent(&fixed, nullptr), L"1.0");
    EXPECT_EQ(parsed<int>(formatter, L"2.5"), 163840);
    formatter.setDataSourceValue(&fixed, -12345);
    EXPECT_EQ(fixed.getValue(), -12345);

    TypedDataSource<unsigned int> whole(0);
    // An unsigned source takes the magnitude, so -3.2 is stored as 3. The fraction is dropped
    // unless the number is almost whole: 1.99 gives 1 but 1.9996 gives 2. What is too large ends
    // at the greatest unsigned value.
    for (const auto& [value, stored] : {std::pair{-3.2, 3u}, {1.9996, 2u}, {1.99, 1u}, {1e30, 4294967295u}}) {
        formatter.setDataSourceValue(&whole, value);
        EXPECT_EQ(whole.getValue(), stored);
    }
    // Fifty nines are about 1e50, beyond the largest float of about 3.4e38, and must not turn into
    // infinity in the source.
    EXPECT_TRUE(std::isfinite(parsed<float>(formatter, std::wstring(50, L'9'))));
}

TEST_F(FormatterTest, SourcesOfOtherTypesAreNeitherReadNorWritten)
{
    FloatDataFormatter number;
    StringDataFormatter string;
    PathDataFormatter path;
    TypedDataSource<bool> flag(true);
    for (DataBinding::IDataSource* source : std::initializer_list<DataBinding::IDataSource*>{&flag, nullptr}) {
        // numeric_limits<double>::min() is the smallest positive normal double, not the most
        // negative number. It is what a caller gets for a source that cannot be read, null
        // included.
        EXPECT_EQ(number.getDataSourceValue(source), std::numeric_limits<double>::min());
        EXPECT_EQ(string.represent(source, nullptr), L"");
        // "0" is a text that a number formatter reads, so the refusal comes from the source. Had
        // it been written, the flag would have turned false.
        EXPECT_FALSE(number.parse(L"0", source));
        EXPECT_FALSE(string.parse(L"0", source));
        EXPECT_FALSE(path.parse(L"0", source));
    }
    EXPECT_TRUE(flag.getValue());
}

TEST_F(FormatterTest, FiltersKeepOutWhatCannotBeRead)
{
    const auto withoutDecimals = [](NumberFormatter formatter) {
        formatter->setPrecision(0);
        return formatter;
    };
    const struct {
        std::shared_ptr<IMaskedEditDataFilter> filter;
        const wchar_t* accepted;
    } cases[] = {
        {wide<DoubleDataFormatter>(), L"7-.,"},
        {wide<DPIDataFormatter>(), L"7"},
        {wide<ZeroLogDataFormatter>(), L"7.,"},
        {wide<PercentScaleDataFormatter>(), L"7.,%"},
        {wide<PercentDataFormatter>(), L"7-.%"},
        {withoutDecimals(wide<PercentDataFormatter>()), L"7-%"},
        {wide<PercentLogDataFormatter>(), L"7-%"},
        {wide<DegreeDataFormatter>(), L"7-.°"},
        {withoutDecimals(wide<DegreeDataFormatter>()), L"7-°"},
        {std::make_shared<PathDataFormatter>(), L"7-.,%°a()&"},
        {std::make_shared<PresetDataFormatter>(), L"7-.,%°a'"},
    };
    for (const auto& each : cases) {
        // The filter judges one character at a time, without its neighbours, and erase_if keeps
        // the order, so what remains can be compared directly. A text of permitted characters,
        // such as "1.2.3", may still be refused by parse.
        std::wstring typed = L"7-.,%°a()&'\"\\/*?<>|";
        std::erase_if(typed, [&](wchar_t character) { return !each.filter->inputFilter(character); });
        EXPECT_EQ(typed, each.accepted);
    }
}

TEST_F(FormatterTest, TextsPassThroughBothKindsOfTextSource)
{
    StringDataFormatter formatter;
    // The first letter of the text is one wide character but two bytes in UTF-8, so the second
    // source passes only if the text is really converted both ways.
    TypedDataSource<std::wstring> wideSource(L"");
    TypedDataSource<TVXStringUTF8> utf8Source("");
    for (DataBinding::IDataSource* source :
        std::initializer_list<DataBinding::IDataSource*>{&wideSource, &utf8Source}) {
        EXPECT_TRUE(formatter.parse(L"Ölfarbe", source));
        EXPECT_EQ(formatter.represent(source, nullptr), L"Ölfarbe");
    }
}

// Stands in for the edit field that a path is shown in. Room is counted in characters, and the
// test changes it between calls, so the formatter has to ask again each time.
struct PathField : IPathDataFormatterHost {
    std::size_t room = 0;
    bool clips = true;

    bool validateStringLength(const std::wstring& text) override { return text.size() <= room; }
    bool shouldClipPath() const override { return clips; }
};

TEST_F(FormatterTest, PathIsShortenedFromItsStart)
{
    PathDataFormatter formatter;
    const TypedDataSource<std::wstring> source(host.userFolder() + L"Art/Sky.png");
    PathField field;
    // The user's folder is shortened to "~", which makes the whole path 13 characters. With less
    // room, characters go from the front and "..." takes their place, as long as a character of
    // the path still fits after the dots: 4 gives "...g", but 3 gives "png" without dots.
    const std::pair<std::size_t, const wchar_t*> cases[] = {
        {13, L"~/Art/Sky.png"}, {11, L".../Sky.png"}, {4, L"...g"}, {3, L"png"}, {0, L""}};
    for (const auto& [room, text] : cases) {
        field.room = room;
        EXPECT_EQ(formatter.represent(&source, &field), text);
    }
    // The room is still 0 from the last case, so the full text shows that a field that does not
    // clip is not held to its length.
    field.clips = false;
    EXPECT_EQ(formatter.represent(&source, &field), L"~/Art/Sky.png");
}

TEST_F(FormatterTest, PathGoesBackOnlyIntoTheSourceItCameFrom)
{
    PathDataFormatter formatter;
    std::optional<TypedDataSource<std::wstring>> first(std::in_place, L"/first");
    TypedDataSource<std::wstring> second(L"/second");
    formatter.represent(&*first, nullptr);
    EXPECT_EQ(formatter.represent(nullptr, nullptr), L"");

    // Parse reports success but writes neither the typed text nor the path of first, since second
    // has not been shown yet.
    EXPECT_TRUE(formatter.parse(L"typed", &second));
    EXPECT_EQ(second.getValue(), L"/second");

    // Showing second does not make the formatter forget first: parsing into first ignores "typed"
    // and brings back "/first", the path it held when it was shown, over the later change.
    formatter.represent(&second, nullptr);
    *first = L"/changed";
    formatter.parse(L"typed", &*first);
    EXPECT_EQ(first->getValue(), L"/first");

    // emplace destroys the old source and builds a new one in the same storage. The address is
    // equal but the source is another, so the remembered path must not be written into it.
    first.emplace(L"/another at the same address");
    formatter.parse(L"typed", &*first);
    EXPECT_EQ(first->getValue(), L"/another at the same address");
}

} // namespace
} // namespace Tavon::Ardenix::Testing
