#include "DataBinding/Client/ILibraryItem.h"
#include "DataBinding/Client/MemoryBuffer.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/Follower.h"
#include "Examples/Gallery/OwnPalettes.h"
#include "Platform/Graphics/Image.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Tavon::Ardenix::Example {

namespace {

using namespace DataBinding;

constexpr unsigned int kVermilion = 0xFFE34234;
constexpr unsigned int kUltramarine = 0xFF3F4FB8;
/// What a selector of colours takes for none.
constexpr unsigned int kNoColor = 0xFFFFFFFF;
constexpr int kDroppedColumns = 4;
constexpr std::uint32_t kLightIcon = 0xFFE6E8EB;

/// The host's own palette of tools and commands, which it fills whenever a layout has been loaded without it.
void fillCustomPalette(Gallery& gallery)
{
    Framework::ILayoutManager& layouts = *gallery.framework().LayoutManager();
    Framework::AttributeMap attributes{{"custom-palette-id", std::to_string(kMyToolsId)},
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

/// An item dragged out of the selector, a library or the shelf lands on a palette of its own, made where it was
/// dropped, and each item that follows goes beside the last.
void putOnTheDroppedPalette(Gallery& gallery, const std::wstring& itemId, int x, int y)
{
    Host& host = gallery.host();
    Framework::ILayoutManager& layouts = *gallery.framework().LayoutManager();
    Framework::AttributeMap attributes{{"custom-palette-id", std::to_string(kDroppedPaletteId)},
        {"caption", w_to_utf8(host.stringTable()->getString(L"Selectors", L"DroppedPalette"))}, {"visible", "true"}};
    Framework::IFrameworkObject* palette = layouts.createNewCustomPalette({x, y, 44, 44}, attributes);
    if (!palette)
        return;
    host.command("Selectors|DroppedPalette").enabled = true;
    const std::string item = w_to_utf8(itemId);
    int buttons = 0;
    for (auto* child : palette->getChildren()) {
        if (const auto* button = dynamic_cast<const Framework::CustomPaletteButton*>(child)) {
            if (button->getItemID() == item)
                return;
            ++buttons;
        }
    }
    CustomPalettes::PaletteItem& entry = host.customPaletteItem(item);
    if (DataBinding::MemoryBuffer picture; !entry.icon.getPixels() && host.selectorItemImage(itemId, picture))
        entry.icon.fromCGImage(Platform::Image::decode(std::span<const std::uint8_t>(picture.data, picture.length),
            {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG}));
    Framework::AttributeMap place{{"item-id", item}, {"grid-row", std::to_string(buttons / kDroppedColumns)},
        {"grid-col", std::to_string(buttons % kDroppedColumns)}, {"tool-tip", item}};
    layouts.createCustomPaletteObject("button", palette, &place);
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

    host.onItemDroppedOutside = [&gallery](const std::wstring& itemId, int x, int y) {
        putOnTheDroppedPalette(gallery, itemId, x, y);
    };
    // A button of a tool picks the tool, and one of a brush the brush.
    host.onButtonClicked = [&host, &brush, library = brushes.name()](const std::string& itemId) {
        const std::string tools[] = {"Tools|Brush", "Tools|Eraser", "Tools|Fill"};
        auto* tool = typedSource<short>(host.getDataSource("workspace-tool", true));
        std::wstring libraryOfItem;
        host.selectionOverride(utf8_to_w(itemId), libraryOfItem);
        if (const auto* at = std::ranges::find(tools, itemId); tool && at != std::end(tools))
            tool->setValue(static_cast<short>(at - std::begin(tools)), nullptr);
        else if (libraryOfItem == library)
            brush = utf8_to_w(itemId);
    };

    auto& color = host.addSource<unsigned int>("selectors-color", kVermilion);
    host.addCommand("selectors-vermilion", [&color] { color = kVermilion; });
    host.addCommand("selectors-ultramarine", [&color] { color = kUltramarine; });
    host.addCommand("selectors-no-color", [&color] { color = kNoColor; });
}

/// The palette of dropped items that a layout brings back comes without them, which the gallery keeps for one run
/// only. One that shows is kept where it lies, so that a quit and a start give back the workspace as it was; a hidden
/// one is let go, and the Window menu offers it again once something is dropped.
void letGoOfTheDroppedPalette(Gallery& gallery)
{
    Framework::ILayoutManager& layouts = *gallery.framework().LayoutManager();
    Framework::AttributeMap attributes{{"custom-palette-id", std::to_string(kDroppedPaletteId)},
        {"caption", w_to_utf8(gallery.host().stringTable()->getString(L"Selectors", L"DroppedPalette"))},
        {"visible", "false"}};
    if (Framework::IFrameworkObject* palette = layouts.createNewCustomPalette({450, 300, 44, 44}, attributes);
        palette && palette->getChildren().empty() && !isOwnPaletteShown(layouts, kDroppedPaletteId))
        layouts.removeCustomPalette(palette);
    gallery.host().command("Selectors|DroppedPalette").enabled = ownPalette(layouts, kDroppedPaletteId) != nullptr;
}

void start(Gallery& gallery)
{
    fillCustomPalette(gallery);
    letGoOfTheDroppedPalette(gallery);
    // After what others do once a layout is loaded.
    gallery.host().onLayoutLoaded = [&gallery, others = std::move(gallery.host().onLayoutLoaded)] {
        if (others)
            others();
        fillCustomPalette(gallery);
        letGoOfTheDroppedPalette(gallery);
    };
}

const Exhibit sExhibit{"Selectors", prepare, start};

} // namespace

} // namespace Tavon::Ardenix::Example
