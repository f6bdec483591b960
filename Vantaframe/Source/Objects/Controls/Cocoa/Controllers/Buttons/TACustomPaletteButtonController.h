// Hands what the view of a custom palette button reports to the model, and gives the view the picture of its state.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACustomPaletteButton.h"

namespace Tavon::Ardenix {

namespace Framework::Cocoa {
class CustomPaletteButton;
}

class TACustomPaletteButtonController final : public ControllerOf<Framework::Cocoa::CustomPaletteButton>,
                                              public TACustomPaletteButtonDelegate {
public:
    using ControllerOf::ControllerOf;

    void didReceiveMouseDown(TACustomPaletteButton& button) override;
    void didReceiveMouseUp(TACustomPaletteButton& button) override;
    void didReceiveRightMouseDown(TACustomPaletteButton& button) override;
    void didReceiveMouseEntered(TACustomPaletteButton& button) override;
    void didReceiveMouseExited(TACustomPaletteButton& button) override;
    /// The coloured picture while the mouse is over the button, else the grey one.
    Platform::Image currentImageForCustomPaletteButton(TACustomPaletteButton& button) override;
    void didDropCustomPaletteButton(TACustomPaletteButton& button, Platform::Point location) override;
};

} // namespace Tavon::Ardenix
