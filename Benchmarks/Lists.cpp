// A frame of a list that scrolls by one row, once with 100 rows and once with 10,000: a row that is out of sight must
// cost nothing. The text list draws its cells; the channel list has views for the rows in sight.

#include "Benchmarks/Stage.h"
#include "DataBinding/Client/IChannel.h"
#include "DataBinding/Client/WString.h"
#include "Platform/Views/Tables/TableView.h"

#include <benchmark/benchmark.h>

namespace Tavon::Ardenix::Benchmarks {

namespace {

/// Rows that the scrolling goes through, from the middle of the list, over and over.
constexpr int kScrolledRows = 40;

class Channel final : public DataBinding::IChannel {
public:
    std::wstring name() const override { return L"Channel"; }
    bool isVisible() const override { return true; }
    void setVisible(bool) override {}
    void setSelected(bool) override {}
    Utility::ImageBuffer* icon(int) override { return nullptr; }
};

/// The element is to show the host's source "rows".
void timeScrolling(benchmark::State& state, Stage& stage, const std::string& element)
{
    const auto window = Stage::show(stage.writeUI(element));
    Platform::TableView& table = *Stage::find<Platform::TableView>(*window->view());
    const int first = static_cast<int>(state.range()) / 2 - kScrolledRows;
    int step = 0;
    for (auto _ : state) {
        table.scrollPoint(table.rectOfRow(first + step++ % kScrolledRows).origin);
        Stage::drawFrame();
    }
}

void scrollList(benchmark::State& state)
{
    Stage stage;
    stage.host().addSource(
        "rows", std::vector(static_cast<std::size_t>(state.range()), DataBinding::WString(L"Charcoal")));
    timeScrolling(state, stage, R"(<list width="300" height="600" items="data-source:rows;"/>)");
}

void scrollChannels(benchmark::State& state)
{
    Stage stage;
    Channel channel;
    stage.host().addList<DataBinding::IChannel*>("rows").setItems(
        {static_cast<std::size_t>(state.range()), {&channel}});
    timeScrolling(state, stage, R"(<channelview width="300" height="600" data-source="rows"/>)");
}

BENCHMARK(scrollList)->Name("scroll/list-100")->Arg(100);
BENCHMARK(scrollList)->Name("scroll/list-10k")->Arg(10000);
BENCHMARK(scrollChannels)->Name("scroll/channels-100")->Arg(100);
BENCHMARK(scrollChannels)->Name("scroll/channels-10k")->Arg(10000);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
