// The values that the gallery keeps in its settings, each against what its source cannot take: the line names the file,
// the setting and the reason, and the text stays in the file as the user wrote it.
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
    {"WholeNumberPast32Bits", "grid-size", "4294967296", "lies beyond what its type holds"},
    {"FractionPastAFloat", "stroke-hue", "1e999", "lies beyond what its type holds"},
    {"ColourBelowZero", "colour-paper", "-1", "lies beyond what its type holds"},
    {"TruthThatIsNoTruth", "use-tilt", "2", "is not of its type"},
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

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
