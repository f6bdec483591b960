#pragma once

#include "Examples/Host/Notices.h"
#include "Vantaframe/Public/Host/ICustomPaletteServices.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <map>

namespace Tavon::Ardenix::Example {

/// Knows the items that can be put on custom palettes, and reports what is done with their buttons as notices.
class CustomPalettes : public virtual ICustomPaletteServices, public virtual Notices {
public:
    struct PaletteItem {
        /// Without pixels for an item that has no icon.
        Utility::ImageBuffer icon;
        bool isMenuCommand = false;
    };

    /// The item of that id, made if need be.
    PaletteItem& customPaletteItem(const std::string& itemId) { return mItems[itemId]; }

    /// Runs when a layout has been loaded, which is the time to fill its custom palettes.
    std::function<void()> onLayoutLoaded;
    /// Runs after the notice of a right click on a button, which it may delete.
    std::function<void(const std::string& itemId)> onButtonRightClicked;
    /// Runs after the notice of an item dropped outside its palette, at a point of the screen.
    std::function<void(const std::wstring& itemId, int x, int y)> onItemDroppedOutside;
    /// Runs after the notice of a click on a button.
    std::function<void(const std::string& itemId)> onButtonClicked;
    /// Runs after the notice of a button dragged to a point of the screen, in the handling of that drag: it may delete
    /// the button once that has ended.
    std::function<void(Framework::IFrameworkObject& button, int x, int y)> onButtonMoved;

    void customPalettesLoaded() override;
    void itemDroppedOutside(const std::wstring& itemId, int x, int y) override;
    Utility::ImageBuffer* customPaletteButtonCreated(const std::string& itemId) override;
    bool isCustomPaletteMenuCommand(const std::string& itemId) override;
    void customPaletteButtonClicked(const std::string& itemId) override;
    void customPaletteButtonRightClicked(const std::string& itemId, int x, int y) override;
    void moveCustomPaletteButton(Framework::IFrameworkObject* button, const std::string& itemId, int x, int y) override;

private:
    void noticeAt(std::string_view operation, const std::string& itemId, int x, int y) const;

    std::map<std::string, PaletteItem> mItems;
};

} // namespace Tavon::Ardenix::Example
