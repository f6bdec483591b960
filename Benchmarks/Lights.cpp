// The lighting editor taking a new list of lights from the host, as a start does with a saved one. Each round gives
// the editor a list of as many lights as the argument says, alternately all new and the same ones moved, so that it
// makes a marker for each light and then moves each. The time a light should not grow with their number.

#include "Benchmarks/Stage.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Tavon::Ardenix::Benchmarks {

namespace {

/// Lights with the ids from `firstId` on, spread over the picture.
std::string lights(int count, int firstId, double shift)
{
    std::string text;
    for (int index = 0; index < count; ++index) {
        const double x = (index % 100) / 100.0 + shift;
        const double y = (index / 100 % 100) / 100.0;
        text += std::to_string(x) + ";" + std::to_string(y) + ";1;1;0;0;0.5;1;16772744;"
            + std::to_string(firstId + index) + ";|";
    }
    return text;
}

void newLists(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Stage stage;
    auto& list = stage.host().addSource("list", "");
    const auto window = Stage::show(
        stage.writeUI(R"(<applylighting id="lights" fireflies-list="list" width="value:400;" height="value:300;"/>)"));
    // Ids of their own for each list, so that every list after the first replaces every marker.
    const std::string texts[] = {lights(count, 1, 0), lights(count, 1, 0.001), lights(count, count + 1, 0)};
    std::size_t round = 0;
    for (auto _ : state) {
        list = texts[round++ % std::size(texts)];
        Stage::drawFrame();
    }
}

// The figures are named by the number of lights, since only the name is printed.
BENCHMARK(newLists)->Name("lights/500")->Arg(500);
BENCHMARK(newLists)->Name("lights/2000")->Arg(2000);
BENCHMARK(newLists)->Name("lights/8000")->Arg(8000);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
