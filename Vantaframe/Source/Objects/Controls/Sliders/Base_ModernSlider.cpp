#include "Vantaframe/Source/Objects/Controls/Sliders/Base_ModernSlider.h"

#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Framework {

using Utility::Color;

namespace {

/// A name that has been connected is used up.
void connectOnce(DataBinding::Attribute<std::string>& responder, DataBinding::IEvent& event)
{
    if (!responder.getValue().empty() && _AppServices()->connectEvent(responder.getValue(), &event))
        responder = std::string();
}

} // namespace

ModernSlider::ModernSlider(IFrameworkObject* parent)
    : Slider(parent)
{
}

void ModernSlider::create()
{
    Slider::create();
    connectOnce(mOnDragCompleted, mDragCompletedEvent);
    connectOnce(mOnDragStarted, mDragStartedEvent);
}

ModernSlider::Track ModernSlider::track() const
{
    return {
        .minimum = mMin.getValue(),
        .maximum = mMax.getValue(),
        .isThumbCircular = mIsThumbCircular.getValue(),
        .bottomLine = mBottomLine.getValue(),
        .thumb = mThumbColor.getValue(),
        .innerCircle = mInnerCircle.getValue().ToValue(),
        .outerCircle = mOuterCircle.getValue().ToValue(),
        .disabledInnerCircle = mDisabledInnerCircle.getValue().ToValue(),
        .disabledOuterCircle = mDisabledOuterCircle.getValue().ToValue(),
        .background = mBackgroundColors.getValue(),
        .enabledRange = mEnabledRange.getValue(),
        .draggingRange = mDraggingRange.getValue(),
        .disabledRange = mDisabledRange.getValue(),
        .disabledTrack = mDisabledTrack.getValue(),
    };
}

ModernSlider::Colors ModernSlider::traitColors(Trait trait, const Colors& fallback) const
{
    const Utility::IDrawingTraits* traits = getTraits();
    return traits ? traits->getColorVector(trait, fallback) : fallback;
}

ModernSlider::Colors ModernSlider::rangeColors(Trait trait, unsigned int body, unsigned int tip) const
{
    const Color even = Color::FromPixel(body);
    return traitColors(trait, {even, even, even, even, Color::FromPixel(tip)});
}

Color ModernSlider::circleColor(Trait trait, unsigned int fallback) const
{
    return Color::FromValue(traitColor(*this, trait, fallback));
}

} // namespace Tavon::Ardenix::Framework
