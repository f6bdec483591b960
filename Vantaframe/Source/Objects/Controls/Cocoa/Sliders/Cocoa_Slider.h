// The "slider" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TASlider.h"
#include "Vantaframe/Source/Objects/Controls/Sliders/Base_Slider.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Uses the plain TAObjectController, as the calls here go straight to the view.
class Slider final : public CallAdapter<Framework::Slider, TASlider, TAObjectController> {
public:
    using CallAdapter::CallAdapter;

    void setPosition(double position) override;
    void performAction() override;
    // Empty, because the fill colour is read only when the filled cell is made.
    void setNewBackgroundColors() override {}

private:
    void initializeControl() override;
    // Called from initializeControl() for a filled slider only, before the range is set.
    void installFilledCell();
};

} // namespace Tavon::Ardenix::Framework::Cocoa
