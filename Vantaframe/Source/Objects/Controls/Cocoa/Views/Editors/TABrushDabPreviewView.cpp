/*
 * Paints a background with the data source's dab over it, and turns a mouse release into a click
 * for the delegate.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TABrushDabPreviewView.h"

#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix {

void TABrushDabPreviewView::drawRect(const Platform::Rect&)
{
    // SourceAtop shows the dab only where something is already painted, so this fill must come
    // first.
    Platform::rectFill(bounds(), mBackgroundColor);
    if (const auto source = dataSource())
        source->dabPreviewForView(*this).drawInRect(bounds(), {}, Platform::CompositingOperation::SourceAtop);
}

void TABrushDabPreviewView::mouseUp(const Platform::Event& event)
{
    if (!isEnabled())
        return;
    if (const auto receiver = delegate())
        receiver->brushDabPreviewMouseClickAtPoint(*this, locationOf(event));
    // Follows the delegate call, so that a change it makes to the dab gets drawn.
    setNeedsDisplay();
}

} // namespace Tavon::Ardenix
