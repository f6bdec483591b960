// The values that the gallery keeps in its settings, each against what its source cannot take: the line names the file,
// the setting and the reason, and the text stays in the file as the user wrote it.
#include "DataBinding/Client/TypedDataSource.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct SettingCase {
    std::string name;
    std::string setting;
    std::string stored;
    /// The reason that the line gives; empty when the value is taken.
    std::string told;
};

constexpr const char* kLonger = "is longer than a window can be";
constexpr const char* kBelowZero = "is below zero, which no size can be";

// A remembered size is that of a palette or a container, which no window can be longer than, as in the layout.
const SettingCase kSettingCases[] = {
    {"PopupPastAWindow", "PaintColors-size", "x: 40000px; y: 96px;", kLonger},
    {"PopupJustPastAWindow", "PaintColors-size", "x: 32768px; y: 96px;", kLonger},
    {"PopupTallerThanAWindow", "PaintColors-size", "x: 110px; y: 40000px;", kLonger},
    {"PopupOfABillion", "BrushLibrary-size", "1e9", kLonger},
    {"PopupBelowZero", "BrushLibrary-size", "x: -1px; y: 160px;", kBelowZero},
    {"ContainerPastAWindow", "symmetry-options-size", "y: 40000px;", kLonger},
    {"PopupAsLongAsAWindow", "BrushLibrary-size", "x: 220px; y: 32767px;", ""},
    {"WholeNumberPast32Bits", "lists-paper", "4294967296", "lies beyond what its type holds"},
    {"FractionPastAFloat", "stroke-hue", "1e999", "lies beyond what its type holds"},
    {"ColourBelowZero", "colour-paper", "-1", "lies beyond what its type holds"},
    // A colour is kept as 0xRRGGBB: a number of its type past 24 bits is no colour.
    {"ColourJustPast24Bits", "current-color-rgb", "16777216", "is not a colour of 24 bits"},
    {"ColourOfAllBits", "current-color-rgb", "4294967295", "is not a colour of 24 bits"},
    {"PaperJustPast24Bits", "colour-paper", "16777216", "is not a colour of 24 bits"},
    {"ColourOfTheLast24Bits", "colour-paper", "16777215", ""},
    {"TruthThatIsNoTruth", "use-tilt", "2", "is not of its type"},
    // Quoted as the file writes it, not as the number it reads as.
    {"ColourOfTheSelectorAsMinusZero", "selectors-color", "-0", "is not one of the colours of the selector"},
    // What only the gallery reads into its editors and lists.
    {"CurveOfWords", "curve-red-points", "garbage;1", "is not five whole numbers from 0 to 256"},
    {"CurveOfNaN", "curve-red-points", "nan", "is not five whole numbers from 0 to 256"},
    {"GradientOfWords", "gradient-map-stops", "garbage;1", "is not two or more stops from the first point to the last"},
    {"GradientPast32Bits", "gradient-map-stops", "0;255|0;4294967296", "is not two or more stops"},
    {"ChannelsOfWords", "lists-channels-shown", "garbage;1", "is not a 0 or a 1 for each of the three channels"},
    {"ChannelsOfHugeNumbers", "lists-channels-shown", "1e999;1;1", "is not a 0 or a 1 for each of the three channels"},
};

class SettingValuesTest : public testing::TestWithParam<SettingCase> {};

TEST_P(SettingValuesTest, AValueItsSourceCannotTakeIsToldAndKeptAsWritten)
{
    const SettingCase& each = GetParam();
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    std::string settings = run.readUser("Settings.xml");
    const std::string start = "<datasource name=\"" + each.setting + "\">";
    const std::size_t at = settings.find(start);
    ASSERT_NE(at, std::string::npos) << settings;
    const std::size_t end = settings.find('<', at + start.size());
    const std::string entry = start + each.stored + "</datasource>";
    run.writeUser("Settings.xml", settings.replace(at, end - at + std::string("</datasource>").size(), entry));
    run.start();
    // So that the quit saves the settings.
    *DataBinding::typedSource<short>(run.gallery().host().getDataSource("grid-size", true)) = 17;
    run.quit();

    const std::vector<std::string> lines = takeLog();
    if (each.told.empty()) {
        EXPECT_THAT(lines, IsEmpty());
        return;
    }
    EXPECT_THAT(lines,
        ElementsAre(AllOf(HasSubstr(run.user("Settings.xml")), HasSubstr("\"" + each.stored + "\""),
            HasSubstr("'" + each.setting + "'"), HasSubstr(each.told))));
    EXPECT_THAT(run.readUser("Settings.xml"), HasSubstr(entry));
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingValuesTest, testing::ValuesIn(kSettingCases), caseName<SettingCase>);

// The lights that the lighting editor keeps are read as strictly as the other settings: a number past what a float
// holds is no light, and not the largest float.
TEST(SettingLightsTest, ALightOfANumberPastAFloatIsToldNamingTheSettings)
{
    const std::pair<std::string, bool> cases[] = {
        {"0.3;0.3;1e999;1;0;0;0.5;1;16772744;1;|", true},
        {"0.3;0.3;1;1;0;0;-1e999;1;16772744;1;|", true},
        {"0.3;0.3;nan;1;0;0;0.5;1;16772744;1;|", true},
        {"0.3;0.3;3.4e38;1;0;0;0.5;1;16772744;1;|", false},
    };
    const Platform::Handle desktop = batteryScreen();
    for (const auto& [lights, isTold] : cases) {
        SCOPED_TRACE(lights);
        Battery::Run run;
        run.setUp();
        std::string settings = run.readUser("Settings.xml");
        const std::string start = "<datasource name=\"lights\">";
        const std::size_t at = settings.find(start);
        ASSERT_NE(at, std::string::npos) << settings;
        const std::size_t end = settings.find('<', at + start.size());
        run.writeUser("Settings.xml", settings.replace(at + start.size(), end - at - start.size(), lights));
        run.start();
        run.quit();
        const std::vector<std::string> lines = takeLog();
        if (isTold) {
            EXPECT_THAT(lines,
                ElementsAre(run.user("Settings.xml")
                    + ": the list of lights of 'lights' is ignored: it has a field that is not a usable number."));
        } else {
            EXPECT_THAT(lines, IsEmpty());
        }
        EXPECT_THAT(run.readUser("Settings.xml"), HasSubstr(start + lights + "</datasource>"));
    }
}

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
