#include "Vantaframe/Source/Objects/Controls/Buttons/Base_RadioButton.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;

RadioButton::RadioButton(IFrameworkObject* parent)
    : ChoiceButton(parent)
{
}

void RadioButton::onSourceChanged(const DataBinding::IDataSource* source)
{
    if (const auto* choice = typedSource<std::wstring>(source))
        setChecked(*choice == mCommandId.getValue());
}

bool RadioButton::queryDataSourceIsChecked() const
{
    const auto* choice = typedSource<std::wstring>(getDataSource());
    return choice && *choice == mCommandId.getValue();
}

void RadioButton::onOptionSelected()
{
    if (auto* choice = typedSource<std::wstring>(getDataSource()))
        *choice = mCommandId.getValue();
}

void RadioButton::notify_onMouseClick(MouseResponder*)
{
    if (isEnabled())
        onOptionSelected();
}

ChoiceColors RadioButton::activeColors() const
{
    return {mActiveStart.getValue(), mActiveEnd.getValue(), mActiveBorder.getValue(), mActiveDot.getValue(),
        mActiveText.getValue()};
}

ChoiceColors RadioButton::inactiveColors() const
{
    return {mInactiveStart.getValue(), mInactiveEnd.getValue(), mInactiveBorder.getValue(), mInactiveDot.getValue(),
        mInactiveText.getValue()};
}

} // namespace Tavon::Ardenix::Framework
