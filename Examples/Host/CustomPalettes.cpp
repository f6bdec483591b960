/*
 * Passes what happens to custom palettes and their buttons on to the host: first as a notice, then
 * through the matching callback if one is set. Questions about an item are answered from the map
 * of items instead.
 */
#include "Examples/Host/CustomPalettes.h"

#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Example {

void CustomPalettes::customPalettesLoaded()
{
    notice("customPalettesLoaded");
    if (onLayoutLoaded)
        onLayoutLoaded();
}

void CustomPalettes::itemDroppedOutside(const std::wstring& itemId, int x, int y)
{
    noticeAt("itemDroppedOutside", w_to_utf8(itemId), x, y);
    // A copy, so that the handler may replace this callback while it runs.
    if (const auto handler = onItemDroppedOutside)
        handler(itemId, x, y);
}

Utility::ImageBuffer* CustomPalettes::customPaletteButtonCreated(const std::string& itemId)
{
    // The lookup makes an item for an unknown id, which then has no icon. The pointer given out
    // leads into the map, which keeps owning the image.
    Utility::ImageBuffer& icon = customPaletteItem(itemId).icon;
    return icon.getPixels() ? &icon : nullptr;
}

bool CustomPalettes::isCustomPaletteMenuCommand(const std::string& itemId)
{
    return customPaletteItem(itemId).isMenuCommand;
}

void CustomPalettes::customPaletteButtonClicked(const std::string& itemId)
{
    notice("customPaletteButtonClicked", {itemId});
    if (const auto handler = onButtonClicked)
        handler(itemId);
}

void CustomPalettes::customPaletteButtonRightClicked(const std::string& itemId, int x, int y)
{
    noticeAt("customPaletteButtonRightClicked", itemId, x, y);
    if (const auto handler = onButtonRightClicked)
        handler(itemId);
}

void CustomPalettes::moveCustomPaletteButton(
    Framework::IFrameworkObject* button, const std::string& itemId, int x, int y)
{
    noticeAt("moveCustomPaletteButton", itemId, x, y);
    // The notice is given even for a null button, but the handler takes a reference and so is
    // skipped.
    if (const auto handler = onButtonMoved; handler && button)
        handler(*button, x, y);
}

void CustomPalettes::noticeAt(std::string_view operation, const std::string& itemId, int x, int y) const
{
    notice(operation, {itemId, std::to_string(x), std::to_string(y)});
}

} // namespace Tavon::Ardenix::Example
