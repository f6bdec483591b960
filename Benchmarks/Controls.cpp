// Rows of a label, a check box, a push button, a slider and an edit field, built by us and by Qt's QUiLoader. Both pay
// for parsing, building, layout and the first frame. Only the first row is bound to anything.

#include "Benchmarks/Stage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSlider>
#include <QUiLoader>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace Tavon::Ardenix::Benchmarks {

namespace {

// Both builders must put this many controls in a row: the benchmarks' counts are in controls and
// are divided by it to get rows.
constexpr int kControlsInARow = 5;
constexpr int kRowHeight = 24;
constexpr int kSteps = 100;

std::string ourRows(int controls)
{
    // Whole rows only: 1000 controls make 200 rows, and a remainder of a division by five would be
    // dropped.
    const int rows = controls / kControlsInARow;
    QString markup = QString(R"(<container flow="equal-vertical" width="%1" height="%2">)")
                         .arg(Stage::kWidth)
                         .arg(rows * kRowHeight);
    for (int row = 0; row < rows; ++row) {
        // Each arg fills every place of the lowest marker left, so the third must be given even
        // when it is empty. In row 0 it binds both the slider and the edit field to "size", so one
        // change of the source reaches two controls.
        markup += QString(R"(<container flow="equal-horizontal" height="%1">)"
                          R"(<label caption="Size %2" height="%1"/>)"
                          R"(<checkbox caption="Snap" height="%1"/>)"
                          R"(<button caption="Reset" height="%1"/>)"
                          R"(<slider min="0" max="100" height="%1" %3/>)"
                          R"(<masked-edit format="float" precision="0" height="%1" %3/>)"
                          "</container>")
                      .arg(kRowHeight)
                      .arg(row)
                      .arg(row == 0 ? R"(data-source="size")" : "");
    }
    return (markup + "</container>").toStdString();
}

// The value goes in as raw markup, so the caller wraps it in its element, such as <string> or
// <enum>. The name joins type and row, as in QSlider_0, which is how changePeer finds its widgets.
QString peerItem(int row, int column, const QString& type, const QString& property, const QString& value)
{
    return QString(
        R"(<item row="%1" column="%2"><widget class="%3" name="%3_%1"><property name="%4">%5</property></widget></item>)")
        .arg(row)
        .arg(column)
        .arg(type, property, value);
}

QByteArray peerRows(int controls)
{
    QString markup = R"(<ui version="4.0"><widget class="QWidget" name="rows"><layout class="QGridLayout">)";
    for (int row = 0; row < controls / kControlsInARow; ++row) {
        markup += peerItem(row, 0, "QLabel", "text", QString("<string>Size %1</string>").arg(row));
        markup += peerItem(row, 1, "QCheckBox", "text", "<string>Snap</string>");
        markup += peerItem(row, 2, "QPushButton", "text", "<string>Reset</string>");
        markup += peerItem(row, 3, "QSlider", "orientation", "<enum>Qt::Horizontal</enum>");
        markup += peerItem(row, 4, "QLineEdit", "text", "<string>0</string>");
    }
    return (markup + "</layout></widget></ui>").toUtf8();
}

std::unique_ptr<QWidget> showPeer(QUiLoader& loader, QByteArray markup)
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(Stage::kWidth, Stage::kHeight);
    QBuffer file(&markup);
    QWidget* rows = loader.load(&file, window.get());
    // The window has no layout to size its child, so the rows get their full height by hand and
    // the window cuts off what lies below its edge.
    rows->resize(Stage::kWidth, rows->sizeHint().height());
    window->show();
    Stage::drawFrame();
    return window;
}

/// Measures the opening of a window and leaves its closing out.
void timeOpening(benchmark::State& state, const auto& open)
{
    // One opening before the loop, dropped at once, keeps work that is done only the first time
    // out of the figure.
    open();
    for (auto _ : state) {
        auto window = open();
        state.PauseTiming();
        window.reset();
        Stage::drawFrame();
        // The main loop deletes a closed window's widget when the turn ends; until then it keeps its pixels.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

/// A stage with the source and the file of our rows.
struct Rows {
    // Members are initialised in the order of their declaration: the stage must exist before the
    // source is added to its host and before the markup is written through it.
    explicit Rows(int controls)
        : path(stage.writeUI(ourRows(controls)))
    {
    }

    Stage stage;
    // Being a reference, it lets change() set the value through a const Rows.
    DataBinding::TypedDataSource<float>& size = stage.host().addSource("size", 0.0f);
    std::string path;
};

void load(benchmark::State& state)
{
    const Rows rows(state.range());
    timeOpening(state, [&] { return Stage::show(rows.path); });
}

void loadPeer(benchmark::State& state)
{
    QUiLoader loader;
    // Built once outside the timing; each opening parses its own copy.
    const QByteArray markup = peerRows(state.range());
    timeOpening(state, [&] { return showPeer(loader, markup); });
}

/// The window's own pixels are shared out among the controls too.
void memory(benchmark::State& state)
{
    // Blocks that malloc maps on their own are missing from uordblks, so hblkhd is added to count
    // large buffers too.
    const auto heapBytes = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const Rows rows(state.range());
    Stage::show(rows.path);
    for (auto _ : state) {
        const double before = heapBytes();
        const auto window = Stage::show(rows.path);
        // The window is still alive here, so the growth of the heap is what it holds: 8,000,000
        // bytes over 4000 controls would give 2000 each.
        state.counters["bytes"] = (heapBytes() - before) / state.range();
    }
}

void change(benchmark::State& state)
{
    const Rows rows(state.range());
    const auto window = Stage::show(rows.path);
    int step = 0;
    for (auto _ : state) {
        // The values run 1, 2, up to 99, then 0, so no step repeats the value before it and each
        // frame has a change to show.
        rows.size.setValue(++step % kSteps, nullptr);
        Stage::drawFrame();
    }
}

void changePeer(benchmark::State& state)
{
    QUiLoader loader;
    const auto window = showPeer(loader, peerRows(state.range()));
    auto* slider = window->findChild<QSlider*>("QSlider_0");
    auto* field = window->findChild<QLineEdit*>("QLineEdit_0");
    int step = 0;
    for (auto _ : state) {
        // A QSlider left at its default range takes 0 to 99, which holds every step.
        slider->setValue(++step % kSteps);
        // Nothing binds the two widgets here, so the field is set by hand, as the shared source
        // does for our row.
        field->setText(QString::number(slider->value()));
        Stage::drawFrame();
    }
}

BENCHMARK(load)->Name("load-1000")->Arg(1000);
BENCHMARK(loadPeer)->Name("load-1000/peer")->Arg(1000);
BENCHMARK(load)->Name("load-4000")->Arg(4000);
BENCHMARK(loadPeer)->Name("load-4000/peer")->Arg(4000);
// The counter is assigned and not summed, so a single iteration is enough.
BENCHMARK(memory)->Arg(4000)->Iterations(1);
BENCHMARK(change)->Arg(1000);
BENCHMARK(changePeer)->Name("change/peer")->Arg(1000);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
