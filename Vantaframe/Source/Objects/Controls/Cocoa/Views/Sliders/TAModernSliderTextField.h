// The caption that lies over a modern slider, in the colour of the slider's state. The mouse goes through it.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TALabel.h"

namespace Tavon::Ardenix {

class TAModernSliderTextField : public Platform::TextField {
public:
    TAModernSliderTextField();

    /// Shows at once while the field looks enabled.
    void setEnabledTextColor(const Platform::Color& color);
    /// Shows at once, whatever the state, until the next change of state: the slider's set-up ends in one.
    void setDisabledTextColor(const Platform::Color& color);
    /// Shows from the next drag on.
    void setDraggingTextColor(const Platform::Color& color) { mDraggingTextColor = color; }

    /// Only chooses the colour: the cell stays enabled, so that it does not dim the text. The colour of the new state
    /// shows, if there is one, also during a drag.
    void setEnabled(bool enabled) override;
    bool looksEnabled() const { return mLooksEnabled; }
    void setDraggingState(bool dragging);

    View* hitTest(Platform::Point) override { return nullptr; }
    /// A caption: the keyboard goes to the slider under it.
    bool acceptsFirstResponder() const override { return false; }

private:
    Platform::Color mEnabledTextColor;
    Platform::Color mDisabledTextColor;
    Platform::Color mDraggingTextColor;
    bool mLooksEnabled = true;
    bool mDraggingState = false;
};

} // namespace Tavon::Ardenix
