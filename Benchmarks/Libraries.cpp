// Scrolling a library whose items are all wrapped, but whose item views are made only as they come into sight: a
// frame should cost about as much for a large library as for a small one. Each item's view is made, and its picture
// decoded, the first time that it comes into sight; one pass through the library before the timing pays for that,
// which a small library does within its first few frames anyway.

#include "Benchmarks/Stage.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"

#include <benchmark/benchmark.h>

namespace Tavon::Ardenix::Benchmarks {

namespace {

/// One row of medium icons a frame.
constexpr double kStep = 36;

void scroll(benchmark::State& state)
{
    Stage stage;
    Example::Library& papers = stage.host().addLibrary(L"Papers", L"paper", "papers");
    for (int index = 0; index < state.range(); ++index)
        papers.adoptItem(std::make_unique<Example::LibraryItem>(
            L"paper" + std::to_wstring(index), L"Paper", Example::libraryThumbnail(index % 50)));
    const auto window = Stage::show(
        stage.writeUI(R"(<libraryview id="papers" width="300" height="200" scrollable="true" data-source="papers"/>)"));
    auto& library = dynamic_cast<Framework::Cocoa::LibraryView&>(*window->findById("papers"));
    TALibraryView& view = library.controller()->libraryView();
    Platform::ClipView& clip = view.enclosingScrollView()->contentView();
    const double range = view.frame().height() - clip.bounds().height();

    for (double y = 0; y <= range; y += kStep) {
        clip.scrollToPoint({0, y});
        Stage::drawFrame();
    }
    double y = 0;
    for (auto _ : state) {
        y = y + kStep > range ? 0 : y + kStep;
        clip.scrollToPoint({0, y});
        Stage::drawFrame();
    }
}

BENCHMARK(scroll)->Name("library/100")->Arg(100);
BENCHMARK(scroll)->Name("library/2000")->Arg(2000);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
