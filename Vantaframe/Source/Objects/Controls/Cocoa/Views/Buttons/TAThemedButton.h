// What TACheckBox and TARadioButton share: a themed cell, to which they pass the colours of the shape.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButtonCell.h"

namespace Tavon::Ardenix {

// The button holds no colours itself: its setters forward to the cell, which shows them only after
// setThemed(true), as cells start unthemed.
class TAThemedButton : public TAButton {
public:
    using Color = Platform::Color;

    // The cast is unchecked. It holds because the constructor and setCell accept nothing but
    // themed cells, so do not install another kind through the base class.
    TAThemedButtonCell& cell() const { return static_cast<TAThemedButtonCell&>(Button::cell()); }
    void setCell(std::shared_ptr<TAThemedButtonCell> cell) { Button::setCell(std::move(cell)); }

    bool isThemed() const { return cell().isThemed(); }
    void setThemed(bool themed) { cell().setThemed(themed); }

    void setBackgroundColorStart(const Color& color) { cell().setBackgroundColorStart(color); }
    void setBackgroundColorEnd(const Color& color) { cell().setBackgroundColorEnd(color); }
    void setBezelsColor(const Color& color) { cell().setBezelsColor(color); }
    void setCheckMarkColor(const Color& color) { cell().setCheckMarkColor(color); }

    // The disabled colours are a separate set with no fallback to the enabled ones: a themed
    // button that is disabled before they are set draws its title without a shape.
    void setDisabledBackgroundColorStart(const Color& color) { cell().setDisabledBackgroundColorStart(color); }
    void setDisabledBackgroundColorEnd(const Color& color) { cell().setDisabledBackgroundColorEnd(color); }
    void setDisabledBezelsColor(const Color& color) { cell().setDisabledBezelsColor(color); }
    void setDisabledCheckMarkColor(const Color& color) { cell().setDisabledCheckMarkColor(color); }

protected:
    TAThemedButton(const Platform::Rect& frame, std::shared_ptr<TAThemedButtonCell> cell)
        : TAButton(frame, std::move(cell))
    {
    }
};

} // namespace Tavon::Ardenix
