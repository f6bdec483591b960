// Palette: the least and the greatest size of its window, frame and all, and how far its edges go when it is resized.

#include "Platform/Views/Screen.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <limits>

namespace Tavon::Ardenix::Framework::Cocoa {

using Platform::Rect;
using Platform::Size;

namespace {

Size paddedLimit(int width, int height, Size padding, double unlimited)
{
    return {isSet(width) ? width + padding.width : unlimited, isSet(height) ? height + padding.height : unlimited};
}

/// The least that a shown group takes: its own minimum, or else its tabs and, open, a row of its panel at least.
int leastOf(const TabGroupControl& group)
{
    if (isSet(group.Height().minimum()))
        return group.Height().minimum();
    const Panel* panel = group.activeTab();
    const int content = group.isCollapsed() || !panel ? 0 : std::max(panel->Height().minimum(), 1);
    return group.stripHeight() + content;
}

} // namespace

// A palette whose height has no minimum, as while one of its panels changes what it shows, still keeps the room of its
// groups' tabs and a row of each open panel: made shorter by its edge, it never becomes a window of no height.
Size Palette::minWindowSize() const
{
    Size least =
        paddedLimit(mWidth.minimum(), mHeight.minimum(), paletteViewPadding(), std::numeric_limits<double>::min());
    if (isSet(mHeight.minimum()) || isDocked())
        return least;
    int groups = 0;
    int height = 0;
    for (const IFrameworkObject* child : mChildren) {
        const auto* group = dynamic_cast<const TabGroupControl*>(child);
        if (group && group->isVisible()) {
            ++groups;
            height += leastOf(*group);
        }
    }
    if (groups > 0)
        least.height = paletteViewPadding().height + getInitialOffsetY() + height + panelPadding() * (groups + 1)
            + getControlSpacingY() * (groups - 1);
    return least;
}

Size Palette::maxWindowSize() const
{
    return paddedLimit(mWidth.maximum(), mHeight.maximum(), paletteViewPadding(), std::numeric_limits<double>::max());
}

Rect Placement::resizedUpToTheBars(const Rect& frame, const Rect& original, const Bars& bars)
{
    // Less than a point along an edge is nothing that the eye misses.
    constexpr double kUnseen = 1;
    double minX = frame.minX(), maxX = frame.maxX(), minY = frame.minY();
    const double maxY = frame.maxY();
    for (const Rect& bar : bars.all()) {
        if (bar.intersects(original.inset(kUnseen, kUnseen)))
            continue;
        const Rect now{minX, minY, maxX - minX, maxY - minY};
        if (!bar.intersects(now.inset(kUnseen, kUnseen)))
            continue;
        // Each edge that moved towards the bar stops where the bar begins; where two did, as at the corner, the one
        // that gives up less.
        const bool right = maxX > original.maxX() && bar.minX() >= original.maxX() - kUnseen;
        const bool left = minX < original.minX() && bar.maxX() <= original.minX() + kUnseen;
        const bool bottom = minY < original.minY() && bar.maxY() <= original.minY() + kUnseen;
        const double acrossLost = right ? maxX - bar.minX() : left ? bar.maxX() - minX : 0;
        const double downLost = bottom ? bar.maxY() - minY : 0;
        if ((right || left) && (!bottom || acrossLost * now.height() <= downLost * now.width())) {
            if (right)
                maxX = std::max(original.maxX(), bar.minX());
            else
                minX = std::min(original.minX(), bar.maxX());
        } else if (bottom) {
            minY = std::min(original.minY(), bar.maxY());
        }
    }
    // Nor past the edges of the screen that held it whole, where its edges and grips could not be reached again.
    if (const auto screen = Platform::Screen::screenOfRect(original);
        screen && screen->visibleFrame.inset(-kUnseen, -kUnseen).contains(original)) {
        const Rect& visible = screen->visibleFrame;
        if (maxX > original.maxX())
            maxX = std::max(original.maxX(), std::min(maxX, visible.maxX()));
        if (minX < original.minX())
            minX = std::min(original.minX(), std::max(minX, visible.minX()));
        if (minY < original.minY())
            minY = std::min(original.minY(), std::max(minY, visible.minY()));
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace Tavon::Ardenix::Framework::Cocoa
