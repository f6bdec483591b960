// A caption of one word of many thousand characters, wrapped into a narrow label: the time grows with its length and
// not with its square.

#include "Platform/Graphics/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Tavon::Ardenix::Benchmarks {

namespace {

void wrapLongWord(benchmark::State& state)
{
    const Platform::String word(std::string(static_cast<std::size_t>(state.range()), 'z'));
    for (auto _ : state)
        benchmark::DoNotOptimize(Platform::boundingSize(word, 200, {}));
    state.SetComplexityN(state.range());
}

BENCHMARK(wrapLongWord)
    ->Name("text/long-word")
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
} // namespace

} // namespace Tavon::Ardenix::Benchmarks
