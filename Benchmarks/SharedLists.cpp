// Many combo boxes that list one long list, as the many preset controls of one kind do: what the lists hold on the
// heap should not grow with the number of combo boxes, nor the time to show them with the length of the list each.

#include "Benchmarks/Stage.h"
#include "Platform/Foundation/File.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ItemsText.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace Tavon::Ardenix::Benchmarks {

namespace {

constexpr int kItems = 20'000;

void showCombosOfOneList(benchmark::State& state)
{
    Stage stage;
    Framework::TextList items;
    for (int item = 0; item < kItems; ++item)
        items.emplace_back(L"Preset " + std::to_wstring(item));
    stage.host().addSource("presets", items);
    std::string markup = R"(<container flow="top-to-bottom" width="200">)";
    for (int combo = 0; combo < state.range(); ++combo)
        markup += R"(<combo height="20" items="data-source:presets;"/>)";
    Stage::measureShowing(state, stage.writeUI(markup + "</container>"), "combos");
}

/// Combo boxes that name one list file, which is read once for all of them.
void showCombosOfOneListFile(benchmark::State& state)
{
    Stage stage;
    const std::string folder = stage.host().userPath("data-sources");
    QDir().mkpath(QString::fromStdString(folder));
    std::string list = "<list>";
    for (int item = 0; item < kItems; ++item)
        list += R"(<item key="k)" + std::to_string(item) + R"(" value="Item )" + std::to_string(item) + R"("/>)";
    if (!Platform::replaceFile(folder + "/Many.xml", list + "</list>")) {
        state.SkipWithError("The list file cannot be written.");
        return;
    }
    std::string markup = R"(<container flow="top-to-bottom" width="200">)";
    for (int combo = 0; combo < state.range(); ++combo)
        markup += R"(<combo height="20" items="file:Many"/>)";
    Stage::measureShowing(state, stage.writeUI(markup + "</container>"), "combos");
}

BENCHMARK(showCombosOfOneList)
    ->Name("show/combos-of-one-list")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(showCombosOfOneListFile)
    ->Name("show/combos-of-one-list-file")
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
