// Where palettes are put among many others. The search for one palette's place among hundreds, and a workspace of many
// palettes made on a large screen and started on a smaller one, where those that lay past its edge are put back:
// the time grows with the number of palettes, and not with its square.

#include "Benchmarks/Stage.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/File.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Benchmarks {

namespace {

using Platform::Rect;
namespace Placement = Framework::Cocoa::Placement;

constexpr Rect kDesktop{0, 0, 1920, 1080};
constexpr Rect kLarge{0, 0, 3840, 2160};

/// Palettes of a few sizes strewn over the screen, half of them in front of the one placed, with the menu bar.
Placement::Obstacles strewn(int palettes, std::mt19937& random)
{
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    Placement::Obstacles obstacles;
    obstacles.screens = {kDesktop};
    obstacles.bars = {{0, kDesktop.maxY() - 22, kDesktop.width(), 22}};
    for (int index = 0; index < palettes; ++index) {
        const Rect frame{between(0, 1700), between(0, 800), between(150, 300), between(100, 300)};
        (index % 2 ? obstacles.inFront : obstacles.behind).push_back(frame);
    }
    return obstacles;
}

/// Each iteration looks for the place of ten palettes, each among the same many.
void findAPlace(benchmark::State& state)
{
    std::mt19937 random(7);
    const Placement::Obstacles obstacles = strewn(static_cast<int>(state.range()), random);
    std::vector<Rect> frames;
    for (int index = 0; index < 10; ++index)
        frames.push_back({std::uniform_real_distribution<double>(0, 1600)(random), 400, 264, 300});
    for (auto _ : state) {
        for (const Rect& frame : frames)
            benchmark::DoNotOptimize(Placement::bestPlaceIn(kDesktop, frame, frame, obstacles));
    }
}

/// A layout of palettes of a panel each, strewn over the large screen.
std::string layoutOverALargeScreen(int palettes)
{
    std::string text = R"(<?xml version="1.0" encoding="utf-8"?><ardenix-ui><layout version="13.0.0.0">)";
    for (int palette = 0; palette < palettes; ++palette)
        text += "<palette bounds=\"x: " + std::to_string(100 + palette * 131 % 3400)
            + "; y: " + std::to_string(100 + palette * 71 % 1800)
            + R"(; width: 260; height: 140;"><tab-group><panel tag="canvas-)" + std::to_string(palette)
            + R"(" path="Panels/Canvas.xml"/></tab-group></palette>)" + "\n";
    return text + "</layout></ardenix-ui>";
}

/// Each iteration starts the gallery on the large screen, untimed, and then changes to the smaller one: the palettes
/// that lay past its edges are put back on it, clear of the others.
void putBackOnASmallerScreen(benchmark::State& state)
{
    const QTemporaryDir userFolder;
    QDir(userFolder.path()).mkpath("Layouts");
    if (!Platform::replaceFile(userFolder.path().toStdString() + "/Layouts/Layout.xml",
            layoutOverALargeScreen(static_cast<int>(state.range())))) {
        state.SkipWithError("The layout cannot be written.");
        return;
    }
    std::optional<Example::Gallery> gallery;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Platform::Handle> large = Platform::Screen::replaceScreens({{kLarge, kLarge}});
        gallery.emplace(userFolder.path().toStdString() + '/');
        Stage::drawFrame();
        state.ResumeTiming();

        std::optional<Platform::Handle> desktop = Platform::Screen::replaceScreens({{kDesktop, kDesktop}});
        Stage::drawFrame();

        state.PauseTiming();
        gallery.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        desktop.reset();
        large.reset();
        state.ResumeTiming();
    }
}

// One figure a count, so that the figures can be set side by side.
const bool kRegistered = [] {
    for (const int count : {125, 250, 500})
        benchmark::RegisterBenchmark(("place/among-palettes/" + std::to_string(count)).c_str(), findAPlace)
            ->Arg(count)
            ->Unit(benchmark::kMillisecond);
    for (const int count : {64, 128, 256})
        benchmark::RegisterBenchmark(
            ("place/put-back-on-a-smaller-screen/" + std::to_string(count)).c_str(), putBackOnASmallerScreen)
            ->Arg(count)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
