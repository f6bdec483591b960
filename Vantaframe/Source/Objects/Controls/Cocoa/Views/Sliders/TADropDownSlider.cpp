/*
 * Draws a small button in the colours of its state and passes the mouse to its delegate, which
 * decides what a press or a drag does. The delegate also supplies one of the states, whether the
 * popup is open, which is asked for at every drawing and not stored here. While the button is
 * disabled, mouse events cause no delegate call from the mouse handlers.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TADropDownSlider.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Window.h"

namespace Tavon::Ardenix {

using namespace Platform;

TADropDownSlider::TADropDownSlider()
    : WithExtendedToolTip(Rect{0, 0, 12, 16})
{
    // With InVisibleRect the area follows the visible part of the view, so the empty rectangle is
    // not used and a resize needs no update.
    addTrackingArea({}, TrackingArea::MouseEnteredAndExited | TrackingArea::InVisibleRect);
}

void TADropDownSlider::setLook(const Look& look)
{
    mLook = look;
    setNeedsDisplay();
}

void TADropDownSlider::setEnabled(bool enabled)
{
    mEnabled = enabled;
    setNeedsDisplay();
}

bool TADropDownSlider::exposesBinding(ViewBinding binding) const
{
    return binding == ViewBinding::Enabled || View::exposesBinding(binding);
}

void TADropDownSlider::removeFromSuperview()
{
    // The delegate may drop its reference to the button when told, and the base class still has to
    // run on it.
    const auto self = retain(this);
    if (const auto listener = delegate())
        listener->dropDownSliderRemovedFromSuperview(*this);
    WithExtendedToolTip::removeFromSuperview();
}

// The first match wins: disabled, then an open popup, then the pointer or the keyboard, then
// plain. A disabled button therefore keeps its inactive colours even under the pointer.
const TADropDownSlider::Colors& TADropDownSlider::currentColors() const
{
    if (!mEnabled)
        return mLook.inactive;
    if (const auto listener = delegate(); listener && listener->isPopupWindowOpen())
        return mLook.opened;
    return mIsMouseOver || (window() && window()->firstResponder() == this) ? mLook.mouseOver : mLook.active;
}

void TADropDownSlider::drawRect(const Rect&)
{
    const Colors& colors = currentColors();
    Gradient(colors.backgroundStart, colors.backgroundEnd).drawInRect(bounds(), 90);
    frameRect(bounds(), colors.border);
    // The view is flipped, so y grows downwards and the corner at y 10 makes the triangle point
    // down.
    BezierPath::withPolygon({{2, 6}, {9, 6}, {6, 10}}).fill(colors.triangle);
}

void TADropDownSlider::mouseDown(const Event& event)
{
    setNeedsDisplay();
    if (const auto listener = delegate(); listener && mEnabled)
        listener->dropDownSliderDidReceiveMouseDown(*this, event);
    extendedToolTip().close();
}

void TADropDownSlider::mouseDragged(const Event& event)
{
    if (const auto listener = delegate(); listener && mEnabled)
        listener->dropDownSliderDidReceiveMouseDrag(*this, event);
}

void TADropDownSlider::mouseUp(const Event& event)
{
    setNeedsDisplay();
    if (const auto listener = delegate(); listener && mEnabled)
        listener->dropDownSliderDidReceiveMouseUp(*this, event);
}

void TADropDownSlider::mouseEntered(const Event&)
{
    mIsMouseOver = true;
    setNeedsDisplay();
}

void TADropDownSlider::mouseExited(const Event&)
{
    mIsMouseOver = false;
    setNeedsDisplay();
}

} // namespace Tavon::Ardenix
