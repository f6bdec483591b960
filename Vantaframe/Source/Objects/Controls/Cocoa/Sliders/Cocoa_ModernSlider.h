// The "modernslider" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Sliders/TAModernSliderViewController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Values travel both ways: setPosition() shows one in the view, and performAction() reads the
// view's value and hands it to updateValue().
class ModernSlider final
    : public CallAdapter<Framework::ModernSlider, TAModernSliderView, TAModernSliderViewController> {
public:
    using CallAdapter::CallAdapter;

    void setPosition(double position) override;
    void setNewBackgroundColors() override;
    void performAction() override;

private:
    // Unlike the three methods above, this one uses the controller without testing for it.
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
