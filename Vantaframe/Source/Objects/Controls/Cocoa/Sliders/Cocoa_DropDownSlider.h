// The "drop-down-slider" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Sliders/TADropDownSliderController.h"
#include "Vantaframe/Source/Objects/Controls/Sliders/Base_DropDownSlider.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class DropDownSlider final
    : public CallAdapter<Framework::DropDownSlider, TADropDownSlider, TADropDownSliderController> {
public:
    using CallAdapter::CallAdapter;

    /// Also closes the panel, as a disabled button would never hear of the release.
    void disable() override;
    void setPosition(double position) override;
    void setNewBackgroundColors() override;

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
