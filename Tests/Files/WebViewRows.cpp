// Web views, each of which costs the engine a process of its own and some ten MB: the files of the user's folder show
// a few together, one file of the host's a few however often a layout names it, and what is not built is told once
// for its file while it stays as it is.
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/ObjectTree.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_WebView.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

const Row kWebViews[] = {
    {"UI file", "many web views", "16 web views of the files of the user's folder are shown, and they show at most 16"},
    {"given UI file", "many web views",
        "16 web views of the files of the user's folder are shown, and they show at most 16"},
};

/// The web views that the workspace holds.
std::size_t webViewsShown()
{
    std::size_t shown = 0;
    for (auto* top : Framework::ItemFactory::instance()->topLevelObjects())
        shown += objectsOfKindUnder<Framework::WebView>(*top).size();
    return shown;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(WebViews, HostileFilesTest, testing::ValuesIn(kWebViews), rowName);

namespace {

constexpr int kNamed = 40;

struct Road {
    std::string name;
    /// Writes the files, before the start.
    std::function<void(Run&)> plant;
    /// After the start: what shows them.
    std::function<void(Run&)> show;
    /// The file that the line names, and what it says.
    std::function<std::string(Run&)> toldFile;
    std::string reason;
};

std::string popupsPanel()
{
    return std::string(GALLERY_FOLDER) + "/Framework/Panels/Popups.xml";
}

void writeWebViews(Run& run, const std::string& name, int count)
{
    std::string pages;
    for (int page = 0; page < count; ++page)
        pages += "<webview id=\"page-" + std::to_string(page) + R"(" uri="popups-page" width="30" height="30"/>)";
    run.writeUser(name,
        R"(<ardenix-ui><palette id=")" + name + R"(" width="400" height="300" flow="grid">)" + pages
            + "</palette></ardenix-ui>");
}

/// The layout and the named layout, whose one dock holds `panels` under tags of their own.
void writeLayoutOf(Run& run, const std::vector<std::string>& panels)
{
    std::string groups;
    for (std::size_t index = 0; index < panels.size(); ++index)
        groups +=
            "<tab-group><panel tag=\"page-" + std::to_string(index) + "\" path=\"" + panels[index] + "\"/></tab-group>";
    for (const char* name : {"Layouts/Layout.xml", "Layouts/Mine.xml"})
        run.writeUser(name,
            R"(<ardenix-ui><layout version="13.0.0.0"/><dock dock-position="right">)" + groups
                + "</dock></ardenix-ui>");
}

const Road kRoads[] = {
    {"UsersFile", [](Run& run) { writeWebViews(run, "UI/Mine.xml", kNamed); },
        [](Run& run) { run.gallery().showUI(run.user("UI/Mine.xml")); },
        [](Run& run) { return run.user("UI/Mine.xml"); }, "16 web views of the files of the user's folder are shown"},
    // Each holds one: the user's files together show no more than one of them does.
    {"UsersFilesOfALayout",
        [](Run& run) {
            std::vector<std::string> panels;
            for (int index = 0; index < kNamed; ++index) {
                panels.push_back(layoutsNameOf(run.user("UI/Page" + std::to_string(index) + ".xml")));
                writeWebViews(run, "UI/Page" + std::to_string(index) + ".xml", 1);
            }
            writeLayoutOf(run, panels);
        },
        {}, [](Run& run) { return run.user("UI/Page16.xml"); },
        "16 web views of the files of the user's folder are shown"},
    // The host's own panel, named by the user's layout over and over.
    {"HostsFileOfALayout", [](Run& run) { writeLayoutOf(run, std::vector<std::string>(kNamed, "Panels/Popups.xml")); },
        {}, [](Run&) { return popupsPanel(); }, "16 web views of this file are shown, and one file shows at most 16"},
};

void PrintTo(const Road& road, std::ostream* out)
{
    *out << road.name;
}

class WebViewBoundTest : public testing::TestWithParam<Road> {};

TEST_P(WebViewBoundTest, ShowsAFewAndTellsTheRestOnce)
{
    const Road& road = GetParam();
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    startPlanted(run, road.plant, road.show);
    EXPECT_LE(webViewsShown(), 2U * Framework::WebView::kMostShown);
    EXPECT_GE(webViewsShown(), std::size_t{Framework::WebView::kMostShown});
    // Read again at each switch, and told once all the same.
    for (int time = 0; time < 3; ++time)
        switchToMine();
    run.quit();

    const std::vector<std::string> lines = takeLog();
    ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
    EXPECT_THAT(lines.front(), testing::StartsWith(road.toldFile(run) + ", line "));
    EXPECT_THAT(lines.front(), testing::HasSubstr(road.reason));
}

INSTANTIATE_TEST_SUITE_P(WebViewBound, WebViewBoundTest, testing::ValuesIn(kRoads), caseName<Road>);

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
