// The "checkbox" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CheckBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACheckBox.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class CheckBox final : public CallAdapter<Framework::CheckBox, TACheckBox, TAObjectController> {
public:
    using CallAdapter::CallAdapter;

    Utility::Size measureCaption() override;
    void performAction() override;
    void setCheck(bool checked) override;

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
