#include "DataBinding/Client/ILibraryItem.h"
#include "DataBinding/Client/MemoryBuffer.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/Follower.h"
#include "Examples/Gallery/KeptButtons.h"
#include "Examples/Gallery/OwnPalettes.h"
#include "Examples/Host/LibraryContent.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Public/IPanel.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Example {

namespace {

using namespace DataBinding;

constexpr unsigned int kVermilion = 0xFFE34234;
constexpr unsigned int kUltramarine = 0xFF3F4FB8;
/// What a selector of colours takes for none.
constexpr unsigned int kNoColor = 0xFFFFFFFF;
constexpr int kDroppedColumns = 4;
constexpr std::uint32_t kLightIcon = 0xFFE6E8EB;

/// The tools of the host's own palette, with their icons.
constexpr struct {
    const char* item;
    const char* icon;
} kTools[] = {
    {"Tools|Brush", "Tools/Brush.png"}, {"Tools|Eraser", "Tools/Eraser.png"}, {"Tools|Fill", "Tools/Fill.png"}};

/// The persistent source that keeps the buttons of a palette of the gallery's own, which the layout brings back
/// without them.
DataSource<std::string>& keptButtons(Host& host, int id)
{
    const std::string name = id == kMyToolsId ? "my-tools-buttons" : "dropped-palette-buttons";
    auto* kept = dynamic_cast<DataSource<std::string>*>(host.getDataSource(name, false));
    return kept ? *kept : host.addSource(name, std::string(), true);
}

/// Called whenever the painter changes what is on the palette: the next start gives it back so.
void keepButtonsOf(Gallery& gallery, int id)
{
    Framework::IFrameworkObject* palette = ownPalette(*gallery.framework().LayoutManager(), id);
    keptButtons(gallery.host(), id) = palette ? writeButtons(*palette) : std::string();
}

/// The library item of that id, of whichever library holds it, or null.
const LibraryItem* libraryItem(const Host& host, const std::string& item)
{
    const Library* library = host.libraryOfItem(utf8_to_w(item));
    return library ? library->findItem(utf8_to_w(item)) : nullptr;
}

/// The icon of an item dropped out of a selector, a library or the shelf is its picture there.
void givePictureTo(Host& host, const std::string& item)
{
    CustomPalettes::PaletteItem& entry = host.customPaletteItem(item);
    if (entry.icon.getPixels())
        return;
    DataBinding::MemoryBuffer picture;
    if (!host.selectorItemImage(utf8_to_w(item), picture)) {
        const LibraryItem* inALibrary = libraryItem(host, item);
        if (!inALibrary || inALibrary->picture().empty())
            return;
        picture = {inALibrary->picture().data(), inALibrary->picture().size()};
    }
    entry.icon.fromCGImage(Platform::Image::decode(std::span<const std::uint8_t>(picture.data, picture.length),
        {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG}));
}

/// The margin on each side of the grid of the custom palettes' panel, as its file has it.
constexpr int kGridIndent = 6;

/// A palette that has gained a row or a column of buttons grows to show them whole, with the grid's margin after
/// them: otherwise the new ones would show only as far as the palette's old edge.
void growToShowEveryButton(Framework::IFrameworkObject& palette)
{
    auto* panel = dynamic_cast<Framework::IPanel*>(&palette);
    int right = 0;
    int bottom = 0;
    for (const auto* child : palette.getChildren()) {
        if (!dynamic_cast<const Framework::CustomPaletteButton*>(child))
            continue;
        const Utility::Rect rect = child->getObjectRect();
        right = std::max(right, rect.x + rect.width);
        bottom = std::max(bottom, rect.y + rect.height);
    }
    if (!panel || right == 0)
        return;
    const Utility::Rect room = palette.getObjectRect();
    if (const int wider = right + kGridIndent - room.width; wider > 0)
        panel->resizeWidth(wider);
    if (const int taller = bottom + kGridIndent - room.height; taller > 0)
        panel->resizeHeight(taller);
}

void addButtons(Gallery& gallery, Framework::IFrameworkObject& palette, std::vector<KeptButton> buttons)
{
    for (KeptButton& button : buttons) {
        givePictureTo(gallery.host(), button["item-id"]);
        gallery.framework().LayoutManager()->createCustomPaletteObject("button", &palette, &button);
    }
    palette.flow();
    growToShowEveryButton(palette);
}

/// The host's own palette of tools and commands, which it fills whenever a layout has been loaded without its
/// buttons: as the painter left them, or else with the tools and Undo.
void fillCustomPalette(Gallery& gallery)
{
    Framework::ILayoutManager& layouts = *gallery.framework().LayoutManager();
    Framework::AttributeMap attributes{{"custom-palette-id", std::to_string(kMyToolsId)},
        {"caption", w_to_utf8(gallery.host().stringTable()->getString(L"Selectors", L"MyPalette"))}};
    Framework::IFrameworkObject* palette = layouts.createNewCustomPalette({450, 150, 150, 84}, attributes);
    if (!palette || !palette->getChildren().empty())
        return;
    if (std::vector<KeptButton> kept =
            readButtons(keptButtons(gallery.host(), kMyToolsId), gallery.host().settingsPath());
        !kept.empty())
        return addButtons(gallery, *palette, std::move(kept));

    std::vector<KeptButton> buttons;
    for (const auto& tool : kTools) {
        buttons.push_back({{"item-id", tool.item}, {"grid-row", "0"},
            {"grid-col", std::to_string(&tool - std::begin(kTools))}, {"tool-tip", tool.item}});
    }
    // A command without an icon shows its caption, across the row.
    buttons.push_back({{"item-id", "Workspace|Undo"}, {"caption", "Undo"}, {"command-button", "true"},
        {"grid-row", "1"}, {"grid-col", "0"}, {"grid-span-col", "3"}, {"tool-tip", "Workspace|Undo"}});
    addButtons(gallery, *palette, std::move(buttons));
}

Framework::IFrameworkObject* makeTheDroppedPalette(Gallery& gallery, Utility::Rect place, bool visible)
{
    Framework::AttributeMap attributes{{"custom-palette-id", std::to_string(kDroppedPaletteId)},
        {"caption", w_to_utf8(gallery.host().stringTable()->getString(L"Selectors", L"DroppedPalette"))},
        {"visible", visible ? "true" : "false"}};
    Framework::IFrameworkObject* palette =
        gallery.framework().LayoutManager()->createNewCustomPalette(place, attributes);
    // Whether the layout brought it back or it is new, it holds what was dropped on it before.
    if (palette && palette->getChildren().empty())
        addButtons(gallery, *palette,
            readButtons(keptButtons(gallery.host(), kDroppedPaletteId), gallery.host().settingsPath()));
    return palette;
}

bool contains(const Utility::Rect& area, int x, int y)
{
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

/// The palette of the gallery's own that shows at the point of the screen, or null.
Framework::IFrameworkObject* ownPaletteAt(Framework::ILayoutManager& layouts, int x, int y)
{
    for (const int id : {kMyToolsId, kDroppedPaletteId}) {
        Framework::IFrameworkObject* palette = ownPalette(layouts, id);
        const auto* host = dynamic_cast<const Framework::ICustomPaletteButtonHost*>(palette);
        if (host && isOwnPaletteShown(layouts, id) && contains(host->getGlobalRect(), x, y))
            return palette;
    }
    return nullptr;
}

/// An item dragged out of the selector, a library or the shelf joins the palette of the gallery's own that it is let
/// go on; elsewhere it lands on a palette of its own, made where it was dropped. Each item goes after the last.
void putOnTheDroppedPalette(Gallery& gallery, const std::wstring& itemId, int x, int y)
{
    Framework::ILayoutManager& layouts = *gallery.framework().LayoutManager();
    Framework::IFrameworkObject* palette = ownPaletteAt(layouts, x, y);
    if (!palette) {
        // One that the painter closed, or that a layout brought back hidden, would take the item out of sight: it is
        // made anew where the item was let go, with what it held.
        if (Framework::IFrameworkObject* hidden = ownPalette(layouts, kDroppedPaletteId);
            hidden && !isOwnPaletteShown(layouts, kDroppedPaletteId))
            layouts.removeCustomPalette(hidden);
        palette = makeTheDroppedPalette(gallery, {x, y, 44, 44}, true);
    }
    const auto* host = dynamic_cast<const Framework::ICustomPaletteButtonHost*>(palette);
    if (!host)
        return;
    const int id = host->getCustomPaletteID();
    // My tools holds three across.
    const int columns = id == kMyToolsId ? 3 : kDroppedColumns;
    gallery.host().command("Selectors|DroppedPalette").enabled =
        id == kDroppedPaletteId || gallery.host().command("Selectors|DroppedPalette").enabled;
    const std::string item = w_to_utf8(itemId);
    int last = -1;
    for (auto* child : palette->getChildren()) {
        if (const auto* button = dynamic_cast<const Framework::CustomPaletteButton*>(child)) {
            // Once is enough, though a palette made anew for it shows whole.
            if (button->getItemID() == item)
                return;
            last = std::max(last, button->getGridRow() * columns + button->getGridCol() + button->getGridSpanCol() - 1);
        }
    }
    const int cell = last + 1;
    // The tip names the item as its library does.
    const LibraryItem* inALibrary = libraryItem(gallery.host(), item);
    addButtons(gallery, *palette,
        {{{"item-id", item}, {"grid-row", std::to_string(cell / columns)}, {"grid-col", std::to_string(cell % columns)},
            {"tool-tip", inALibrary ? w_to_utf8(inALibrary->name()) : item}}});
    keepButtonsOf(gallery, id);
}

/// Where a button of a palette of the gallery's own is Shift-dragged to. Let go over its palette, it goes to the cell
/// there, and the button that held that cell takes the one it left; let go over the other palette of the gallery's
/// own, it moves there, after its last button; let go elsewhere, it leaves its palette, and a palette left without
/// buttons goes. Either way the next start gives back the palettes as they were left.
class ButtonMover {
public:
    explicit ButtonMover(Gallery& gallery)
        : mGallery(gallery)
    {
    }

    void move(Framework::IFrameworkObject& object, int x, int y)
    {
        auto* button = dynamic_cast<Framework::CustomPaletteButton*>(&object);
        Framework::IFrameworkObject* palette = button ? button->getParentPtr() : nullptr;
        const auto* host = dynamic_cast<const Framework::ICustomPaletteButtonHost*>(palette);
        if (!host || ownPalette(*mGallery.framework().LayoutManager(), host->getCustomPaletteID()) != palette)
            return;
        const int id = host->getCustomPaletteID();
        const Utility::Rect area = host->getGlobalRect();
        if (!contains(area, x, y)) {
            // Not now: the button is still in the handling of its drag.
            mLeave = Platform::callAfter(0, [this, id, x, y, item = button->getItemID()] {
                joinAnotherAt(id, item, x, y);
                leave(id, item);
            });
            return;
        }
        // The point is the middle of what was dragged, whose first cell is as wide as the button is high.
        const Utility::Rect now = button->getGlobalRect();
        const auto cellsAway = [](int from, int to) {
            return static_cast<int>(std::floor(static_cast<double>(to - from) / kCellPitch + 0.5));
        };
        const auto within = [](int cell, int cells) { return std::clamp(cell, 0, std::max(cells - 1, 0)); };
        const int row = within(button->getGridRow() + cellsAway(now.y + now.height / 2, y), cellsIn(area.height));
        const int column = within(button->getGridCol() + cellsAway(now.x + now.height / 2, x),
            cellsIn(area.width) - button->getGridSpanCol() + 1);
        for (auto* child : palette->getChildren()) {
            auto* other = dynamic_cast<Framework::CustomPaletteButton*>(child);
            if (other && other != button && other->getGridRow() == row && other->getGridCol() == column) {
                other->setGridRow(button->getGridRow());
                other->setGridCol(button->getGridCol());
            }
        }
        button->setGridRow(row);
        button->setGridCol(column);
        palette->flow();
        growToShowEveryButton(*palette);
        keepButtonsOf(mGallery, id);
    }

private:
    /// The pitch of the grid of the custom palettes' panel: a cell and the space after it.
    static constexpr int kCellPitch = 36;

    /// How many cells the panel's width or height holds.
    static int cellsIn(int length) { return (length - 2 * kGridIndent + kCellPitch - 32) / kCellPitch; }

    void joinAnotherAt(int id, const std::string& item, int x, int y)
    {
        const auto* other = dynamic_cast<const Framework::ICustomPaletteButtonHost*>(
            ownPaletteAt(*mGallery.framework().LayoutManager(), x, y));
        if (other && other->getCustomPaletteID() != id)
            putOnTheDroppedPalette(mGallery, utf8_to_w(item), x, y);
    }

    void leave(int id, const std::string& item)
    {
        Framework::ILayoutManager& layouts = *mGallery.framework().LayoutManager();
        Framework::IFrameworkObject* palette = ownPalette(layouts, id);
        if (!palette)
            return;
        for (auto* child : palette->getChildren()) {
            if (const auto* button = dynamic_cast<const Framework::CustomPaletteButton*>(child);
                button && button->getItemID() == item) {
                layouts.removeCustomPaletteObject(child);
                break;
            }
        }
        keepButtonsOf(mGallery, id);
        mGallery.host().command("Selectors|DroppedPalette").enabled = ownPalette(layouts, kDroppedPaletteId) != nullptr;
    }

    Gallery& mGallery;
    Platform::Handle mLeave;
};

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();

    // The brushes of a library. The selector shows the chosen one, and its window lists them all.
    Library& brushes = host.addLibrary(L"Brushes", L"brush", "selectors-brushes", 6);
    for (const auto& item : brushes.contents()) {
        host.setSelectorImage(item->uniqueId(), item->picture());
        host.setLibraryOfItem(item->uniqueId(), brushes.name());
    }
    // The brush and the colour chosen are kept.
    std::vector<std::wstring> brushIds;
    for (const auto& item : brushes.contents())
        brushIds.push_back(item->uniqueId());
    auto& brush = host.addCheckedSource(
        "selectors-brush", brushIds.front(), oneOf(brushIds, "is not one of the brushes of the selector"));
    Library::List& list = *brushes.items();
    list.setSelectedIndex(static_cast<std::size_t>(std::ranges::find(brushIds, brush.getValue()) - brushIds.begin()));
    gallery.keep<Follower>(list, [&list, &brush] {
        if (ILibraryItem* item = list.selectedItem())
            brush = item->uniqueId();
    });

    // The icons are drawn in black; on these dark palettes the host shows them light.
    for (const auto& tool : kTools) {
        CustomPalettes::PaletteItem& item = host.customPaletteItem(tool.item);
        if (item.icon.fromFile(TVXStringUTF8(host.resolveImagePath(std::string(tool.icon)))))
            item.icon.makeColorized(kLightIcon, false);
    }
    host.customPaletteItem("Workspace|Undo").isMenuCommand = true;
    for (const int id : {kMyToolsId, kDroppedPaletteId})
        keptButtons(host, id);
    auto& mover = gallery.keep<ButtonMover>(gallery);
    host.onButtonMoved = [&mover](Framework::IFrameworkObject& button, int x, int y) { mover.move(button, x, y); };

    host.onItemDroppedOutside = [&gallery](const std::wstring& itemId, int x, int y) {
        putOnTheDroppedPalette(gallery, itemId, x, y);
    };
    // A button of a tool picks the tool, and one of a brush the brush, and the brush as the tool.
    host.onButtonClicked = [&host, &brush, library = brushes.name()](const std::string& itemId) {
        const std::string tools[] = {"Tools|Brush", "Tools|Eraser", "Tools|Fill"};
        auto* tool = typedSource<short>(host.getDataSource("workspace-tool", true));
        std::wstring libraryOfItem;
        host.selectionOverride(utf8_to_w(itemId), libraryOfItem);
        if (const auto* at = std::ranges::find(tools, itemId); tool && at != std::end(tools)) {
            tool->setValue(static_cast<short>(at - std::begin(tools)), nullptr);
        } else if (libraryOfItem == library) {
            // A brush is painted with: the brush is the tool again, as where it is picked from the brushes' window.
            brush = utf8_to_w(itemId);
            if (tool)
                tool->setValue(0, nullptr);
        }
    };

    auto& color = host.addCheckedSource<unsigned int>("selectors-color", kVermilion,
        oneOf<unsigned int>({kVermilion, kUltramarine, kNoColor}, "is not one of the colours of the selector"));
    host.addCommand("selectors-vermilion", [&color] { color = kVermilion; });
    host.addCommand("selectors-ultramarine", [&color] { color = kUltramarine; });
    host.addCommand("selectors-no-color", [&color] { color = kNoColor; });
}

/// The palette of dropped items that a layout brings back is given its buttons; one that has none left, because
/// nothing was dropped on it since the painter's files were made, is let go unless it shows, so that a quit and a
/// start give back the workspace as it was. The Window menu offers it again once something is dropped.
void bringBackTheDroppedPalette(Gallery& gallery)
{
    Framework::ILayoutManager& layouts = *gallery.framework().LayoutManager();
    if (Framework::IFrameworkObject* palette = makeTheDroppedPalette(gallery, {450, 300, 44, 44}, false);
        palette && palette->getChildren().empty() && !isOwnPaletteShown(layouts, kDroppedPaletteId))
        layouts.removeCustomPalette(palette);
    gallery.host().command("Selectors|DroppedPalette").enabled = ownPalette(layouts, kDroppedPaletteId) != nullptr;
}

void start(Gallery& gallery)
{
    fillCustomPalette(gallery);
    bringBackTheDroppedPalette(gallery);
    // After what others do once a layout is loaded.
    gallery.host().onLayoutLoaded = [&gallery, others = std::move(gallery.host().onLayoutLoaded)] {
        if (others)
            others();
        fillCustomPalette(gallery);
        bringBackTheDroppedPalette(gallery);
    };
}

const Exhibit sExhibit{"Selectors", prepare, start};

} // namespace

} // namespace Tavon::Ardenix::Example
