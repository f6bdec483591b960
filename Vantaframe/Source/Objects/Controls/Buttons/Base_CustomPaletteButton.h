// A button of a custom palette. It stands for one of the host's items, shows its icon or, in text mode, its caption,
// and has a cell in the palette's grid. A click runs the item; right clicks and moves go to the host, which keeps the
// palettes' content and may delete the button in any of these calls.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Public/ICustomPaletteButton.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageControl.h"
#include "Vantaframe/Source/Objects/SupportsGridFlow.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <array>
#include <memory>

namespace Tavon::Ardenix::Framework {

class CustomPaletteButton : public ImageControl,
                            public IButton,
                            public DataBinding::IEventSender,
                            public SupportsGridFlow,
                            public ICustomPaletteButton {
public:
    /// The colours that the view draws with, in each of its three states.
    enum class ViewColor {
        ActiveBackgroundStart,
        ActiveBackgroundEnd,
        MouseOverBackgroundStart,
        MouseOverBackgroundEnd,
        SelectedBackgroundStart,
        SelectedBackgroundEnd,
        ActiveBorder,
        MouseOverBorder,
        SelectedBorder,
        ActiveText,
        MouseOverText,
        SelectedText,
    };
    static constexpr std::size_t kViewColorCount = 12;

    explicit CustomPaletteButton(IFrameworkObject* parent);
    ~CustomPaletteButton() override;

    void create() override;

    // What the view reports.

    virtual void mouseEntered() { setHovering(true); }
    virtual void mouseExited() { setHovering(false); }
    /// Whether the button takes the press. It changes nothing.
    virtual bool mouseDown() { return isEnabled(); }
    virtual void mouseUp();
    virtual void onClick();
    virtual void onRightClick();
    /// The user dropped the button at the point on the screen.
    virtual void moveCustomPaletteButton(double x, double y);

    // What the host drives.

    void setCustomPalCommand(ICustomPalCommand* command) override { mCustomPalCommand = command; }
    ICustomPalCommand* getCustomPalCommand() const override { return mCustomPalCommand; }
    void setTextMode() override;
    void setIconMode() override;
    void setWideIconMode() override;
    bool isTextMode() const override { return mCommandButton.getValue(); }
    bool isIconMode() const override { return !isTextMode() && getGridSpanCol() == 1; }
    bool isWideIconMode() const override { return !isTextMode() && getGridSpanCol() > 1; }
    void updateImage(Utility::ImageBuffer* image) override;
    bool hasIcon() const override { return mColorImage != nullptr; }
    std::string getItemID() const override { return mItemID.getValue(); }

    // The host's entry hears of these too.
    void setGridRow(int row) override;
    void setGridCol(int column) override;
    void setGridSpanCol(int columns) override;

    DataBinding::IEvent* clickEvent() override { return &mClickEvent; }

    /// The size of the custom palettes' icons, which the layout file keeps.
    int getSpanSize() const;
    bool isHovering() const { return mHovering; }
    void setHovering(bool hovering);
    /// Asked of the host each time.
    bool isMenuCommand() const;
    /// Shown in icon mode when above 0.
    int getBadgeNumber() const { return mBadgeNumber.getValue(); }
    /// In the direct form, 0xAARRGGBB.
    unsigned int viewColor(ViewColor color) const { return mViewColors[static_cast<std::size_t>(color)].getValue(); }

protected:
    /// The view must be styled again for the current mode.
    virtual void updateStyle() = 0;
    // The pictures of the normal and of the inactive state. Null changes nothing.
    virtual void setColorImage(Utility::ImageBuffer* image) = 0;
    virtual void setDesaturatedImage(Utility::ImageBuffer* image) = 0;

private:
    using Picture = std::unique_ptr<Utility::ImageBuffer>;

    /// Switches the mode, and lets the parent lay its buttons out again.
    void changeMode(bool textMode, int columns);

    DataBinding::Attribute<std::string> mItemID{"item-id", {}, this};
    DataBinding::Attribute<bool> mCommandButton{"command-button", false, this};
    DataBinding::Attribute<int> mBadgeNumber{"badge-number", 0, this};
    Picture mColorImage;
    Picture mDesaturatedImage;
    bool mHovering = false;
    DataBinding::EventClick mClickEvent;
    ICustomPalCommand* mCustomPalCommand = nullptr;
    DataBinding::Attribute<bool> mInvertCommandIconColor;
    ColorAttribute mActiveCommandIconColor;
    ColorAttribute mMouseOverCommandIconColor;
    std::array<ColorAttribute, kViewColorCount> mViewColors;
};

} // namespace Tavon::Ardenix::Framework
