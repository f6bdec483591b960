// Runs the benchmarks and prints one line a figure, in the order of kFigureOrder. A benchmark called "<figure>/peer"
// does the work of "<figure>" with Qt's widgets, and is printed beside it.

#include "Tests/Support/OffscreenRemarks.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override { mRuns.insert(mRuns.end(), runs.begin(), runs.end()); }

    void Finalize() override
    {
        std::ranges::stable_sort(mRuns, {}, [](const Run& run) { return rankOf(run.run_name.function_name); });
        for (const Run& run : mRuns) {
            if (!run.run_name.function_name.ends_with(kPeerSuffix))
                print(run);
        }
    }

private:
    static constexpr const char* kPeerSuffix = "/peer";
    /// A figure of several measurements is named "<figure>/<measurement>".
    static constexpr std::array<std::string_view, 9> kFigureOrder{
        "load-1000", "load-4000", "memory", "change", "layers-1000", "scroll", "library", "wheel", "switch"};

    /// Figures outside the order come last.
    static std::size_t rankOf(std::string_view name)
    {
        const std::string_view figure = name.substr(0, name.find('/'));
        return static_cast<std::size_t>(std::ranges::find(kFigureOrder, figure) - kFigureOrder.begin());
    }

    static double millisecondsOf(const Run& run) { return run.real_accumulated_time * 1000 / run.iterations; }

    void print(const Run& run) const
    {
        const std::string& name = run.run_name.function_name;
        std::printf("%-20s", name.c_str());
        if (run.error_occurred)
            std::printf("failed: %s", run.error_message.c_str());
        else if (const auto bytes = run.counters.find("bytes"); bytes != run.counters.end())
            std::printf("%9.0f bytes", bytes->second.value);
        else
            std::printf("%9.3f ms", millisecondsOf(run));
        for (const auto& [counter, value] : run.counters) {
            if (counter != "bytes")
                std::printf("   %s %.2f", counter.c_str(), value.value);
        }

        for (const Run& peer : mRuns) {
            if (peer.run_name.function_name == name + kPeerSuffix && !run.error_occurred && !peer.error_occurred)
                std::printf(
                    "   peer %9.3f ms   ratio %.2f", millisecondsOf(peer), millisecondsOf(run) / millisecondsOf(peer));
        }
        std::printf("\n");
    }

    std::vector<Run> mRuns;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Tavon::Ardenix::Testing::dropOffscreenRemarks();
    // The peer loads the plug-ins of Qt Designer, of which the web engine insists on this.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);

    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
