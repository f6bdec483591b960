// The palettes whose contents the gallery keeps itself, each known by the id that it gives the layout: its palette of
// tools, and the one that takes whatever the painter drops out of a selector, a library or the shelf.
#pragma once

#include "Vantaframe/Public/ICustomPaletteButtonHost.h"
#include "Vantaframe/Public/ILayoutManager.h"

#include <string>

namespace Tavon::Ardenix::Example {

inline constexpr int kMyToolsId = 1;
inline constexpr int kDroppedPaletteId = 2;

/// The palette with the id, or null where the layout has none. Found by its id, since a layout lists the palettes in
/// any order.
inline Framework::IFrameworkObject* ownPalette(Framework::ILayoutManager& layouts, int id)
{
    for (Framework::IFrameworkObject* palette : layouts.getCustomPaletteAccess()->getCustomPalettes()) {
        const auto* host = dynamic_cast<const Framework::ICustomPaletteButtonHost*>(palette);
        if (host && host->getCustomPaletteID() == id)
            return palette;
    }
    return nullptr;
}

inline bool isOwnPaletteShown(Framework::ILayoutManager& layouts, int id)
{
    short index = 0;
    for (const Framework::IFrameworkObject* palette : layouts.getCustomPaletteAccess()->getCustomPalettes()) {
        const auto* host = dynamic_cast<const Framework::ICustomPaletteButtonHost*>(palette);
        if (host && host->getCustomPaletteID() == id)
            return layouts.isCustomPaletteVisible(index);
        ++index;
    }
    return false;
}

} // namespace Tavon::Ardenix::Example
