// The cell of a radio button: when themed, a circle with a dot. It has no pressed, mixed or focused look.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButtonCell.h"

namespace Tavon::Ardenix {

class TARadioButtonCell : public TAThemedButtonCell {
public:
    void drawButton(const Platform::Rect& square) const;

private:
    Metrics metrics() const override;
    void drawShape(const Platform::Rect& square) const override { drawButton(square); }
};

} // namespace Tavon::Ardenix
