#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CheckBox.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;
using Utility::TextAlignment;

CheckBox::CheckBox(IFrameworkObject* parent)
    : ChoiceButton(parent)
{
    mTextStyle = TextAlignment(TextAlignment::kLeft | TextAlignment::kFit);
}

void CheckBox::onSourceChanged(const DataBinding::IDataSource* source)
{
    if (const auto* checked = typedSource<bool>(source))
        setCheck(checked->getValue());
}

void CheckBox::updateDataSource(bool checked)
{
    if (auto* source = typedSource<bool>(getDataSource()))
        *source = checked;
}

void CheckBox::notify_onMouseClick(MouseResponder*)
{
    const auto* source = typedSource<bool>(getDataSource());
    if (!source || !isEnabled())
        return;

    const auto alive = livenessToken();
    updateDataSource(!source->getValue());
    if (alive)
        invalidate();
}

ChoiceColors CheckBox::activeColors() const
{
    return {mActiveStart.getValue(), mActiveEnd.getValue(), mActiveBorder.getValue(), mActiveTick.getValue(),
        mActiveText.getValue()};
}

ChoiceColors CheckBox::inactiveColors() const
{
    return {mInactiveStart.getValue(), mInactiveEnd.getValue(), mInactiveBorder.getValue(), mInactiveTick.getValue(),
        mInactiveText.getValue()};
}

} // namespace Tavon::Ardenix::Framework
