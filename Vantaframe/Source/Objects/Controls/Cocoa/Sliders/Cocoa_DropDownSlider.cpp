/*
 * Dresses a slider that opens from a button in the theme's colours, and passes later position and
 * background changes on to the slider in its panel. The button gets its four looks once, in
 * initializeControl(), which needs the controller to exist. The later calls do nothing while there
 * is none.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_DropDownSlider.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<DropDownSlider> sCreator{"drop-down-slider"};
}

void DropDownSlider::initializeControl()
{
    const Platform::Color background = colorWithPixel(mPanelBackground.getValue());
    mController->modernSliderViewController().configureFor(*this);
    mController->modernSlider().setBackgroundColor(background);
    mController->backgroundBox().setFillColor(background);

    // Turns the raw pixel values of one state into the four colours the button draws with, so the
    // four states are read alike.
    const auto colorsOf = [](const StateColors& state) {
        return TADropDownSlider::Colors{colorWithPixel(state.backgroundStart.getValue()),
            colorWithPixel(state.backgroundEnd.getValue()), colorWithPixel(state.border.getValue()),
            colorWithPixel(state.triangle.getValue())};
    };
    mController->button().setLook(
        {colorsOf(mActiveColors), colorsOf(mInactiveColors), colorsOf(mMouseOverColors), colorsOf(mOpenedColors)});
}

// The base call runs inside survives(), so mController is read only when the object has outlived
// it.
void DropDownSlider::disable()
{
    if (survives([this] { CallAdapter::disable(); }) && mController)
        mController->closePopup();
}

void DropDownSlider::setPosition(double position)
{
    if (mController)
        mController->modernSlider().showValue(position);
}

void DropDownSlider::setNewBackgroundColors()
{
    if (mController)
        mController->modernSliderViewController().setBackgroundColors(mBackgroundColors.getValue());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
