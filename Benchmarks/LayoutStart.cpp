// The gallery starting from a user's layout of many tab groups, each with a panel of buttons, in one dock: the time
// grows with the number of groups and not with its square. So it does for the other ways a layout holds many things:
// many panels in one tab group, floating or docked, many palettes up to their bound, and many bars in the top dock. And
// the gallery starting with thousands of named layouts in the user's folder, which are listed without being read whole.
// And the gallery starting with a theme of the user's whose entry for image buttons gives them many attributes, which
// is ignored past a bound, and with a layout whose many loads name one large file of the user's, which is read no
// more often than the bound on what they read together allows.

#include "Benchmarks/Stage.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/File.h"
#include "Platform/Views/Screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Benchmarks {

namespace {

std::string layoutOfGroups(int groups)
{
    std::string text = R"(<?xml version="1.0" encoding="utf-8"?><ardenix-ui><layout version="13.0.0.0">)"
                       R"(<dock dock-position="right">)";
    for (int group = 0; group < groups; ++group)
        text += "<tab-group><panel tag=\"buttons-" + std::to_string(group)
            + R"(" path="Panels/Buttons.xml" visible="true" active="true"/></tab-group>)" + "\n";
    return text + "</dock></layout></ardenix-ui>";
}

std::string panels(int count)
{
    std::string text;
    for (int panel = 0; panel < count; ++panel)
        text += "<panel tag=\"canvas-" + std::to_string(panel)
            + R"(" path="Panels/Canvas.xml" visible="true" active="true"/>)" + "\n";
    return text;
}

std::string layoutOf(const std::string& elements)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><ardenix-ui><layout version="13.0.0.0">)" + elements
        + "</layout></ardenix-ui>";
}

std::string palettesOf(int count, const std::string& contents)
{
    std::string text;
    for (int palette = 0; palette < count; ++palette) {
        std::string inside = contents;
        inside.replace(inside.find('#'), 1, std::to_string(palette));
        text += "<palette bounds=\"x: " + std::to_string(300 + palette % 800) + "; y: "
            + std::to_string(140 + palette % 600) + R"(; width: 260; height: 140;">)" + inside + "</palette>\n";
    }
    return layoutOf(text);
}

/// A container of a layout that may hold many things, and how many it is given: the entries of a layout are bounded.
struct Container {
    std::string name;
    std::function<std::string(int)> layout;
    std::vector<int> counts{500, 1000, 2000};
};

/// A layout shows at most 256 floating palettes: the last count shows what those past them cost.
const std::vector<int> kPaletteCounts{64, 128, 256, 1600};

const std::vector<Container> kContainers{
    {"panels-in-a-palettes-group",
        [](int count) {
            return layoutOf(R"(<palette bounds="x: 700; y: 600; width: 260; height: 200;"><tab-group>)" + panels(count)
                + "</tab-group></palette>");
        }},
    {"panels-in-a-docked-group",
        [](int count) {
            return layoutOf(R"(<dock dock-position="right"><tab-group>)" + panels(count) + "</tab-group></dock>");
        }},
    {"palettes-of-a-panel",
        [](int count) {
            return palettesOf(count, R"(<tab-group><panel tag="canvas-#" path="Panels/Canvas.xml"/></tab-group>)");
        },
        kPaletteCounts},
    {"palettes-of-a-bar",
        [](int count) {
            return palettesOf(count, R"(<bar tag="tools-#" path="Bars/Tools.xml" orientation="vertical"/>)");
        },
        kPaletteCounts},
    {"bars-in-a-dock",
        [](int count) {
            std::string text = R"(<dock dock-position="top">)";
            for (int bar = 0; bar < count; ++bar)
                text += "<bar tag=\"workspace-" + std::to_string(bar)
                    + R"(" path="Bars/Workspace.xml" orientation="horizontal"/>)" + "\n";
            return layoutOf(text + "</dock>");
        }},
};

/// A named layout as the gallery saves one, with a palette of a few groups.
std::string namedLayout(int index)
{
    std::string text = R"(<?xml version="1.0" encoding="utf-8"?><ardenix-ui><layout version="13.0.0.0" name="Mine )"
        + std::to_string(index) + R"("><palette bounds="x: 300; y: 140; width: 250; height: 400;">)";
    for (int group = 0; group < 40; ++group)
        text += R"(<tab-group><panel tag="sliders-panel" path="Panels/Sliders.xml" visible="false"/></tab-group>)";
    return text + "</palette></layout></ardenix-ui>";
}

/// Each iteration starts the gallery on the folder and draws its first frame; ending it is timed only when asked.
void timeStarts(benchmark::State& state, const QTemporaryDir& userFolder, bool timesTheEnd = false)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    std::optional<Example::Gallery> gallery;
    for (auto _ : state) {
        gallery.emplace(userFolder.path().toStdString() + '/');
        Stage::drawFrame();

        if (!timesTheEnd)
            state.PauseTiming();
        gallery.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!timesTheEnd)
            state.ResumeTiming();
    }
}

void startWithMany(benchmark::State& state, const std::function<std::string(int)>& layout)
{
    const QTemporaryDir userFolder;
    const int count = static_cast<int>(state.range());
    QDir(userFolder.path()).mkpath("Layouts");
    if (!Platform::replaceFile(userFolder.path().toStdString() + "/Layouts/Layout.xml", layout(count))) {
        state.SkipWithError("The layout cannot be written.");
        return;
    }
    timeStarts(state, userFolder);
    state.SetComplexityN(count);
}

void startWithGroups(benchmark::State& state)
{
    startWithMany(state, layoutOfGroups);
}

void runWithNamedLayouts(benchmark::State& state, bool timesTheEnd)
{
    const QTemporaryDir userFolder;
    QDir(userFolder.path()).mkpath("Layouts");
    // Written plainly: a save looks through the folder for what an earlier one left, which would make this
    // quadratic.
    for (int index = 0; index < state.range(); ++index) {
        const std::string path = userFolder.path().toStdString() + "/Layouts/Mine " + std::to_string(index) + ".xml";
        if (!(std::ofstream(path) << namedLayout(index))) {
            state.SkipWithError("A named layout cannot be written.");
            return;
        }
    }
    timeStarts(state, userFolder, timesTheEnd);
}

void startWithNamedLayouts(benchmark::State& state)
{
    runWithNamedLayouts(state, false);
}

/// A start and a quit, which saves the user's layout.
void startAndQuitWithNamedLayouts(benchmark::State& state)
{
    runWithNamedLayouts(state, true);
}

void startWithThemeEntry(benchmark::State& state)
{
    const QTemporaryDir userFolder;
    QDir(userFolder.path()).mkpath("UI/Themes");
    std::string attributes;
    for (int index = 0; index < state.range(); ++index)
        attributes += " a" + std::to_string(index) + "=\"v\"";
    if (!Platform::replaceFile(userFolder.path().toStdString() + "/UI/Themes/Wide.xml",
            R"(<ardenix-ui><ui-theme name="default"><control type="image-button")" + attributes
                + "/></ui-theme></ardenix-ui>")) {
        state.SkipWithError("The theme cannot be written.");
        return;
    }
    timeStarts(state, userFolder);
}

/// A layout whose loads all name one large UI file of the user's, each by a tag of its own.
void startWithLoadsOfALargeFile(benchmark::State& state)
{
    const QTemporaryDir userFolder;
    const std::string user = userFolder.path().toStdString();
    QDir(userFolder.path()).mkpath("UI");
    std::string loads;
    for (int load = 0; load < state.range(); ++load)
        loads += "<load tag=\"large-" + std::to_string(load) + "\" path=\"../../../../../../../../../.." + user
            + R"(/UI/Large.xml" visible="false"/>)" + "\n";
    if (!Platform::replaceFile(user + "/UI/Large.xml",
            "<ardenix-ui><!--" + std::string(30 << 20, 'x')
                + R"(--><groupbox id="large" width="100" height="100"/></ardenix-ui>)")
        || !QDir(userFolder.path()).mkpath("Layouts")
        || !Platform::replaceFile(user + "/Layouts/Layout.xml", layoutOf(loads))) {
        state.SkipWithError("The files cannot be written.");
        return;
    }
    timeStarts(state, userFolder);
}

BENCHMARK(startWithGroups)
    ->Name("start/groups")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(2)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
// One figure a count, so that the figures of one container can be set side by side.
const bool kContainersRegistered = [] {
    for (const auto& [name, layout, counts] : kContainers) {
        for (const int count : counts)
            benchmark::RegisterBenchmark(("start/" + name + "/" + std::to_string(count)).c_str(), startWithMany, layout)
                ->Arg(count)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

const bool kLoadsRegistered = [] {
    for (const int count : {1, 10, 40})
        benchmark::RegisterBenchmark(
            ("start/loads-of-a-30-MB-file/" + std::to_string(count)).c_str(), startWithLoadsOfALargeFile)
            ->Arg(count)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

BENCHMARK(startWithNamedLayouts)->Name("start/named-layouts")->Arg(0)->Arg(20000)->Iterations(2);
BENCHMARK(startAndQuitWithNamedLayouts)
    ->Name("start-and-quit/named-layouts")
    ->Arg(0)
    ->Arg(20000)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(startWithThemeEntry)
    ->Name("start/theme-entry")
    ->Arg(0)
    ->Arg(256)
    ->Arg(20'000)
    ->Arg(200'000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
