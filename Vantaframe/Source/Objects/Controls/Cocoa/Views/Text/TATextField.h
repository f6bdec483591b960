// A text field that draws its own gradient, and a border that changes colour while it is edited.
#pragma once

#include "Platform/Views/Controls/TextField.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

namespace Tavon::Ardenix {

class TATextField : public WithExtendedToolTip<Platform::TextField> {
public:
    /// A gradient needs both of its colours. A null text colour leaves the text as it is, and a null border is grey.
    struct Look {
        Platform::Color backgroundColorStart{};
        Platform::Color backgroundColorEnd{};
        Platform::Color disabledBackgroundColorStart{};
        Platform::Color disabledBackgroundColorEnd{};
        Platform::Color enabledTextColor{};
        Platform::Color disabledTextColor{};
        Platform::Color bezelsColor{};
        Platform::Color focusedBezelsColor{};
        /// 0 draws no border, and neither does a field that has the standard bezel.
        double bezelsThickness = 0;
    };

    using WithExtendedToolTip::WithExtendedToolTip;

    const Look& look() const { return mLook; }
    void setLook(const Look& look);

    bool isFocused() const { return currentEditor() != nullptr; }

    void setEnabled(bool enabled) override;
    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseDown(const Platform::Event& event) override;

private:
    void applyTextColor(bool enabled);

    Look mLook;
};

} // namespace Tavon::Ardenix
