#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorSetCell.h"

#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix {

void TAColorSetCell::setColor(const Platform::Color& color)
{
    if (color == mColor)
        return;
    mColor = color;
    setNeedsDisplay();
}

void TAColorSetCell::drawRect(const Platform::Rect&)
{
    Platform::rectFill(bounds(), mColor);
}

void TAColorSetCell::mouseUp(const Platform::Event& event)
{
    if (!mouseInRect(locationOf(event), bounds()))
        return;
    if (const auto receiver = delegate())
        receiver->colorSetCellClicked(*this);
}

} // namespace Tavon::Ardenix
