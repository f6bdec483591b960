// The cell of a check box: when themed, a rounded box with a tick. It has no pressed, mixed or focused look.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButtonCell.h"

namespace Tavon::Ardenix {

class TACheckBoxCell : public TAThemedButtonCell {
public:
    /// The tick lies at fixed points of the view, wherever the square is.
    void drawCheckbox(const Platform::Rect& square) const;

private:
    Metrics metrics() const override;
    void drawShape(const Platform::Rect& square) const override { drawCheckbox(square); }
};

} // namespace Tavon::Ardenix
