// Hands what a label's view hears of the mouse to its model.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TALabel.h"
#include "Vantaframe/Source/Objects/Controls/Text/Base_Label.h"

namespace Tavon::Ardenix {

// Each report looks the model up again through forward(), so those that come without a model are
// dropped.
class TALabelController : public ControllerOf<Framework::Label>, public TALabelDelegate {
public:
    using ControllerOf::ControllerOf;

    void labelDidReceiveMouseDown(TALabel&) override
    {
        // The click is sent with the press and does not wait for the release. If the first call
        // leaves the controller without a model, the second does nothing.
        forward(&Framework::Label::onButtonDown);
        forward(&Framework::Label::onClick);
    }

    void labelDidReceiveMouseUp(TALabel&) override { forward(&Framework::Label::onButtonUp); }
    void labelDidReceiveMouseEntered(TALabel&) override { forward(&Framework::Label::onMouseOver); }
    void labelDidReceiveMouseExited(TALabel&) override { forward(&Framework::Label::onMouseLeave); }
    // Without a model the answer is false.
    bool labelIsInSynchronousUpdateMode() override { return adapter() && adapter()->isSynchronousUpdateMode(); }

private:
    // Takes the model's method as a pointer to member, so the test for a missing model stands in
    // one place.
    void forward(void (Framework::Label::*operation)()) const
    {
        if (auto* label = adapter())
            (label->*operation)();
    }
};

} // namespace Tavon::Ardenix
