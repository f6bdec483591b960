// Hands what the view of an image button reports, and what it asks, to the model.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Images/TAImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"

namespace Tavon::Ardenix {

// Events go to the model through tell(), and questions are answered from it at each call, so
// neither leaves any state here.
class TAImageButtonController final : public ControllerOf<Framework::ImageButton>, public TAImageButtonDelegate {
    using Model = Framework::ImageButton;

public:
    using ControllerOf::ControllerOf;

    void imageButtonDidReceiveMouseDown(TAImageButton&) override { tell(&Model::mouseDown); }
    void imageButtonDidReceiveMouseUp(TAImageButton&) override { tell(&Model::mouseUp); }
    void imageButtonDidReceiveMouseDoubleClick(TAImageButton&) override { tell(&Model::mouseDoubleClicked); }
    void imageButtonDidReceiveRightMouseDown(TAImageButton&) override { tell(&Model::rightMouseDown); }
    void imageButtonDidReceiveRightMouseUp(TAImageButton&) override { tell(&Model::rightMouseUp); }
    void imageButtonDidReceiveMouseEntered(TAImageButton&) override { tell(&Model::mouseEntered); }
    void imageButtonDidReceiveMouseExited(TAImageButton&) override { tell(&Model::mouseExited); }
    // A held button reaches the model as timerDidFire(), the one event here whose two names differ
    // in sense.
    void imageButtonDidReceiveMouseHeld(TAImageButton&) override { tell(&Model::timerDidFire); }

    // The adapter is tested first, so with none the answer is false and the model is not touched.
    // The questions below follow the same rule.
    bool isLeftButtonDownHandled() const override { return adapter() && adapter()->isLeftButtonDownHandled(); }
    bool isLeftButtonHoldHandled() const override { return adapter() && adapter()->isLeftButtonHoldHandled(); }
    bool isRightButtonDownHandled() const override { return adapter() && adapter()->isRightButtonDownHandled(); }
    bool isClickHandled() const override { return adapter() && adapter()->isClickHandled(); }
    bool isFlyout() const override { return adapter() && adapter()->isFlyoutButton(); }

private:
    // Keeps the adapter check in one place for all the events, which are dropped when there is no
    // model. The operation must take no arguments and return nothing; if it is virtual, the call
    // through the pointer still reaches the override.
    void tell(void (Model::*operation)()) const
    {
        if (Model* model = adapter())
            (model->*operation)();
    }
};

} // namespace Tavon::Ardenix
