#include "Vantaframe/Source/Objects/TooltipControl.h"

#include "DataBinding/Client/BindingText.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Framework {

struct TooltipControl::Binding : DataBinding::ReflectBinding<TooltipControl> {};

TooltipControl::TooltipControl() = default;
TooltipControl::~TooltipControl() = default;

void TooltipControl::create(IFrameworkObject* owner)
{
    mOwner = owner;
    // An object's own text is taken as it holds it: one long text may be held by many objects.
    const auto* object = dynamic_cast<const Object*>(owner);
    const std::wstring copied = owner && !object ? owner->getTooltip() : std::wstring();
    const std::wstring& text = object ? object->toolTip() : copied;
    if (text.empty())
        return;

    // The reference itself is no text for the user, whether or not the host has that source.
    if (!DataBinding::hasDataSourceTag(text)) {
        showText(text);
        return;
    }
    if (!mBinding)
        mBinding = std::make_unique<Binding>();
    mBinding->bind(DataBinding::sourceNameIn(w_to_mb(text)), this, &TooltipControl::onStringChanged, true);
}

void TooltipControl::onStringChanged(const DataBinding::IDataSource* source)
{
    if (const auto* text = DataBinding::typedSource<std::wstring>(source))
        showText(text->getValue());
}

void TooltipControl::showText(const std::wstring& text) const
{
    auto* shown = dynamic_cast<Cocoa::ICocoaObject*>(mOwner);
    if (shown && shown->view())
        shown->view()->setToolTip(text);
}

} // namespace Tavon::Ardenix::Framework
