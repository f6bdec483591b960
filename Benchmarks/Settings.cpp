// Persistent sources read from large settings and put back, and a source that many listen to going: each costs the
// same for every entry or listener, however many others there are.

#include "Benchmarks/Stage.h"
#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/IDataListener.h"
#include "Platform/Foundation/File.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Benchmarks {

namespace {

std::string settingName(int index)
{
    return "setting-" + std::to_string(index);
}

/// Settings that hold a value for each of that many sources.
std::string settingsOf(int count)
{
    std::string settings = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<settings>\n";
    for (int index = 0; index < count; ++index)
        settings += "\t<datasource name=\"" + settingName(index) + "\">" + std::to_string(index) + "</datasource>\n";
    return settings + "</settings>\n";
}

/// A start and a quit of a host whose sources all keep their values: the settings are read, every source takes its
/// value from them and puts a new one back.
void loadSettings(benchmark::State& state)
{
    Stage stage;
    const int count = static_cast<int>(state.range());
    QDir().mkpath(QString::fromStdString(stage.host().userPath()));
    const std::string path = stage.host().userPath("Many settings.xml");
    if (!Platform::replaceFile(path, settingsOf(count))) {
        state.SkipWithError("The settings cannot be written.");
        return;
    }
    for (auto _ : state) {
        stage.host().loadSettings(path);
        std::vector<std::unique_ptr<DataBinding::DataSource<int>>> sources;
        sources.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            sources.push_back(std::make_unique<DataBinding::DataSource<int>>(settingName(index), -1, true));
            sources.back()->initialize();
            sources.back()->setValue(index + 1, nullptr);
        }
        sources.clear();
    }
    state.SetComplexityN(count);
}

class Follower : public DataBinding::IDataListener {
public:
    void onSourceChanged(const DataBinding::IDataSource*) override {}
};

/// A source that all the labels of a large window follow, going before them.
void dropListeners(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range());
    std::vector<Follower> followers(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_unique<DataBinding::DataSource<int>>("", 0);
        for (Follower& follower : followers)
            source->registerForChangeNotifications(&follower, false);
        state.ResumeTiming();
        source.reset();
    }
    state.SetComplexityN(static_cast<benchmark::IterationCount>(count));
}

} // namespace

BENCHMARK(loadSettings)->Name("settings/load")->ArgsProduct({{2000, 4000, 8000, 16000}})->Unit(benchmark::kMillisecond);
BENCHMARK(dropListeners)
    ->Name("sources/drop-listeners")
    ->ArgsProduct({{10000, 20000, 40000, 80000}})
    ->Unit(benchmark::kMillisecond);

} // namespace Tavon::Ardenix::Benchmarks
