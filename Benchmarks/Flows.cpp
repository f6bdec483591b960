// The gallery starting from a user's layout that loads one palette of many elements of a kind: colour sets, each of
// which makes a row of swatches in the palette and shows them, colour indicators, swatch strips, buttons in a
// flowed palette, controls that are hidden or shown by a source as they are built, and lists of items. Each shape is
// timed at one, two and four times a count, and the time grows with the count and not with its square. So it does
// when such a palette is made narrower, which hides swatches, when it is hidden and shown again, and at the quit.

#include "Benchmarks/Stage.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/File.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Benchmarks {

namespace {

/// A kind of element, and how many of it one palette holds at the first of the three counts.
struct Shape {
    std::string name;
    std::string element;
    int count;
    std::string paletteFlow;
};

const std::vector<Shape> kShapes{
    // A set has a swatch for each 25 pixels of the screen's width: 240 sets of 76 stay below the 20,000 objects that
    // one load builds.
    {"colour-sets", R"(<colorset/>)", 60, ""},
    // Narrower than the screen's columns: each set hides all but a few of its swatches as it is placed.
    {"narrow-colour-sets", R"(<colorset width="200" height="20"/>)", 60, ""},
    {"colour-indicators", R"(<color-indicator width="40" height="40"/>)", 4750, ""},
    {"swatch-strips", R"(<color-swatch-strip width="200" height="20"/>)", 2000, "top-to-bottom"},
    {"buttons-in-a-column", R"(<button caption="B" width="60" height="20"/>)", 4000, "top-to-bottom"},
    {"buttons-in-equal-rows", R"(<button caption="B" height="20"/>)", 4000, "equal-vertical"},
    {"buttons-shown-by-a-source", R"(<button caption="B" width="60" height="20" visible="data-source:snap-to-grid"/>)",
        4000, "top-to-bottom"},
    {"buttons-hidden-by-a-source",
        R"(<button caption="B" width="60" height="20" visible="data-source:!snap-to-grid"/>)", 4000, "top-to-bottom"},
    {"combo-boxes-of-items", R"(<combo items="Round;Square;Flat" width="100" height="20"/>)", 2000, "top-to-bottom"},
};

std::string paletteOf(const Shape& shape, int count)
{
    std::string text = R"(<ardenix-ui><palette id="many" x="300" y="200" width="260" height="400")";
    if (!shape.paletteFlow.empty())
        text += " flow=\"" + shape.paletteFlow + "\"";
    text += ">";
    for (int element = 0; element < count; ++element)
        text += shape.element + "\n";
    return text + "</palette></ardenix-ui>";
}

/// The user's folder, whose layout loads the user's file of the palette, shown.
bool prepare(const QTemporaryDir& folder, const Shape& shape, int count)
{
    const std::string user = folder.path().toStdString();
    // The load's path is taken from the UI folder, wherever that lies.
    const std::string layout = R"(<?xml version="1.0" encoding="utf-8"?><ardenix-ui><layout version="13.0.0.0">)"
                               R"(<load tag="many" path="../../../../../../../../../..)"
        + user + R"(/UI/Many.xml" visible="true"/></layout></ardenix-ui>)";
    return QDir(folder.path()).mkpath("UI") && QDir(folder.path()).mkpath("Layouts")
        && Platform::replaceFile(user + "/UI/Many.xml", paletteOf(shape, count))
        && Platform::replaceFile(user + "/Layouts/Layout.xml", layout);
}

Framework::IFrameworkObject* palette()
{
    const Framework::LoadLayout* load = Framework::LayoutManager::instance()->getExternalObjectByGuid("many");
    return load ? load->getFrameworkObject() : nullptr;
}

enum class Step { Start, Narrow, HideAndShow, Quit };

/// Starts the gallery on the folder and times the start, a narrowing of the palette, its hiding and showing, or the
/// quit.
void run(benchmark::State& state, const Shape& shape, Step step)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const QTemporaryDir folder;
    const int count = static_cast<int>(state.range());
    if (!prepare(folder, shape, count)) {
        state.SkipWithError("The user's files cannot be written.");
        return;
    }
    std::optional<Example::Gallery> gallery;
    for (auto _ : state) {
        if (step != Step::Start)
            state.PauseTiming();
        gallery.emplace(folder.path().toStdString() + '/');
        Stage::drawFrame();
        Framework::IFrameworkObject* shown = palette();
        auto* cocoa = dynamic_cast<Framework::Cocoa::ICocoaObject*>(shown);
        Platform::Window* window = cocoa ? cocoa->window() : nullptr;
        if (step != Step::Start)
            state.ResumeTiming();
        if (step == Step::Narrow && window) {
            // As its edge is dragged: each width shows fewer columns.
            for (const int width : {180, 130, 80}) {
                Platform::Rect frame = window->frame();
                frame.size.width = width;
                window->setFrame(frame, true);
            }
            Stage::drawFrame();
        } else if (step == Step::HideAndShow && shown) {
            Framework::LayoutManager::instance()->toggleExternal("many");
            Framework::LayoutManager::instance()->toggleExternal("many");
            Stage::drawFrame();
        }

        if (step != Step::Quit)
            state.PauseTiming();
        gallery.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (step != Step::Quit)
            state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

const bool kShapesRegistered = [] {
    const std::pair<const char*, Step> steps[] = {
        {"start", Step::Start}, {"narrow", Step::Narrow}, {"hide-and-show", Step::HideAndShow}, {"quit", Step::Quit}};
    for (const auto& [stepName, step] : steps) {
        for (const Shape& shape : kShapes) {
            // Only a colour set shows or hides anything of its own when its palette's size changes.
            if (step == Step::Narrow && shape.name.find("colour-sets") == std::string::npos)
                continue;
            for (const int times : {1, 2, 4})
                benchmark::RegisterBenchmark(
                    (std::string(stepName) + "/" + shape.name + "/" + std::to_string(shape.count * times)).c_str(),
                    [shape, step](benchmark::State& state) { run(state, shape, step); })
                    ->Arg(shape.count * times)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
