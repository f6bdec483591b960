// The frame of a palette that the user may enhance from the gear button in its title bar. Enhanced, it has a taller
// header with a title that can be edited, and a double click there collapses it. All these states are the model's.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAEnhanceablePaletteTitleViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"

namespace Tavon::Ardenix {

class TAEnhanceablePaletteView final : public TAPaletteView, public TAEnhanceablePaletteTitleViewControllerDelegate {
public:
    explicit TAEnhanceablePaletteView(const Platform::Rect& frame);

    bool isEnhanced() const;
    bool isCollapsed() const;
    double enhancedHeaderHeight() const;
    /// Puts the title into the header or takes it out.
    void setEnhanced(bool enhanced);

    Platform::View* contextMenuButtonView() const { return mContextMenuButtonView.get(); }
    /// Puts the gear button at the right end of the header, in place of the one before.
    void setContextMenuButtonView(std::shared_ptr<Platform::View> button, Platform::Size size);

    const TAEnhanceablePaletteTitleViewController& titleViewController() const { return *mTitleViewController; }
    void startRename() { mTitleViewController->startRename(); }
    void paletteTitleDidChanged(const Platform::String& title) override;

    double titleBarHeight() const override;
    Platform::Point paletteViewOrigin() const override;
    Platform::Size paletteViewPadding() const override;
    void mouseUp(const Platform::Event& event) override;

private:
    void frameDidChange() override;
    void adjustHeaderControlsPosition();
    void mouseDoubleClick(const Platform::Event& event);
    Platform::Rect headerRect() const { return {0, 0, bounds().width(), enhancedHeaderHeight()}; }

    std::shared_ptr<TAEnhanceablePaletteTitleViewController> mTitleViewController;
    std::shared_ptr<Platform::View> mContextMenuButtonView;
};

} // namespace Tavon::Ardenix
