// The "masked-edit" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Text/TAMaskedEditController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TATextField.h"
#include "Vantaframe/Source/Objects/Controls/Text/Base_MaskedEdit.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// The view's formatter refers to this object, so the object has to take it off the view before it
// goes.
class MaskedEdit final : public CallAdapter<Framework::MaskedEdit, TATextField, TAMaskedEditController> {
public:
    using CallAdapter::CallAdapter;
    ~MaskedEdit() override;

    Utility::Size measureCaption() override;
    // A text set while there is no view is lost, and getText() then returns an empty string.
    void setText(std::wstring text) override;
    std::wstring getText() override;

    /// The field scrolls, so a path is never shortened.
    bool validateStringLength(const std::wstring&) override { return true; }
    bool shouldClipPath() const override { return false; }

    // These two only forward to the notifications of the base, which gives code outside the class
    // a way to raise them.
    void onEndEdit() { notifyEndEdit(); }
    void onTextChanged() { notifyChanged(); }

    void setFontSize(double size);
    void setAlignment(const Utility::TextAlignment& alignment);

private:
    // Replaces the view's cell, so anything set on the old cell before this call is gone.
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
