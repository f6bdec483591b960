// A combo box of a user's file that lists many items, opened once: the menu is filled anew at each opening, and each
// item that it adds costs more the more there are, so the items that a combo box reads are bounded.

#include "Benchmarks/Stage.h"
#include "Platform/Views/Controls/PopUpButton.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace Tavon::Ardenix::Benchmarks {

namespace {

void openCombo(benchmark::State& state)
{
    Stage stage;
    std::string items;
    for (int item = 0; item < state.range(); ++item)
        items += (item == 0 ? "i" : ";i") + std::to_string(item);
    const auto window = Stage::show(stage.writeUI(R"(<combo width="200" height="20" items=")" + items + R"("/>)"));
    Platform::PopUpButton& combo = *Stage::find<Platform::PopUpButton>(*window->view());
    for (auto _ : state) {
        // Closed as soon as it shows, by the loop that it runs.
        QTimer::singleShot(0, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        combo.performClick();
    }
    state.counters["items"] = static_cast<double>(combo.numberOfItems());
}

BENCHMARK(openCombo)->Name("open/combo-items")->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
