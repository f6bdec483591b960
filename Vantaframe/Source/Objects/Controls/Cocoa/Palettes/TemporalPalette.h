// A round palette that is called up for a moment, such as a colour wheel at the pointer. A bool source of the host can
// pin it; while that is false, the palette hides when it loses the keyboard.
#pragma once

#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"

namespace Tavon::Ardenix::Framework {

class TemporalPalette : public Cocoa::Palette {
public:
    /// The children keep this far from every side. The rim begins there and reaches outwards.
    static constexpr int kClientInset = 19;
    static constexpr int kRimWidth = 6;

    using Cocoa::Palette::Palette;

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    /// Centres the palette on the active screen.
    void postCreate() override;
    void show() override;

    Utility::Rect getClientRect() const override;
    /// Holds the size as it stands against the limits: nothing is rounded, and no frame is taken off.
    bool isValidSize(float width, float height) const override;
    /// The point counts from the top left corner. Only the width decides the ring's radii.
    virtual bool isCursorInResizeArea(int x, int y) const;

    /// Where the centre goes when the palette is shown. Unset to leave it where it is.
    virtual Utility::Point getDesiredWindowLocation() const = 0;

    void showMenu();
    std::wstring getMenuIconPath() const;

protected:
    /// Moves the palette to the desired location.
    virtual void moveAndSizeObject() = 0;
    virtual void onToggleAutoHideChanged(const DataBinding::IDataSource* source) { toggleAutoHide(source); }

    /// The opacity of the body.
    DataBinding::Attribute<float> mAlpha{"alpha", 1.0f, this};

private:
    DataBinding::Attribute<std::string> mAutoHideSourceName{"auto-hide-data-source", {}, this};
    DataBinding::ReflectBinding<TemporalPalette> mAutoHideBinding;
};

} // namespace Tavon::Ardenix::Framework
