// A button of a custom palette, as the host sees it. The host decides what the palette holds; the button stands for one
// of its items, and keeps the host's entry object told of its cell.
#pragma once

#include <cstdint>
#include <string>

namespace Tavon::Ardenix::Utility {
class ImageBuffer;
}

namespace Tavon::Ardenix::Framework {

/// The host's entry for one button. The button only borrows it.
class ICustomPalCommand {
public:
    virtual ~ICustomPalCommand() = default;

    virtual void setGridRow(std::int16_t row) = 0;
    virtual void setGridCol(std::int16_t column) = 0;
    virtual void setGridSpanCol(std::int16_t columns) = 0;
};

class ICustomPaletteButton {
public:
    virtual ~ICustomPaletteButton() = default;

    /// Null forgets the entry.
    virtual void setCustomPalCommand(ICustomPalCommand* command) = 0;
    virtual ICustomPalCommand* getCustomPalCommand() const = 0;

    /// The caption across three columns.
    virtual void setTextMode() = 0;
    /// The icon in one column, or across three. Without an icon they change nothing.
    virtual void setIconMode() = 0;
    virtual void setWideIconMode() = 0;
    virtual bool isTextMode() const = 0;
    virtual bool isIconMode() const = 0;
    virtual bool isWideIconMode() const = 0;

    /// Shows a copy of the picture, which stays the caller's.
    virtual void updateImage(Utility::ImageBuffer* image) = 0;
    virtual bool hasIcon() const = 0;
    virtual std::string getItemID() const = 0;
};

} // namespace Tavon::Ardenix::Framework
