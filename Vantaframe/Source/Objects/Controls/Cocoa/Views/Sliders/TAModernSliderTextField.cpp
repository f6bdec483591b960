#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAModernSliderTextField.h"

namespace Tavon::Ardenix {

using namespace Platform;

TAModernSliderTextField::TAModernSliderTextField()
    : TextField({}, std::make_shared<TALabelCell>())
{
    cell().setFont(Font::labelFontOfSize(Font::kLabelFontSize));
    cell().setLineBreakMode(LineBreakMode::TruncatingTail);
}

void TAModernSliderTextField::setTextColors(const Color& enabled, const Color& disabled, const Color& dragging)
{
    mEnabledTextColor = enabled;
    mDisabledTextColor = disabled;
    mDraggingTextColor = dragging;
    updateTextColor();
}

void TAModernSliderTextField::setEnabled(bool enabled)
{
    mLooksEnabled = enabled;
    updateTextColor();
}

void TAModernSliderTextField::setDraggingState(bool dragging)
{
    mDraggingState = dragging;
    updateTextColor();
}

void TAModernSliderTextField::updateTextColor()
{
    if (mLooksEnabled)
        setTextColor(mDraggingState ? mDraggingTextColor : mEnabledTextColor);
    else
        setTextColor(mDisabledTextColor);
}

} // namespace Tavon::Ardenix
