/*
 * Keeps one colour per state and pushes the fitting one into the text field whenever the state
 * changes. The base class's setEnabled is not called, so the state lives in mLooksEnabled alone.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAModernSliderTextField.h"

namespace Tavon::Ardenix {

using namespace Platform;

TAModernSliderTextField::TAModernSliderTextField()
    : TextField({}, std::make_shared<TALabelCell>())
{
    cell().setFont(Font::labelFontOfSize(Font::kLabelFontSize));
    cell().setLineBreakMode(LineBreakMode::TruncatingTail);
}

void TAModernSliderTextField::setEnabledTextColor(const Color& color)
{
    mEnabledTextColor = color;
    if (mLooksEnabled)
        setTextColor(color);
}

void TAModernSliderTextField::setDisabledTextColor(const Color& color)
{
    mDisabledTextColor = color;
    setTextColor(color);
}

void TAModernSliderTextField::setEnabled(bool enabled)
{
    mLooksEnabled = enabled;
    // A colour that was not set tests false, and the text then keeps the colour it has.
    if (const Color& color = enabled ? mEnabledTextColor : mDisabledTextColor)
        setTextColor(color);
    setNeedsDisplay();
}

void TAModernSliderTextField::setDraggingState(bool dragging)
{
    mDraggingState = dragging;
    // Disabled wins over dragging, so a drag that ends after a disabling does not bring back the
    // enabled colour.
    if (!mLooksEnabled)
        setTextColor(mDisabledTextColor);
    else
        setTextColor(dragging ? mDraggingTextColor : mEnabledTextColor);
}

} // namespace Tavon::Ardenix
