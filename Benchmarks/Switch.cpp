// The gallery switching between its stock layouts, each switch up to its next frame. Every switch takes down the
// palettes and docks of one layout and builds those of the other, so the heap that a hundred switches leave behind
// shows whatever a switch fails to give back. The web engine takes its pages down in tasks of its own, which a loop
// that turns once a switch leaves waiting; so the heap is weighed after the loop has been left to run for a while,
// and what that gives back is reported apart.

#include "Benchmarks/Stage.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

namespace Tavon::Ardenix::Benchmarks {

namespace {

constexpr int kSwitches = 100;
/// Well beyond the half second in which the web engine finishes with the pages of a hundred switches here.
constexpr std::chrono::milliseconds kSettling{2000};

double heapBytes()
{
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

/// Runs the main loop without a switch, and answers the heap after.
double settledHeapBytes()
{
    QEventLoop loop;
    QTimer::singleShot(kSettling, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return heapBytes();
}

void layoutSwitch(benchmark::State& state)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const QTemporaryDir userFolder;
    Example::Gallery gallery(userFolder.path().toStdString() + '/');
    auto& layouts = *Framework::LayoutManager::instance();
    const std::size_t stock = layouts.getStockLayoutList().size();
    if (stock < 2) {
        state.SkipWithError("The gallery has fewer than two stock layouts.");
        return;
    }

    std::size_t next = 0;
    const auto switchOnce = [&] {
        layouts.loadDefaultLayout(next);
        next = (next + 1) % stock;
        Stage::drawFrame();
        // The main loop deletes the windows of the closed palettes when the turn ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Caches of images, fonts and strings fill during the first round.
    for (std::size_t i = 0; i < 2 * stock; ++i)
        switchOnce();

    const double before = settledHeapBytes();
    for (auto _ : state)
        switchOnce();
    const double unsettled = heapBytes();
    const double after = settledHeapBytes();
    state.counters["heap-growth-bytes"] = after - before;
    state.counters["given-back-when-idle-bytes"] = unsettled - after;
}

BENCHMARK(layoutSwitch)->Name("switch")->Iterations(kSwitches)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
