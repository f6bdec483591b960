/*
 * Replaces the view's tool-tip rectangle whenever tracking areas are updated or the text is set,
 * removing the old one by its tag.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/TAView.h"

namespace Tavon::Ardenix {

void TAView::updateTrackingAreas()
{
    replaceToolTipRect();
}

void TAView::setToolTip(const Platform::String& text)
{
    View::setToolTip(text);
    replaceToolTipRect();
}

void TAView::replaceToolTipRect()
{
    removeToolTip(mToolTipTag);
    mToolTipTag = addToolTipRect(toolTipRect(), [this](Platform::Point) { return toolTip(); });
}

} // namespace Tavon::Ardenix
