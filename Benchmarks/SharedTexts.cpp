// Many buttons given one long text, by a user's theme or by a host's source: what they hold on the heap should not
// grow with the number of buttons, and the time to show them should grow with it alone.

#include "Benchmarks/Stage.h"
#include "Platform/Foundation/File.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <string>

namespace Tavon::Ardenix::Benchmarks {

namespace {

constexpr std::size_t kLength = 250'000;

std::string buttons(int count, const std::string& attributes)
{
    std::string markup = R"(<container flow="top-to-bottom" width="300">)";
    for (int button = 0; button < count; ++button)
        markup += "<button height=\"20\" " + attributes + "/>";
    return markup + "</container>";
}

void showButtons(benchmark::State& state, Stage& stage, const std::string& attributes)
{
    Stage::measureShowing(state, stage.writeUI(buttons(static_cast<int>(state.range()), attributes)), "buttons");
}

void showButtonsOfALongThemeValue(benchmark::State& state)
{
    Stage stage;
    const std::string folder = stage.host().userPath("UI/Themes");
    QDir().mkpath(QString::fromStdString(folder));
    const std::string theme = R"(<ui-theme name="default"><control type="button" tool-tip=")"
        + std::string(kLength, 't') + R"(" caption=")" + std::string(kLength, 'c') + R"("/></ui-theme>)";
    if (!Platform::replaceFile(folder + "/Long.xml", theme)) {
        state.SkipWithError("The theme cannot be written.");
        return;
    }
    showButtons(state, stage, "");
}

void showButtonsOfALongSource(benchmark::State& state)
{
    Stage stage;
    stage.host().addSource("name", std::wstring(kLength, L'n'));
    showButtons(state, stage, R"(caption="data-source:name" tool-tip="data-source:name")");
}

BENCHMARK(showButtonsOfALongThemeValue)
    ->Name("show/buttons-of-a-long-theme-value")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(showButtonsOfALongSource)
    ->Name("show/buttons-of-a-long-source")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
