/*
 * Shows an image at the place its delegate chooses and hands the mouse to that delegate while
 * enabled. Without a delegate it draws nothing and ignores the mouse.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAActiveImage.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

namespace Tavon::Ardenix {

void TAActiveImage::drawRect(const Platform::Rect&)
{
    const auto receiver = delegate();
    if (!receiver || !image())
        return;
    Platform::Rect rect = receiver->activeImageRect(*this);
    // The delegate's rectangle is measured from the top, while drawing counts y from the bottom.
    // In a view 100 high, y 10 and height 20 become y 70.
    rect.origin.y = bounds().height() - rect.maxY();
    image().drawInRect(rect, {}, Platform::CompositingOperation::Copy);
}

int TAActiveImage::getCursor() const
{
    const auto receiver = delegate();
    const auto cursor = receiver ? receiver->getCursor() : std::nullopt;
    // Without a delegate, or when it names no cursor, the answer is kNoCursor.
    return cursor.value_or(ICursorServices::kNoCursor);
}

void TAActiveImage::setEnabled(bool enabled)
{
    ImageView::setEnabled(enabled);
    DisabledLook::fade(*this, enabled);
    if (!enabled)
        DisabledLook::giveUpKeyboard(*this);
}

void TAActiveImage::mouseDown(const Platform::Event& event)
{
    if (!isEnabled())
        return;
    if (const auto receiver = delegate())
        receiver->activeImageDidMouseDownAtPoint(*this, locationOf(event));
}

void TAActiveImage::mouseDragged(const Platform::Event& event)
{
    if (!isEnabled())
        return;
    if (const auto receiver = delegate())
        receiver->activeImageDidMouseDragAtPoint(*this, locationOf(event));
}

void TAActiveImage::mouseUp(const Platform::Event& event)
{
    const auto receiver = delegate();
    if (!receiver || !isEnabled())
        return;
    receiver->activeImageDidMouseUpAtPoint(*this, locationOf(event));
    // The cursor is asked for after the delegate has handled the release, so it reflects what that
    // changed; no answer leaves the cursor as it is.
    if (const auto cursor = receiver->getCursor())
        _AppServices()->setCursor(*cursor);
}

} // namespace Tavon::Ardenix
