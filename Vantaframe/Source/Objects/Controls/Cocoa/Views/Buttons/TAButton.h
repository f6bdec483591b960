// A button whose title has the colours of a theme, and which shows extended tool-tips.
#pragma once

#include "Platform/Views/Controls/Button.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

namespace Tavon::Ardenix {

class TAButton : public WithExtendedToolTip<Platform::Button> {
public:
    explicit TAButton(const Platform::Rect& frame = {}, std::shared_ptr<Platform::ButtonCell> cell = nullptr);

    // A new colour shows after updateTextAttributes().
    const Platform::Color& textColor() const { return mTextColor; }
    void setTextColor(const Platform::Color& color) { mTextColor = color; }
    const Platform::Color& disabledTextColor() const { return mDisabledTextColor; }
    void setDisabledTextColor(const Platform::Color& color) { mDisabledTextColor = color; }

    /// Gives the title the button's font and the colour of its state. Without such a colour the title stays as it is.
    void updateTextAttributes();

    void setControlSize(Platform::ControlSize size) override;
    void setEnabled(bool enabled) override;
    void setFont(const Platform::Font& font) override;
    void setTitle(const Platform::String& title) override;

    void mouseDown(const Platform::Event& event) override;

private:
    Platform::Color mTextColor;
    Platform::Color mDisabledTextColor;
};

} // namespace Tavon::Ardenix
