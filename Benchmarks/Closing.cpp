// Closing a window of many labels. Every label listens to the one source of the text formatter that they all use, so
// what one label's going costs must not grow with the number of labels that stay.

#include "Benchmarks/Stage.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace Tavon::Ardenix::Benchmarks {

namespace {

std::string labels(int count)
{
    std::string markup = R"(<container flow="equal-vertical" width="200" height="800">)";
    for (int label = 0; label < count; ++label)
        markup += R"(<label caption="Size" height="1"/>)";
    return markup + "</container>";
}

void close(benchmark::State& state)
{
    Stage stage;
    const std::string path = stage.writeUI(labels(static_cast<int>(state.range())));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = Stage::show(path);
        state.ResumeTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

BENCHMARK(close)->Name("close/1000-labels")->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(close)->Name("close/8000-labels")->Arg(8000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace Tavon::Ardenix::Benchmarks
