/*
 * Holds one colour and an edge setting, repaints when either changes, and tells its delegate of a
 * click when the button comes up inside the cell.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorSetCell.h"

#include "Platform/Graphics/Context.h"

#include <utility>

namespace Tavon::Ardenix {

void TAColorSetCell::setColor(const Platform::Color& color)
{
    if (color == mColor)
        return;
    mColor = color;
    setNeedsDisplay();
}

void TAColorSetCell::setShowsBorder(bool showsBorder)
{
    if (std::exchange(mShowsBorder, showsBorder) != showsBorder)
        setNeedsDisplay();
}

// The edge is black, as round the swatches of the swatch strip.
void TAColorSetCell::drawRect(const Platform::Rect&)
{
    if (!mShowsBorder) {
        Platform::rectFill(bounds(), mColor);
        return;
    }
    Platform::rectFill(bounds(), Platform::Color::blackColor());
    // The black fill shows only as the one-point rim that this smaller fill leaves uncovered.
    Platform::rectFill(bounds().inset(1, 1), mColor);
}

void TAColorSetCell::mouseUp(const Platform::Event& event)
{
    // Letting go outside the bounds cancels the click.
    if (!isEnabled() || !mouseInRect(locationOf(event), bounds()))
        return;
    if (const auto receiver = delegate())
        receiver->colorSetCellClicked(*this);
}

} // namespace Tavon::Ardenix
