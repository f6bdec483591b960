/*
 * Supplies the geometry and the drawing of a round button, while the base class decides when to
 * draw it and places the title. Both methods choose their numbers by control size.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TARadioButtonCell.h"

#include "Platform/Graphics/BezierPath.h"

namespace Tavon::Ardenix {

TAThemedButtonCell::Metrics TARadioButtonCell::metrics() const
{
    return Platform::forControlSize<Metrics>(
        controlSize(), {{1.5, 0.3}, 15.2, 3.5}, {{2.0, 1.8}, 13.0, 3.5}, {{4.4, 1.8}, 9.3, 3.5});
}

void TARadioButtonCell::drawButton(const Platform::Rect& square) const
{
    auto outline = Platform::BezierPath::withOvalInRect(square);
    outline.setLineWidth(isRegularSize() ? 0.4 : 0.3);
    drawOutline(outline);

    if (const Color color = markColor()) {
        // The inset comes off both sides: a 15.2 circle with 4.7 leaves a dot 15.2 - 9.4 = 5.8
        // across.
        const double inset = Platform::forControlSize(controlSize(), 4.7, 4.5, 3.0);
        Platform::BezierPath::withOvalInRect(square.inset(inset, inset)).fill(color);
    }
}

} // namespace Tavon::Ardenix
