#pragma once

#include "Vantaframe/Public/Host/Forward.h"

#include <string>

namespace Tavon::Ardenix {

/// The palettes that users fill with their own choice of items and commands. Points are on the screen, from its top
/// left corner.
class ICustomPaletteServices {
public:
    virtual ~ICustomPaletteServices() = default;

    /// A layout has been loaded, with its custom palettes.
    virtual void customPalettesLoaded() = 0;
    /// An item was dragged out of a library, a list of recent items or a selector, and dropped at the point.
    virtual void itemDroppedOutside(const std::wstring& itemId, int x, int y) = 0;

    /// Returns the icon for the item's new button, which stays the host's, or null.
    virtual Utility::ImageBuffer* customPaletteButtonCreated(const std::string& itemId) = 0;
    /// Whether the item is a menu command rather than an item of a library.
    virtual bool isCustomPaletteMenuCommand(const std::string& itemId) = 0;
    virtual void customPaletteButtonClicked(const std::string& itemId) = 0;
    /// The point is the button's centre.
    virtual void customPaletteButtonRightClicked(const std::string& itemId, int x, int y) = 0;
    /// The button was dragged to the point. The host may delete it.
    virtual void moveCustomPaletteButton(
        Framework::IFrameworkObject* button, const std::string& itemId, int x, int y) = 0;
};

} // namespace Tavon::Ardenix
