// The gallery switching between its stock layouts, each switch up to its next frame. Every switch takes down the
// palettes and docks of one layout and builds those of the other, the web view of the popups panel among them.
//
// The heap is weighed apart from the timed switches, which follow each other faster than the web engine starts and
// ends the pages they make: what the engine holds after them depends on how busy the machine is. Each weighed switch
// waits until its page has loaded, and the heap is read once the loop has run idle. The engine keeps a little of every
// page it has shown, so the same is weighed for its page alone, made, loaded and destroyed through the web view's
// plug-in with nothing else of ours: what a switch leaves beyond that is ours.

#include "Benchmarks/Stage.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Qt/Web/WebPage.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Platform/Web/WebView.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace Tavon::Ardenix::Benchmarks {

namespace {

constexpr int kSwitches = 100;
constexpr int kWeighedSwitches = 50;
/// Switches, each waiting for its page, before the heap is weighed: the engine keeps more of its first pages than of
/// later ones.
constexpr int kWarmUp = 60;
/// How long a page may take to load before it is weighed as it is.
constexpr std::chrono::seconds kLoadingTime{5};
/// How long a page stays after it has loaded.
constexpr std::chrono::milliseconds kShownTime{100};
/// Well beyond the half second in which the web engine finishes with the pages of a hundred switches here.
constexpr std::chrono::milliseconds kSettling{2000};

/// Runs the loop until `isDone` or the time is up.
template <class Condition>
void runLoopUntil(const Condition& isDone, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!isDone() && std::chrono::steady_clock::now() < end)
        Stage::runLoopFor(std::chrono::milliseconds(5));
}

void collectWebViews(
    const std::shared_ptr<Platform::View>& view, std::vector<std::shared_ptr<Platform::WebView>>& found)
{
    if (const auto webView = std::dynamic_pointer_cast<Platform::WebView>(view))
        found.push_back(webView);
    for (const auto& subview : view->subviews())
        collectWebViews(subview, found);
}

/// Whether every web view that has an engine has shown its page.
bool webViewsHaveLoaded()
{
    std::vector<std::shared_ptr<Platform::WebView>> webViews;
    for (const auto& window : Platform::Application::shared().windows()) {
        if (window->contentView())
            collectWebViews(window->contentView(), webViews);
    }
    return std::ranges::all_of(webViews, [](const auto& webView) {
        return !webView->hasEngine() || (!webView->isLoading() && !webView->mainFrameURL().isEmpty());
    });
}

/// The heap that each round leaves, after one that is not weighed.
template <class Round>
double heapBytesPerRound(int rounds, const Round& round)
{
    round();
    Stage::runLoopFor(kSettling);
    const double before = Stage::heapBytes();
    for (int i = 0; i < rounds; ++i)
        round();
    Stage::runLoopFor(kSettling);
    return (Stage::heapBytes() - before) / rounds;
}

/// Makes the engine's page as the web view does, through the same plug-in; null where there is no engine.
Platform::Web::CreatePage enginePlugin()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&Framework::LayoutManager::instance), &info);
    const QString folder = info.dli_fname ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() : "";
    QLibrary library(folder + '/' + Platform::Web::kPluginFileName);
    return reinterpret_cast<Platform::Web::CreatePage>(library.resolve(Platform::Web::kCreatePageSymbol));
}

/// A page that follows every navigation and offers neither a menu nor dragging, as the gallery's does.
struct PlainPageClient final : Platform::Web::PageClient {
    bool acceptNavigation(const QUrl&) override { return true; }
    bool mayLoad(const QUrl&) override { return true; }
    void urlChanged(const QUrl&) override {}
    void loadingChanged(bool isLoading) override { hasLoaded = !isLoading; }
    bool showsContextMenu() override { return false; }
    bool allowsDragging() override { return false; }

    bool hasLoaded = false;
};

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Caches of images, fonts and strings fill during the first round.
    for (std::size_t i = 0; i < 2 * stock; ++i)
        switchOnce();

    // Weighed before the timed switches, which leave the engine with work that it finishes only later.
    const auto switchToLoadedPage = [&] {
        switchOnce();
        runLoopUntil(webViewsHaveLoaded, kLoadingTime);
        Stage::runLoopFor(kShownTime);
    };
    for (int i = 0; i < kWarmUp; ++i)
        switchToLoadedPage();
    if (const Platform::Web::CreatePage createPage = enginePlugin()) {
        TVXStringUTF8 pagePath;
        gallery.host().findResourceFile("Framework/Pages/Brushes.html", pagePath, false);
        const QUrl address = QUrl::fromLocalFile(QString::fromUtf8(pagePath.GetUTF8()));
        QWidget palette(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        palette.setGeometry(860, 140, 280, 320);
        palette.show();
        PlainPageClient client;
        state.counters["engine-page-alone-bytes"] = heapBytesPerRound(kWeighedSwitches, [&] {
            client.hasLoaded = false;
            const std::unique_ptr<Platform::Web::Page> page(createPage(&palette, &client));
            page->widget()->setGeometry(0, 0, 280, 320);
            page->widget()->show();
            page->load(address);
            runLoopUntil([&] { return client.hasLoaded; }, kLoadingTime);
            Stage::runLoopFor(kShownTime);
        });
    }
    state.counters["heap-per-switch-bytes"] = heapBytesPerRound(kWeighedSwitches, switchToLoadedPage);

    for (auto _ : state)
        switchOnce();
}

BENCHMARK(layoutSwitch)->Name("switch")->Iterations(kSwitches)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
