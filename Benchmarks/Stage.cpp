/*
 * Runs the framework on a host in a temporary folder and measures what showing a UI file costs. A
 * benchmark writes its markup to a file, and each measured round loads that into a new window,
 * draws a frame, reads the heap and closes the window. The framework is one per process, so the
 * static functions need a living Stage.
 */
#include "Benchmarks/Stage.h"

#include "Platform/Views/Application.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <fstream>
#include <malloc.h>

namespace Tavon::Ardenix::Benchmarks {

Stage::Stage()
    : mHost(mFolder.path().toStdString() + '/', mFolder.path().toStdString() + '/')
{
    CreateUserExperience(&mHost)->ItemFactory()->initialize();
}

Stage::~Stage()
{
    // Runs before the members are destroyed, so the host and its folder still exist while the
    // framework shuts down.
    EndUserExperience();
}

std::string Stage::writeUI(const std::string& markup) const
{
    // The name is fixed, so a second call overwrites the first file.
    std::string path = mFolder.filePath("Stage.xml").toStdString();
    std::ofstream(path) << "<ardenix-ui>" << markup << "</ardenix-ui>";
    return path;
}

std::unique_ptr<Example::PlainWindow> Stage::show(const std::string& path)
{
    auto window = std::make_unique<Example::PlainWindow>(Platform::Size{kWidth, kHeight});
    if (!Framework::ItemFactory::instance()->load(path, true, window.get()))
        throw std::runtime_error("The benchmark's UI file does not load.");
    window->open();
    drawFrame();
    return window;
}

void Stage::measureShowing(benchmark::State& state, const std::string& path, const std::string& argument)
{
    double grown = 0;
    for (auto _ : state) {
        const double before = heapBytes();
        auto window = show(path);
        // Read while the window is still open; each round overwrites it, so the counter reports
        // the last round, 2,500,000 bytes as 2.5.
        grown = heapBytes() - before;
        window.reset();
        runLoopFor(std::chrono::milliseconds(0));
    }
    state.counters[argument] = static_cast<double>(state.range());
    state.counters["MB"] = grown / 1e6;
}

void Stage::drawFrame()
{
    Platform::Application::shared().runLoopOneStep();
}

} // namespace Tavon::Ardenix::Benchmarks

namespace Tavon::Ardenix::Benchmarks {

void Stage::runLoopFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
    // The main loop deletes the windows of the closed palettes when the turn ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double Stage::heapBytes()
{
    const auto info = mallinfo2();
    // Large blocks that malloc maps separately are counted only in hblkhd.
    return static_cast<double>(info.uordblks + info.hblkhd);
}

} // namespace Tavon::Ardenix::Benchmarks
