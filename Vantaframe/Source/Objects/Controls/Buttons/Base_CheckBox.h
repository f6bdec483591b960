// A check box. It shows a bool data source, and writes the user's clicks into it.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Buttons/ChoiceButton.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

namespace Tavon::Ardenix::Framework {

class CheckBox : public ChoiceButton {
public:
    explicit CheckBox(IFrameworkObject* parent);

    void onSourceChanged(const DataBinding::IDataSource* source) override;
    /// Toggles the source, unless the check box is disabled.
    void notify_onMouseClick(MouseResponder* sender) override;

    ChoiceColors activeColors() const override;
    ChoiceColors inactiveColors() const override;

    /// The user has toggled the view. This may delete the check box.
    void updateDataSource(bool checked);

    virtual void setCheck(bool checked) = 0;

private:
    // UI files spell three of these names "incative".
    ColorAttribute mActiveStart{
        "background-active-start-color", traitColor(*this, Trait::CheckboxActiveBackgroundColorStart, 0xFFFFFF), this};
    ColorAttribute mActiveEnd{
        "background-active-end-color", traitColor(*this, Trait::CheckboxActiveBackgroundColorEnd, 0xFFFFFF), this};
    ColorAttribute mInactiveStart{"background-inactive-start-color",
        traitColor(*this, Trait::CheckboxInactiveBackgroundColorStart, 0xF0F0F0), this};
    ColorAttribute mInactiveEnd{
        "background-incative-end-color", traitColor(*this, Trait::CheckboxInactiveBackgroundColorEnd, 0xF0F0F0), this};
    ColorAttribute mActiveBorder{"border-active-color", traitColor(*this, Trait::CheckboxActiveBorder, 0xABADB3), this};
    ColorAttribute mInactiveBorder{
        "border-inactive-color", traitColor(*this, Trait::CheckboxInactiveBorder, 0xB7B9BD), this};
    ColorAttribute mActiveTick{"tick-active-color", traitColor(*this, Trait::CheckboxActiveTick, 0x000000), this};
    ColorAttribute mInactiveTick{"tick-incative-color", traitColor(*this, Trait::CheckboxInactiveTick, 0x606060), this};
    ColorAttribute mActiveText{"text-active-color", traitColor(*this, Trait::CheckboxActiveTextColor, 0x000000), this};
    ColorAttribute mInactiveText{
        "text-incative-color", traitColor(*this, Trait::CheckboxInactiveTextColor, 0x606060), this};
    // Accepted, and not drawn.
    ColorAttribute mMouseOverBorder{
        "border-mouse-over-color", traitColor(*this, Trait::CheckboxMouseOverBorderColor, 0x0092FF), this};
};

} // namespace Tavon::Ardenix::Framework
