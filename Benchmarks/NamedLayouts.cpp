// The list of the user's named layouts, each named by a long name: what the list holds on the heap once the names are
// read should be one text a name, however often the list is asked for.

#include "Benchmarks/Stage.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace Tavon::Ardenix::Benchmarks {

namespace {

/// As long as a value of a layout may be.
constexpr std::size_t kNameLength = 1 << 20;

void listLongNames(benchmark::State& state)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const QTemporaryDir userFolder;
    const std::string folder = userFolder.path().toStdString() + '/';
    QDir().mkpath(QString::fromStdString(folder + "Layouts"));
    for (int layout = 0; layout < state.range(); ++layout) {
        std::ofstream(folder + "Layouts/Named" + std::to_string(layout) + ".xml")
            << R"(<ardenix-ui><layout version="13.0.0.0" name=")" << std::string(kNameLength, 'n')
            << R"("/></ardenix-ui>)";
    }

    double held = 0;
    for (auto _ : state) {
        const double before = Stage::heapBytes();
        {
            Example::Gallery gallery(folder);
            auto& layouts = *Framework::LayoutManager::instance();
            benchmark::DoNotOptimize(layouts.getLayoutList().size());
            const double listed = Stage::heapBytes();
            // Once more, as a menu asks each time it opens.
            benchmark::DoNotOptimize(layouts.getLayoutList().size());
            held = listed - before;
        }
        Stage::runLoopFor(std::chrono::milliseconds(0));
    }
    state.counters["layouts"] = static_cast<double>(state.range());
    state.counters["MB"] = held / 1e6;
}

BENCHMARK(listLongNames)
    ->Name("open/named-layouts-of-long-names")
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
