/*
 * Joins a slider with a text label to its controller. Colours and positions go from the element to
 * the views, and performAction() brings the user's value back through updateValue(). Apart from
 * initializeControl(), which needs a controller, the methods do nothing without one.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_ModernSlider.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ModernSlider> sCreator{"modernslider"};
}

void ModernSlider::initializeControl()
{
    // The label has a colour of its own for the enabled, disabled and dragging states, and gets
    // all three before configureFor() runs.
    auto& label = mController->labelTextField();
    label.setEnabledTextColor(colorWithPixel(mEnabledText.getValue()));
    label.setDisabledTextColor(colorWithPixel(mDisabledText.getValue()));
    label.setDraggingTextColor(colorWithPixel(mDraggingText.getValue()));
    mController->configureFor(*this);
}

void ModernSlider::setPosition(double position)
{
    if (mController)
        mController->modernSliderView().showValue(position);
}

void ModernSlider::setNewBackgroundColors()
{
    if (mController)
        mController->setBackgroundColors(mBackgroundColors.getValue());
}

void ModernSlider::performAction()
{
    if (mController)
        updateValue(mController->modernSliderView().doubleValue());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
