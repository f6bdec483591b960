// Tells a group box's view about its grip.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Containers/TAGroupBoxView.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_GroupBox.h"

namespace Tavon::Ardenix {

// Answers from the adapter on each call and stores nothing, so a changed grip is seen the next
// time the view asks. Without an adapter there is no grip, its thickness is 0 and the colours are
// default ones.
class TAGroupBoxController final : public ControllerOf<Framework::GroupBox>, public TAGroupBoxDelegate {
public:
    using ControllerOf::ControllerOf;

    bool hasLeftGrip() const override { return adapter() && adapter()->ShouldDisplayGripLeft(); }
    bool hasTopGrip() const override { return adapter() && adapter()->ShouldDisplayGripTop(); }
    // The Cocoa group box keeps this same width free in moveAndSize() and getClientRect(), so the
    // three have to agree.
    float gripThickness() const override { return adapter() ? adapter()->getGripWidth() : 0.0f; }

    Utility::Color getGrabbersInsideDockedGroupBoxStartColor() const override
    {
        return adapter() ? adapter()->getGrabbersInsideDockedGroupBoxStartColor() : Utility::Color();
    }

    Utility::Color getGrabbersInsideDockedGroupBoxEndColor() const override
    {
        return adapter() ? adapter()->getGrabbersInsideDockedGroupBoxEndColor() : Utility::Color();
    }
};

} // namespace Tavon::Ardenix
