// The "combo" element.
#pragma once

#include "Platform/Views/Controls/PopUpButton.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ComboBox.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Puts the combo model on a platform pop-up button. performAction() reads the index back through
// getSelectedItem() and passes it to notifySelectionChanged(), so the index reported is the one
// the control holds at that moment, not one remembered from earlier.
class ComboBox final : public CallAdapter<Framework::ComboBox, Platform::PopUpButton, TAObjectController> {
public:
    explicit ComboBox(IFrameworkObject* parent);

    void fillCombo() override;
    void setSelectedItem(short index) override;
    short getSelectedItem() override;
    Utility::Size measureCaption() override;
    void performAction() override { notifySelectionChanged(getSelectedItem()); }

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
