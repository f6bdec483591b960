// The gallery doing one thing over and over, as a long session does, each time up to its next frame: hiding and
// showing one palette, changing the screens and back, switching through many named layouts in turn, and loading one
// named layout again and again. Each runs at one count and at four times as many: a round takes as long as the last
// and leaves no more on the heap, however many came before it.

#include "Benchmarks/Stage.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace Tavon::Ardenix::Benchmarks {

namespace {

constexpr std::chrono::milliseconds kSettling{2000};

const std::vector<Platform::Screen> kDesktop{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}};

using Round = std::function<void(Framework::LayoutManager&, int)>;

/// Runs `round` once a benchmark's iteration, the `n`-th given its number, after a first that fills the caches.
void repeat(benchmark::State& state, const std::function<void(Framework::LayoutManager&)>& prepare, const Round& round)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens(kDesktop);
    const QTemporaryDir userFolder;
    Example::Gallery gallery(userFolder.path().toStdString() + '/');
    auto& layouts = *Framework::LayoutManager::instance();
    if (prepare)
        prepare(layouts);
    int n = 0;
    const auto once = [&] {
        round(layouts, n++);
        Stage::drawFrame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    once();
    // The web engine ends the pages of the web views that a layout takes down some time after, on threads of its own.
    Stage::runLoopFor(kSettling);
    const double before = Stage::heapBytes();
    for (auto _ : state)
        once();
    Stage::runLoopFor(kSettling);
    state.counters["heap-per-round-bytes"] = (Stage::heapBytes() - before) / static_cast<double>(state.iterations());
}

void toggleOnePalette(benchmark::State& state)
{
    repeat(state, {}, [](Framework::LayoutManager& layouts, int) {
        layouts.togglePalette("canvas-panel", false);
        Stage::drawFrame();
        layouts.togglePalette("canvas-panel", true);
    });
}

void changeScreens(benchmark::State& state)
{
    repeat(state, {}, [](Framework::LayoutManager&, int) {
        const Platform::Handle smaller = Platform::Screen::replaceScreens({{{0, 0, 1366, 768}, {0, 0, 1366, 768}}});
        Stage::drawFrame();
    });
}

/// Saved as the painter saves them, from the stock layout.
void saveNamedLayouts(Framework::LayoutManager& layouts, int count)
{
    for (int index = 0; index < count; ++index) {
        const std::wstring name = L"Mine " + std::to_wstring(index);
        layouts.saveLayout(name, name);
    }
}

void switchNamedLayoutsInTurn(benchmark::State& state)
{
    const int count = static_cast<int>(state.range());
    repeat(
        state, [count](Framework::LayoutManager& layouts) { saveNamedLayouts(layouts, count); },
        [count](Framework::LayoutManager& layouts, int n) { layouts.loadLayout(static_cast<std::size_t>(n % count)); });
}

void loadOneNamedLayout(benchmark::State& state)
{
    repeat(
        state, [](Framework::LayoutManager& layouts) { saveNamedLayouts(layouts, 1); },
        [](Framework::LayoutManager& layouts, int) { layouts.loadLayout(0); });
}

BENCHMARK(toggleOnePalette)->Name("rounds/one-palette/100")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(toggleOnePalette)->Name("rounds/one-palette/400")->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(changeScreens)->Name("rounds/screen-changes/20")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(changeScreens)->Name("rounds/screen-changes/80")->Iterations(80)->Unit(benchmark::kMillisecond);
// Each of ten, or of forty, named layouts in turn, four times over.
BENCHMARK(switchNamedLayoutsInTurn)
    ->Name("rounds/named-layouts-in-turn/10")
    ->Arg(10)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(switchNamedLayoutsInTurn)
    ->Name("rounds/named-layouts-in-turn/40")
    ->Arg(40)
    ->Iterations(160)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(loadOneNamedLayout)
    ->Name("rounds/loads-of-one-named-layout/20")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(loadOneNamedLayout)
    ->Name("rounds/loads-of-one-named-layout/80")
    ->Iterations(80)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
