#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/Follower.h"

#include <functional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Example {

namespace {

/// A square of one colour with a darker stroke across it, as a sketch's thumbnail might look.
void paint(Utility::ImageBuffer& image, std::uint32_t color, std::uint32_t stroke)
{
    constexpr std::size_t kSide = 32;
    std::vector<std::uint32_t> pixels(kSide * kSide, color);
    for (std::size_t along = 4; along + 4 < kSide; ++along) {
        for (std::size_t width = 0; width < 3; ++width)
            pixels[(kSide - 1 - along) * kSide + along - 1 + width] = stroke;
    }
    image.fromRawPixels(kSide, kSide, pixels.data(), 0);
}

void forEachLayer(const std::vector<LayerNode*>& nodes, const std::function<void(LayerNode&)>& visit)
{
    for (LayerNode* node : nodes) {
        visit(*node);
        if (const auto* group = dynamic_cast<const LayerGroup*>(node))
            forEachLayer(group->children(), visit);
    }
}

/// The names of the layers whose eyes are shut, each followed by a semicolon, and the name of the chosen one.
std::pair<std::wstring, std::wstring> eyesAndChoiceOf(const LayerTree& tree)
{
    std::wstring shut;
    std::wstring chosen;
    forEachLayer(tree.topLevel(), [&](LayerNode& node) {
        if (!node.visible)
            shut += node.text + L";";
        if (node.selected && chosen.empty())
            chosen = node.text;
    });
    return {shut, chosen};
}

/// The eyes and the choice that the painter left are given back to the layers of those names, and each later change is
/// kept. A layer that the painter renamed is made anew under its first name by the next start, and keeps nothing.
void keepTheEyesAndTheChoice(Gallery& gallery, LayerTree& tree)
{
    const auto [shutFirst, chosenFirst] = eyesAndChoiceOf(tree);
    auto& shut = gallery.host().addSource("layers-eyes-shut", shutFirst.c_str(), true);
    auto& chosen = gallery.host().addSource("layers-chosen", chosenFirst.c_str(), true);
    const std::wstring kept = L";" + shut.getValue();
    LayerNode* choice = nullptr;
    forEachLayer(tree.topLevel(), [&](LayerNode& node) {
        if (node.visible == (kept.find(L";" + node.text + L";") != std::wstring::npos))
            tree.show(node, !node.visible);
        if (node.text == chosen.getValue() && !choice)
            choice = &node;
    });
    if (choice)
        tree.selectOnly(*choice);
    gallery.keep<Follower>(tree, [&tree, &shut, &chosen] {
        const auto [nowShut, nowChosen] = eyesAndChoiceOf(tree);
        shut = nowShut;
        chosen = nowChosen;
    });
}

void prepare(Gallery& gallery)
{
    gallery.host().addLayerTree("layers-document");
}

/// The list shows the layers that the document reports once it is there, as a document being opened would.
void start(Gallery& gallery)
{
    auto* tree = dynamic_cast<LayerTree*>(gallery.host().getDataSource("layers-document", true));
    if (!tree)
        return;
    tree->setBatchInProgress(true);
    Layer& paper = tree->addLayer(L"Paper");
    paint(paper.preview, 0xFFF4EEDC, 0xFFF4EEDC);
    LayerGroup& sketch = tree->addGroup(L"Sketch");
    Layer& lines = tree->addLayer(L"Lines", &sketch);
    paint(lines.preview, 0xFFFFFFFF, 0xFF303030);
    Layer& shading = tree->addLayer(L"Shading", &sketch, 1);
    paint(shading.preview, 0xFFD8D8D8, 0xFF707070);
    shading.maskApplied = true;
    paint(shading.maskPreview, 0xFF000000, 0xFFFFFFFF);
    Layer& glaze = tree->addLayer(L"Glaze");
    paint(glaze.preview, 0xFF4890C8, 0xFF285070);
    glaze.visible = false;
    Layer& notes = tree->addLayer(L"Notes");
    paint(notes.preview, 0xFFFCF8A0, 0xFFC0A040);
    notes.locked = true;
    tree->setBatchInProgress(false);
    tree->selectOnly(lines);
    keepTheEyesAndTheChoice(gallery, *tree);
}

const Exhibit sExhibit{"Layers", prepare, start};

} // namespace

} // namespace Tavon::Ardenix::Example
