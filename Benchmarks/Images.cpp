// Image buttons and static images whose pictures come from a few files: each file is decoded once, and what the
// controls make of it, once, so a window of many costs about as much again as one of a few for building and drawing,
// not for decoding and tinting. Twelve static images of one large picture take one averaging a size, not one a view.

#include "Benchmarks/Stage.h"
#include "Platform/Graphics/Image.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <fstream>
#include <vector>

namespace Tavon::Ardenix::Benchmarks {

namespace {

constexpr int kFiles = 20;

/// A picture of `side` pixels whose every pixel differs, written beside the stage's UI file.
std::string writePicture(const Stage& stage, const std::string& name, int side, std::uint32_t seed)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
    for (std::size_t index = 0; index < pixels.size(); ++index)
        pixels[index] = 0xFF000000 | static_cast<std::uint32_t>(index * 2654435761u + seed) >> 8;
    const auto bytes =
        Platform::Image::fromPixels(pixels.data(), side, side, std::size_t{4} * side, Platform::PixelFormat::BGRA)
            .encode(Platform::ImageFileType::PNG);
    const QString folder = QFileInfo(QString::fromStdString(stage.writeUI({}))).path();
    const std::string path = QDir(folder).filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
}

void buttons(benchmark::State& state)
{
    Stage stage;
    std::vector<std::string> files;
    for (int index = 0; index < kFiles; ++index)
        files.push_back(writePicture(stage, "Icon" + std::to_string(index) + ".png", 24, index));
    std::string markup = R"(<container flow="left-to-right" width="500" height="900">)";
    for (int index = 0; index < state.range(); ++index)
        markup += "<image-button src=\"" + files[index % kFiles] + R"(" width="24" height="24"/>)";
    const std::string path = stage.writeUI(markup + "</container>");
    Stage::show(path);
    for (auto _ : state)
        Stage::show(path);
}

void largePicture(benchmark::State& state)
{
    Stage stage;
    const std::string file = writePicture(stage, "Large.png", 2048, 7);
    std::string markup = R"(<container flow="left-to-right" width="500" height="900">)";
    for (int index = 0; index < state.range(); ++index)
        markup += "<static-image src=\"" + file + R"(" width="40" height="40" scale="independently"/>)";
    const std::string path = stage.writeUI(markup + "</container>");
    Stage::show(path);
    for (auto _ : state)
        Stage::show(path);
}

} // namespace

BENCHMARK(buttons)->Name("image-buttons")->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(largePicture)->Name("large-picture")->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace Tavon::Ardenix::Benchmarks
