#pragma once

#include "Examples/Host/Host.h"
#include "Examples/Host/PlainWindow.h"
#include "Platform/Views/View.h"

#include <QTemporaryDir>

#include <chrono>

namespace benchmark {
class State;
}

namespace Tavon::Ardenix::Benchmarks {

/// A host with a running framework, in a temporary folder. Each benchmark makes its own, and closes its windows first.
class Stage {
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 900;

    Stage();
    ~Stage();

    Example::Host& host() { return mHost; }

    /// Writes the elements as a UI file and returns its path.
    std::string writeUI(const std::string& markup) const;
    /// Loads a UI file into a new window and draws the first frame.
    static std::unique_ptr<Example::PlainWindow> show(const std::string& path);
    /// Paints what has changed, in our windows and in Qt's.
    static void drawFrame();
    /// What the process holds on the heap now.
    static double heapBytes();
    /// Shows the UI file once each round of the benchmark and closes it again. Counts the heap that one showing grew,
    /// in MB, as "MB", and the benchmark's argument under `argument`.
    static void measureShowing(benchmark::State& state, const std::string& path, const std::string& argument);
    /// Runs the loop idle for `time`, and deletes what waits for the end of its turn.
    static void runLoopFor(std::chrono::milliseconds time);

    /// The first view of the kind in the tree below `view`, itself included, or null.
    template <class Kind>
    static Kind* find(Platform::View& view)
    {
        if (auto* found = dynamic_cast<Kind*>(&view))
            return found;
        for (const auto& subview : view.subviews()) {
            if (auto* found = find<Kind>(*subview))
                return found;
        }
        return nullptr;
    }

private:
    QTemporaryDir mFolder;
    Example::Host mHost;
};

} // namespace Tavon::Ardenix::Benchmarks
