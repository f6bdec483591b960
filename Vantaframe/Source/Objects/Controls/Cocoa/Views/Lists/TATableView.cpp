#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TATableView.h"

#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix {

void TATableView::drawBackgroundInClipRect(const Platform::Rect& rect)
{
    if (mBackgroundStart && mBackgroundEnd)
        Platform::Gradient(mBackgroundStart, mBackgroundEnd).drawInRect(bounds(), 90);
    else
        TableView::drawBackgroundInClipRect(rect);
}

void TAChannelRowView::drawRect(const Platform::Rect& dirtyRect)
{
    TableRowView::drawRect(dirtyRect);
    if (mSeparatorColor)
        Platform::rectFill({kSeparatorX, 0, 1, bounds().height() - 1}, mSeparatorColor);
}

} // namespace Tavon::Ardenix
