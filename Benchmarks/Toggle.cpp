// The gallery hiding and showing again all its palettes and docks, and all its panels, as the painter's keys for them
// do, each up to its next frame. A toggle takes as long as the last and leaves no more on the heap, however many there
// were before it.

#include "Benchmarks/Stage.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace Tavon::Ardenix::Benchmarks {

namespace {

template <class Toggle>
void toggleAll(benchmark::State& state, const Toggle& toggle)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const QTemporaryDir userFolder;
    Example::Gallery gallery(userFolder.path().toStdString() + '/');
    auto& layouts = *Framework::LayoutManager::instance();
    const auto toggleOnce = [&] {
        toggle(layouts);
        Stage::drawFrame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Twice, so that each round ends with everything shown again.
    toggleOnce();
    toggleOnce();
    const double before = Stage::heapBytes();
    for (auto _ : state) {
        toggleOnce();
        toggleOnce();
    }
    state.counters["heap-per-round-bytes"] = (Stage::heapBytes() - before) / static_cast<double>(state.iterations());
}

void toggleObjects(benchmark::State& state)
{
    toggleAll(state, [](Framework::LayoutManager& layouts) { layouts.toggleAllObjects(); });
}

void togglePanels(benchmark::State& state)
{
    toggleAll(state, [](Framework::LayoutManager& layouts) { layouts.toggleAllPanels(); });
}

// One count and four times as many: the time of a round and what it leaves stay the same.
BENCHMARK(toggleObjects)->Name("toggle/all-objects/20")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(toggleObjects)->Name("toggle/all-objects/80")->Iterations(80)->Unit(benchmark::kMillisecond);
BENCHMARK(togglePanels)->Name("toggle/all-panels/20")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(togglePanels)->Name("toggle/all-panels/80")->Iterations(80)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
