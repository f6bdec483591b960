/*
 * Centres a label's text vertically and forwards mouse events to a delegate. The field's ordinary
 * delegate is looked up afresh for each event and tried as a label delegate. Without one, presses
 * and releases fall back to the base class, while entering and leaving are ignored.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TALabel.h"

#include <utility>

namespace Tavon::Ardenix {

using namespace Platform;

Rect TALabelCell::drawingRectForBounds(const Rect& bounds) const
{
    Rect rect = TextFieldCell::drawingRectForBounds(bounds);
    // Half the spare height becomes the offset: a rectangle 30 high around a cell 20 high moves by
    // 5 and shrinks to 25, so its far edge stays put. Text taller than the rectangle gives a
    // negative margin and changes nothing.
    const float margin = static_cast<float>(rect.size.height - cellSizeForBounds(bounds).height) * 0.5f;
    if (margin > 0) {
        rect.origin.y += margin;
        rect.size.height -= margin;
    }
    return rect;
}

TALabel::TALabel(const Rect& frame)
    : WithExtendedToolTip(frame, std::make_shared<TALabelCell>())
{
}

void TALabel::setTitle(const String& title)
{
    setStringValue(title);
    if (const auto listener = labelDelegate(); listener && listener->labelIsInSynchronousUpdateMode())
        display();
}

void TALabel::setTrackMouseEnteredExited(bool tracks)
{
    // Repeating a call with the same value does nothing, so there is at most one area.
    if (tracks && !mTrackingArea)
        mTrackingArea = addTrackingArea(
            {}, TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveInActiveApp | TrackingArea::InVisibleRect);
    else if (!tracks && mTrackingArea)
        removeTrackingArea(std::exchange(mTrackingArea, nullptr));
}

bool TALabel::exposesBinding(ViewBinding binding) const
{
    return binding == ViewBinding::Title || TextField::exposesBinding(binding);
}

void TALabel::mouseDown(const Event& event)
{
    if (const auto listener = labelDelegate()) {
        listener->labelDidReceiveMouseDown(*this);
    } else {
        TextField::mouseDown(event);
        extendedToolTip().close();
    }
}

void TALabel::mouseUp(const Event& event)
{
    if (const auto listener = labelDelegate())
        listener->labelDidReceiveMouseUp(*this);
    else
        TextField::mouseUp(event);
}

void TALabel::mouseEntered(const Event&)
{
    if (const auto listener = labelDelegate())
        listener->labelDidReceiveMouseEntered(*this);
}

void TALabel::mouseExited(const Event&)
{
    if (const auto listener = labelDelegate())
        listener->labelDidReceiveMouseExited(*this);
}

std::shared_ptr<TALabelDelegate> TALabel::labelDelegate() const
{
    // Null both without a delegate and with one that is only a text-field delegate.
    return std::dynamic_pointer_cast<TALabelDelegate>(delegate());
}

} // namespace Tavon::Ardenix
