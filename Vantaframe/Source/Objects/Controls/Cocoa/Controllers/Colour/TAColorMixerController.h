// Gives the mixer pad its picture, and passes the mouse on to the adapter; a drag counts only after a press in the
// pad.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorMixerView.h"

namespace Tavon::Ardenix::Framework::Cocoa {
class ColorMixerControl;
}

namespace Tavon::Ardenix {

class TAColorMixerController : public ControllerOf<Framework::Cocoa::ColorMixerControl>,
                               public TAColorMixerDelegate,
                               public TAColorMixerDataSource {
public:
    explicit TAColorMixerController(Framework::Object* object);

    void colorMixerMouseDownAtPoint(TAColorMixerView& view, Platform::Point point) override;
    void colorMixerMouseUpAtPoint(TAColorMixerView& view, Platform::Point point) override;
    void colorMixerMouseDraggedAtPoint(TAColorMixerView& view, Platform::Point point) override;
    void colorMixerMouseMoveAtPoint(TAColorMixerView& view, Platform::Point point) override;
    void colorMixerMouseEntered(TAColorMixerView& view, Platform::Point point) override;
    Platform::Image mixerForColorMixer(TAColorMixerView& view) override;

private:
    bool mTracking = false;
};

} // namespace Tavon::Ardenix
