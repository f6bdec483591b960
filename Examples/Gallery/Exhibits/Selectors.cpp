#include "DataBinding/Client/ILibraryItem.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/Follower.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Example {

namespace {

using namespace DataBinding;

constexpr unsigned int kVermilion = 0xFFE34234;
constexpr unsigned int kUltramarine = 0xFF3F4FB8;
/// What a selector of colours takes for none.
constexpr unsigned int kNoColor = 0xFFFFFFFF;
const std::string kCustomPaletteId = "1";
constexpr std::uint32_t kLightIcon = 0xFFE6E8EB;

/// The host's own palette of tools and commands, which it fills whenever a layout has been loaded without it.
void fillCustomPalette(Gallery& gallery)
{
    Framework::ILayoutManager& layouts = *gallery.framework().LayoutManager();
    Framework::AttributeMap attributes{{"custom-palette-id", kCustomPaletteId},
        {"caption", w_to_utf8(gallery.host().stringTable()->getString(L"Selectors", L"MyPalette"))}};
    Framework::IFrameworkObject* palette = layouts.createNewCustomPalette({450, 150, 150, 84}, attributes);
    if (!palette || !palette->getChildren().empty())
        return;

    const struct {
        const char* item;
        const char* icon;
        const char* row;
        const char* column;
    } buttons[] = {{"Tools|Brush", "Tools/Brush.png", "0", "0"}, {"Tools|Eraser", "Tools/Eraser.png", "0", "1"},
        {"Tools|Fill", "Tools/Fill.png", "0", "2"}};
    for (const auto& button : buttons) {
        CustomPalettes::PaletteItem& item = gallery.host().customPaletteItem(button.item);
        // The icons are drawn in black; on these dark palettes the host shows them light.
        if (item.icon.fromFile(TVXStringUTF8(gallery.host().resolveImagePath(std::string(button.icon)))))
            item.icon.makeColorized(kLightIcon, false);
        Framework::AttributeMap place{
            {"item-id", button.item}, {"grid-row", button.row}, {"grid-col", button.column}, {"tool-tip", button.item}};
        layouts.createCustomPaletteObject("button", palette, &place);
    }
    // A command without an icon shows its caption, across the row.
    gallery.host().customPaletteItem("Workspace|Undo").isMenuCommand = true;
    Framework::AttributeMap undo{{"item-id", "Workspace|Undo"}, {"caption", "Undo"}, {"command-button", "true"},
        {"grid-row", "1"}, {"grid-col", "0"}, {"grid-span-col", "3"}};
    layouts.createCustomPaletteObject("button", palette, &undo);
    palette->flow();
}

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();

    // The brushes of a library. The selector shows the chosen one, and its window lists them all.
    Library& brushes = host.addLibrary(L"Brushes", L"brush", "selectors-brushes", 6);
    for (const auto& item : brushes.contents()) {
        host.setSelectorImage(item->uniqueId(), item->picture());
        host.setLibraryOfItem(item->uniqueId(), brushes.name());
    }
    auto& brush = host.addSource("selectors-brush", brushes.contents().front()->uniqueId());
    Library::List& list = *brushes.items();
    list.setSelectedIndex(0);
    gallery.keep<Follower>(list, [&list, &brush] {
        if (ILibraryItem* item = list.selectedItem())
            brush = item->uniqueId();
    });

    auto& color = host.addSource<unsigned int>("selectors-color", kVermilion);
    host.addCommand("selectors-vermilion", [&color] { color = kVermilion; });
    host.addCommand("selectors-ultramarine", [&color] { color = kUltramarine; });
    host.addCommand("selectors-no-color", [&color] { color = kNoColor; });
}

void start(Gallery& gallery)
{
    fillCustomPalette(gallery);
    gallery.host().onLayoutLoaded = [&gallery] { fillCustomPalette(gallery); };
}

const Exhibit sExhibit{"Selectors", prepare, start};

} // namespace

} // namespace Tavon::Ardenix::Example
