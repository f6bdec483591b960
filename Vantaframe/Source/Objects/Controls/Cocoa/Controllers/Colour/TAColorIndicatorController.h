// Turns the clicks on an indicator's swatches and switch button into calls on its model.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorIndicator.h"

namespace Tavon::Ardenix::Framework::Cocoa {
// The name is enough for the base class below. The source file includes the full type, which it
// needs to call the model.
class ColorIndicator;
}

namespace Tavon::Ardenix {

// Holds no state of its own, so the clicks may come in any order.
class TAColorIndicatorController : public ControllerOf<Framework::Cocoa::ColorIndicator>,
                                   public TAColorIndicatorDelegate {
public:
    explicit TAColorIndicatorController(Framework::Object* object);

    void colorIndicatorDidSwitch(TAColorIndicator& indicator) override;
    // The view's foreground is the model's primary colour, and its background the secondary one.
    void colorIndicatorDidSelectForegroundColor(TAColorIndicator& indicator) override;
    void colorIndicatorDidSelectBackgroundColor(TAColorIndicator& indicator) override;
    void colorIndicatorDidDoubleSelectForegroundColor(TAColorIndicator& indicator) override;
    void colorIndicatorDidDoubleSelectBackgroundColor(TAColorIndicator& indicator) override;
};

} // namespace Tavon::Ardenix
