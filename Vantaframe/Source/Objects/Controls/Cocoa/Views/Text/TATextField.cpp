/*
 * Draws the border and the background gradient itself, then has the base class draw the text on
 * top. The text colour is not chosen while drawing: it is set whenever the look or the enabled
 * state changes.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TATextField.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Gradient.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
constexpr double kDefaultBorderGray = 0.588;
}

void TATextField::setLook(const Look& look)
{
    mLook = look;
    applyTextColor(isEnabled());
    setNeedsDisplay();
}

void TATextField::setEnabled(bool enabled)
{
    // The new state is passed along because isEnabled() still gives the old one until the base
    // class is called.
    applyTextColor(enabled);
    TextField::setEnabled(enabled);
}

void TATextField::applyTextColor(bool enabled)
{
    if (const Color& color = enabled ? mLook.enabledTextColor : mLook.disabledTextColor)
        setTextColor(color);
}

void TATextField::drawRect(const Rect& dirtyRect)
{
    Rect background = bounds();
    if (const double thickness = mLook.bezelsThickness; !isBezeled() && thickness > 0) {
        const Color& color = isFocused() ? mLook.focusedBezelsColor : mLook.bezelsColor;
        // A stroke is centred on its path, which lies 1 inside the bounds. A thickness of 2
        // therefore covers 0 to 2 from the edge, just where the inset background begins.
        auto border = BezierPath::withRect(bounds().inset(1, 1));
        border.setLineWidth(thickness);
        border.stroke(color ? color : Color::fromWhite(kDefaultBorderGray));
        background = bounds().inset(thickness, thickness);
    }

    const Gradient gradient = isEnabled()
        ? Gradient(mLook.backgroundColorStart, mLook.backgroundColorEnd)
        : Gradient(mLook.disabledBackgroundColorStart, mLook.disabledBackgroundColorEnd);
    // This comes before the disabled look is set up, so the fading does not touch the gradient.
    gradient.drawInRect(background, 90);
    // Without a colour of its own for the disabled state the text keeps its colour, and fades instead.
    const DisabledLook look(isEnabled() || mLook.disabledTextColor);
    TextField::drawRect(dirtyRect);
}

void TATextField::mouseDown(const Event& event)
{
    TextField::mouseDown(event);
    extendedToolTip().close();
}

} // namespace Tavon::Ardenix
