// A thousand layers inserted into the layer list in one batch, up to their first frame, beside as many items with
// icons put into a QTreeWidget. Each insertion reloads the rows; the frame lays out and paints what is on screen only.

#include "Benchmarks/Stage.h"

#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace Tavon::Ardenix::Benchmarks {

namespace {

// Shared by both sides, so that our previews and the peer's icons have the same number of pixels.
constexpr int kThumbnailSide = 32;

Utility::ImageBuffer thumbnail()
{
    Utility::ImageBuffer image;
    const std::vector<std::uint32_t> pixels(std::size_t{kThumbnailSide} * kThumbnailSide, 0xFF4080C0);
    image.fromRawPixels(kThumbnailSide, kThumbnailSide, pixels.data(), 0);
    return image;
}

void insert(benchmark::State& state)
{
    Stage stage;
    auto& tree = stage.host().addLayerTree("layers");
    const auto window = Stage::show(stage.writeUI(QString(R"(<layerview data-source="layers" width="%1" height="%2"/>)")
                                                      .arg(Stage::kWidth)
                                                      .arg(Stage::kHeight)
                                                      .toStdString()));
    // Made once before the loop, so making the picture is not timed, only giving it to each layer.
    const Utility::ImageBuffer picture = thumbnail();
    for (auto _ : state) {
        tree.setBatchInProgress(true);
        for (int layer = 0; layer < state.range(); ++layer)
            tree.addLayer(L"Layer " + std::to_wstring(layer)).preview = picture;
        // The batch ends before the frame is drawn and inside the timed part, so whatever its end
        // sets off is counted.
        tree.setBatchInProgress(false);
        Stage::drawFrame();

        state.PauseTiming();
        // Every iteration must start from an empty list. The frame after the clearing is drawn
        // while the clock stands, so that its work does not fall into the next insertion.
        tree.clear();
        Stage::drawFrame();
        state.ResumeTiming();
    }
}

void insertPeer(benchmark::State& state)
{
    QPixmap pixmap(kThumbnailSide, kThumbnailSide);
    // The same colour digits as in thumbnail(), 40 80 C0.
    pixmap.fill(QColor(0x40, 0x80, 0xC0));
    const QIcon icon(pixmap);
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.setIconSize({kThumbnailSide, kThumbnailSide});
    tree.resize(Stage::kWidth, Stage::kHeight);
    // Shown and drawn while empty, so that the loop times the insertion and not the window's first
    // appearance.
    tree.show();
    Stage::drawFrame();
    for (auto _ : state) {
        QList<QTreeWidgetItem*> items;
        for (int layer = 0; layer < state.range(); ++layer) {
            // The item has no parent yet. The tree takes ownership in insertTopLevelItems, and
            // tree.clear() then deletes it, so nothing here may keep the pointer past that.
            auto* item = new QTreeWidgetItem({QString("Layer %1").arg(layer)});
            item->setIcon(0, icon);
            // An item shows a check box only once it has been given a check state.
            item->setCheckState(0, Qt::Checked);
            items.push_back(item);
        }
        // One call inserts the whole list, the peer's counterpart to our batch.
        tree.insertTopLevelItems(0, items);
        Stage::drawFrame();

        state.PauseTiming();
        tree.clear();
        Stage::drawFrame();
        state.ResumeTiming();
    }
}

BENCHMARK(insert)->Name("layers-1000")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(insertPeer)->Name("layers-1000/peer")->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Tavon::Ardenix::Benchmarks
