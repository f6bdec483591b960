// A preset of many values selected and stored again: each is done in a time that grows with the number of values, not
// with its square.

#include "Benchmarks/Stage.h"
#include "DataBinding/Client/PresetsSerializer.h"
#include "Platform/Foundation/File.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <string>

namespace Tavon::Ardenix::Benchmarks {

namespace {

std::string sourceName(int index)
{
    return "value-" + std::to_string(index);
}

/// One format of that many sources, and one preset that holds a value for each, in the order of the format.
std::string presetsOf(const std::string& kind, int values)
{
    std::string format;
    std::string preset;
    for (int index = 0; index < values; ++index) {
        format += "<datasource name=\"" + sourceName(index) + "\"/>";
        preset += "<datasource name=\"" + sourceName(index) + "\">" + std::to_string(index % 100) + "</datasource>\n";
    }
    return "<presets ID=\"" + kind + "\"><preset-format>" + format
        + "</preset-format><preset-list><preset name=\"Many\">" + preset + "</preset></preset-list></presets>";
}

/// The presets of `kind`, whose file holds a preset of as many values as the state's range, each of a source of the
/// host's; null when the file cannot be written.
Framework::PresetsSerializer* presetsOfMany(benchmark::State& state, Stage& stage, const std::string& kind)
{
    const int values = static_cast<int>(state.range());
    for (int index = 0; index < values; ++index)
        stage.host().addSource(sourceName(index), 0.0f);
    const std::string folder = stage.host().userPath("Presets");
    QDir().mkpath(QString::fromStdString(folder));
    if (!Platform::replaceFile(folder + '/' + kind + ".xml", presetsOf(kind, values))) {
        state.SkipWithError("The presets cannot be written.");
        return nullptr;
    }
    state.SetComplexityN(values);
    state.counters["values"] = values;
    return Framework::PresetsSerializer::Instance(kind);
}

void selectPreset(benchmark::State& state)
{
    Stage stage;
    Framework::PresetsSerializer* presets = presetsOfMany(state, stage, "Select");
    if (!presets)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(presets->SelectNamedPreset(L"Many"));
}

/// Which saves the file each time, as a user's storing of a preset does.
void storePreset(benchmark::State& state)
{
    Stage stage;
    Framework::PresetsSerializer* presets = presetsOfMany(state, stage, "Store");
    if (!presets)
        return;
    for (auto _ : state)
        presets->AddNamedPreset(L"Many");
}

/// Many preset controls of one kind whose file holds many presets, as a user's file may show them: the time to show
/// them should grow with the controls and the presets, not with their product.
void showPresetControls(benchmark::State& state)
{
    constexpr int kPresets = 20'000;
    Stage stage;
    stage.host().addSource("grain", 0.0f);
    std::string presets;
    for (int index = 0; index < kPresets; ++index)
        presets += "<preset name=\"P" + std::to_string(index) + "\"><datasource name=\"grain\">"
            + std::to_string(index % 100) + "</datasource></preset>\n";
    const std::string folder = stage.host().userPath("Presets");
    QDir().mkpath(QString::fromStdString(folder));
    if (!Platform::replaceFile(folder + "/Grain.xml",
            R"(<presets ID="Grain"><preset-format><datasource name="grain"/></preset-format><preset-list>)" + presets
                + "</preset-list></presets>")) {
        state.SkipWithError("The presets cannot be written.");
        return;
    }
    std::string markup = R"(<container flow="top-to-bottom" width="300">)";
    for (int control = 0; control < state.range(); ++control)
        markup += R"(<preset-control ID="Grain" entire-height="22" combo-height="22" label-height="22"/>)";
    const std::string path = stage.writeUI(markup + "</container>");
    for (auto _ : state) {
        auto window = Stage::show(path);
        window.reset();
        Stage::runLoopFor(std::chrono::milliseconds(0));
    }
    state.counters["controls"] = static_cast<double>(state.range());
}

BENCHMARK(showPresetControls)->Name("show/preset-controls")->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(selectPreset)->Name("presets/select")->ArgsProduct({{1000, 2000, 4000, 8000}})->Unit(benchmark::kMillisecond);
BENCHMARK(storePreset)->Name("presets/store")->ArgsProduct({{1000, 2000, 4000, 8000}})->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
