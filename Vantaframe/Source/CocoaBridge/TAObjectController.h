// The controller of the simplest controls, whose views have one thing to say: that the user has acted on them.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"

namespace Tavon::Ardenix {

class TAObjectController : public ControllerOf<Framework::Object> {
public:
    using ControllerOf::ControllerOf;

    void performAction() const
    {
        if (auto* object = frameworkObject())
            object->performAction();
    }
};

} // namespace Tavon::Ardenix
