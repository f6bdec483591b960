// The buttons that the gallery keeps of a palette of its own in a setting: one that the settings file gives a value
// that no button can take is told by that file and that setting, not by the host's file that buttons are made from.
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct KeptCase {
    std::string name;
    /// The second button, after a sound one.
    std::string button;
    std::vector<std::string> told;
};

const KeptCase kKeptCases[] = {
    {"UnreadableAndNotANumber", "item-id=Tools|Eraser,grid-row=0,grid-col=nan,command-button=perhaps",
        {"a button of \"Tools|Eraser\" that is not built", "its command-button \"perhaps\" cannot be read",
            "its grid-col \"nan\" is not taken"}},
    {"NotANumber", "item-id=Tools|Fill,grid-row=1,grid-col=nan",
        {"a button of \"Tools|Fill\" that is not built", "its grid-col \"nan\" cannot be read"}},
};

class KeptButtonsTest : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptButtonsTest, AButtonThatTheSettingsGiveAValueItCannotTakeIsToldByTheSettingsFile)
{
    const KeptCase& each = GetParam();
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    const std::string empty = R"(<datasource name="my-tools-buttons" />)";
    std::string settings = run.readUser("Settings.xml");
    const std::size_t at = settings.find(empty);
    ASSERT_NE(at, std::string::npos);
    run.writeUser("Settings.xml",
        settings.replace(at, empty.size(),
            R"(<datasource name="my-tools-buttons">item-id=Tools|Brush,grid-row=0,grid-col=0;)" + each.button
                + "</datasource>"));
    run.start();
    run.quit();

    const std::vector<std::string> lines = takeLog();
    ASSERT_THAT(lines,
        ElementsAre(AllOf(HasSubstr("\"" + run.user("Settings.xml") + "\""), HasSubstr("\"my-tools-buttons\""))));
    for (const std::string& words : each.told)
        EXPECT_THAT(lines.front(), HasSubstr(words));
}

INSTANTIATE_TEST_SUITE_P(Settings, KeptButtonsTest, testing::ValuesIn(kKeptCases), caseName<KeptCase>);

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
