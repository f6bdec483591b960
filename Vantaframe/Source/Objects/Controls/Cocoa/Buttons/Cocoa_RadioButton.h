// The "radio" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_RadioButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TARadioButton.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// The view is the single record of the checked state; no flag is kept in this class.
class RadioButton final : public CallAdapter<Framework::RadioButton, TARadioButton, TAObjectController> {
public:
    using CallAdapter::CallAdapter;

    Utility::Size measureCaption() override;
    // Passes the choice on and sets no checked state itself on this path.
    void performAction() override { onOptionSelected(); }
    void setChecked(bool checked) override;
    // Without a view the button reads as unchecked.
    bool isChecked() const override { return mView && mView->isOn(); }

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
