// What the files that a layout names tell, they tell once while they stay as they are: each switch of layouts reads
// them again, and the same lines again at each would hide the one that is new.
#include "Platform/Views/Screen.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"

#include <gmock/gmock.h>

#include <functional>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

/// How a layout names a file, and what the file holds.
struct Told {
    std::string name;
    /// The layout's element that names the file, at the path "{}".
    std::string element;
    /// What the file holds, named in the layout as "UI/Mine.xml"; "{user}" stands for the user's folder.
    std::string file;
    std::string reason;
    /// What the line names, relative to the user's folder, when it is not the file.
    std::string toldFile = "UI/Mine.xml";
    /// Writes what the file names, in the user's folder.
    std::function<void(Run&)> plantNamed = {};
};

const std::string kPanel = R"(<palette><tab-group><panel tag="mine" path="{}"/></tab-group></palette>)";
const std::string kBar = R"(<palette><bar tag="mine" path="{}"/></palette>)";
const std::string kLoad = R"(<load tag="mine" path="{}"/>)";

std::string panelHolding(const std::string& elements)
{
    return R"(<ardenix-ui><panel id="mine" caption="Mine" width="200" height="100">)" + elements
        + "</panel></ardenix-ui>";
}

const Told kTold[] = {
    {"PanelNumber", kPanel, panelHolding(R"(<label caption="a" width="nan" height="10"/>)"),
        "<label> is not given the width \"nan\""},
    {"BarNumber", kBar, panelHolding(R"(<label caption="a" width="nan" height="10"/>)"),
        "<label> is not given the width \"nan\""},
    {"LoadNumber", kLoad, panelHolding(R"(<label caption="a" width="nan" height="10"/>)"),
        "<label> is not given the width \"nan\""},
    {"PanelMissingInclude", kPanel, panelHolding(R"(<include src="Gone.xml"/>)"), "does not exist"},
    {"PanelMissingExtern", kPanel, panelHolding(R"(<extern id="gone" src="Gone.xml"/>)"), "Gone.xml"},
    {"PanelMissingImage", kPanel, panelHolding(R"(<static-image src="Gone.png" width="4" height="4"/>)"),
        "is not shown: it does not exist"},
    {"PanelNotWellFormed", kPanel, panelHolding("<label"), "cannot be read"},
    {"PanelOfAnotherRoot", kPanel, "<settings/>", "its root element is <settings>"},
    {"PanelDamagedImage", kPanel,
        panelHolding(R"(<static-image src="{user}Pictures/Damaged.png" width="4" height="4"/>)"),
        "is not a PNG or JPEG image", "Pictures/Damaged.png",
        [](Run& run) { run.writeUser("Pictures/Damaged.png", "words"); }},
    // The presets that a panel's preset control names, which the library reads once.
    {"PanelPresets", kPanel, panelHolding(R"(<preset-control ID="Pen"/>)"), "\"protected\" of a preset-list \"yes\"",
        "Presets/Pen.xml",
        [](Run& run) {
            std::string presets = run.readUser("Presets/Pen.xml");
            presets.replace(presets.find("<preset-list"), 12, R"(<preset-list protected="yes")");
            run.writeUser("Presets/Pen.xml", presets);
        }},
};

void PrintTo(const Told& told, std::ostream* out)
{
    *out << told.name;
}

class SwitchesTest : public testing::TestWithParam<Told> {};

TEST_P(SwitchesTest, WhatTheFilesOfALayoutTellIsToldOnceWhileTheyStayAsTheyAre)
{
    const Told& told = GetParam();
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    Battery::Run run;
    run.setUp();
    std::string file = told.file;
    if (const std::size_t at = file.find("{user}"); at != std::string::npos)
        file.replace(at, 6, run.user());
    run.writeUser("UI/Mine.xml", file);
    if (told.plantNamed)
        told.plantNamed(run);
    const std::string named = layoutsNameOf(run.user("UI/Mine.xml"));
    std::string element = told.element;
    element.replace(element.find("{}"), 2, named);
    std::string layout = run.readUser("Layouts/Mine.xml");
    layout.insert(layout.rfind("</layout>"), element);
    run.writeUser("Layouts/Mine.xml", layout);
    run.start();
    for (int time = 0; time < 3; ++time)
        switchToMine();
    run.quit();

    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
    EXPECT_THAT(lines.front(), testing::HasSubstr(run.user(told.toldFile)));
    EXPECT_THAT(lines.front(), testing::HasSubstr(told.reason));
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchesTest, testing::ValuesIn(kTold),
    [](const testing::TestParamInfo<Told>& info) { return info.param.name; });

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
