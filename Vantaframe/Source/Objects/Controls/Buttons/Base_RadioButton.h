// One option of a radio group. The group is no object: its options share a wide-text data source, and the one whose
// "command-id" the source holds shows checked.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Buttons/ChoiceButton.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

namespace Tavon::Ardenix::Framework {

class RadioButton : public ChoiceButton {
public:
    explicit RadioButton(IFrameworkObject* parent);

    void onSourceChanged(const DataBinding::IDataSource* source) override;
    /// Chooses the option, unless it is disabled.
    void notify_onMouseClick(MouseResponder* sender) override;

    ChoiceColors activeColors() const override;
    ChoiceColors inactiveColors() const override;

    virtual void setChecked(bool checked) = 0;
    /// What the view shows.
    virtual bool isChecked() const = 0;
    /// What the source says.
    virtual bool queryDataSourceIsChecked() const;
    /// The user has chosen this option. This may delete it.
    virtual void onOptionSelected();

private:
    DataBinding::Attribute<std::wstring> mCommandId{"command-id", {}, this};

    // UI files spell three of these names "incative".
    ColorAttribute mActiveStart{"background-active-start-color",
        traitColor(*this, Trait::RadiobuttonActiveBackgroundColorStart, 0xFFFFFF), this};
    ColorAttribute mActiveEnd{
        "background-active-end-color", traitColor(*this, Trait::RadiobuttonActiveBackgroundColorEnd, 0xFFFFFF), this};
    ColorAttribute mInactiveStart{"background-inactive-start-color",
        traitColor(*this, Trait::RadiobuttonInactiveBackgroundColorStart, 0xF0F0F0), this};
    ColorAttribute mInactiveEnd{"background-incative-end-color",
        traitColor(*this, Trait::RadiobuttonInactiveBackgroundColorEnd, 0xF0F0F0), this};
    ColorAttribute mActiveBorder{
        "border-active-color", traitColor(*this, Trait::RadiobuttonActiveBorder, 0x7F8080), this};
    ColorAttribute mInactiveBorder{
        "border-inactive-color", traitColor(*this, Trait::RadiobuttonInactiveBorder, 0xBEBFBF), this};
    ColorAttribute mActiveDot{"dot-active-color", traitColor(*this, Trait::RadiobuttonActiveDot, 0x000000), this};
    ColorAttribute mInactiveDot{"dot-incative-color", traitColor(*this, Trait::RadiobuttonInactiveDot, 0x606060), this};
    ColorAttribute mActiveText{
        "text-active-color", traitColor(*this, Trait::RadiobuttonActiveTextColor, 0x000000), this};
    ColorAttribute mInactiveText{
        "text-incative-color", traitColor(*this, Trait::RadiobuttonInactiveTextColor, 0x606060), this};
    // Accepted, and not drawn.
    ColorAttribute mMouseOverBorder{
        "border-mouse-over-color", traitColor(*this, Trait::RadiobuttonMouseOverBorderColor, 0x0092FF), this};
    ColorAttribute mMouseOverStart{"background-mouse-over-start-color",
        traitColor(*this, Trait::RadiobuttonMouseOverBackgroundColorStart, 0xF3F9FF), this};
    ColorAttribute mMouseOverEnd{"background-mouse-over-end-color",
        traitColor(*this, Trait::RadiobuttonMouseOverBackgroundColorEnd, 0xF3F9FF), this};
};

} // namespace Tavon::Ardenix::Framework
