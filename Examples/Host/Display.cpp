#include "Examples/Host/Display.h"

#include <algorithm>

namespace Tavon::Ardenix::Example {

namespace {

HostRect edgesOf(const Utility::Rect& rect)
{
    const Utility::MacRect edges = rect.getMacRect();
    return {edges.top, edges.left, edges.bottom, edges.right};
}

/// The start wins when the span is longer than the range.
int keptInside(int start, int length, int rangeStart, int rangeLength)
{
    return std::max(rangeStart, std::min(start, rangeStart + rangeLength - length));
}

} // namespace

HostRect Display::mainWindowBounds(int)
{
    return edgesOf(mMainWindow);
}

HostRect Display::activeScreenBounds(int)
{
    return edgesOf(mScreen);
}

void Display::layoutChanged(bool refit)
{
    notice("layoutChanged", {refit ? "true" : "false"});
    if (onLayoutChanged)
        onLayoutChanged();
}

Utility::Rect Display::placeRect(const Utility::Rect& anchor, const Utility::Rect& proposed)
{
    Utility::Rect placed = proposed;
    if (placed.y + placed.height > mScreen.y + mScreen.height)
        placed.y = anchor.y - placed.height;
    placed.x = keptInside(placed.x, placed.width, mScreen.x, mScreen.width);
    placed.y = keptInside(placed.y, placed.height, mScreen.y, mScreen.height);
    return placed;
}

} // namespace Tavon::Ardenix::Example
