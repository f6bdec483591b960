#include "Examples/Host/Display.h"

#include "Platform/Views/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

bool overlap(const Utility::Rect& a, const Utility::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Utility::Rect keptOn(const Utility::Rect& screen, Utility::Rect rect)
{
    rect.x = keptInside(rect.x, rect.width, screen.x, screen.width);
    rect.y = keptInside(rect.y, rect.height, screen.y, screen.height);
    return rect;
}

/// The visible part of the screen that shows the anchor's middle, from the top of the first screen as the framework's
/// rectangles are; none without screens or when it lies on none.
std::optional<Utility::Rect> screenOfTheAnchor(const Utility::Rect& anchor)
{
    const std::vector<Platform::Screen> screens = Platform::Screen::screens();
    if (screens.empty())
        return std::nullopt;
    const double top = screens.front().visibleFrame.maxY();
    const Platform::Point middle(anchor.x + anchor.width / 2.0, top - (anchor.y + anchor.height / 2.0));
    for (const Platform::Screen& screen : screens) {
        const Platform::Rect visible = screen.visibleFrame;
        if (visible.contains(middle)) {
            return Utility::Rect(static_cast<int>(std::ceil(visible.minX())),
                static_cast<int>(std::ceil(top - visible.maxY())), static_cast<int>(visible.width()),
                static_cast<int>(visible.height()));
        }
    }
    return std::nullopt;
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
    const Utility::Rect screen = mScreenGiven ? mScreen : screenOfTheAnchor(anchor).value_or(mScreen);
    // Below the anchor, else above it; beside it, else on its other side: the first that the screen holds without
    // covering the anchor, which the user may want to click again.
    Utility::Rect above = proposed;
    if (proposed.y >= anchor.y + anchor.height)
        above.y = anchor.y - proposed.height;
    Utility::Rect otherSide = proposed;
    if (proposed.x >= anchor.x + anchor.width)
        otherSide.x = anchor.x - proposed.width;
    for (const Utility::Rect& candidate : {proposed, above, otherSide}) {
        const Utility::Rect placed = keptOn(screen, candidate);
        if (!overlap(placed, anchor))
            return placed;
    }
    // Nowhere clear of the anchor: where the screen has room for the more of it.
    const bool roomAbove = anchor.y - screen.y > screen.y + screen.height - (anchor.y + anchor.height);
    return keptOn(screen, roomAbove ? above : proposed);
}

} // namespace Tavon::Ardenix::Example
