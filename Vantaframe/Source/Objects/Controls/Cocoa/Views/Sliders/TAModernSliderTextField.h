// The caption that lies over a modern slider, in the colour of the slider's state. The mouse goes through it.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TALabel.h"

namespace Tavon::Ardenix {

class TAModernSliderTextField : public Platform::TextField {
public:
    TAModernSliderTextField();

    void setTextColors(
        const Platform::Color& enabled, const Platform::Color& disabled, const Platform::Color& dragging);
    /// Only chooses the colour: the cell stays enabled, so that it does not dim the text.
    void setEnabled(bool enabled) override;
    void setDraggingState(bool dragging);

    View* hitTest(Platform::Point) override { return nullptr; }

private:
    void updateTextColor();

    Platform::Color mEnabledTextColor;
    Platform::Color mDisabledTextColor;
    Platform::Color mDraggingTextColor;
    bool mLooksEnabled = true;
    bool mDraggingState = false;
};

} // namespace Tavon::Ardenix
