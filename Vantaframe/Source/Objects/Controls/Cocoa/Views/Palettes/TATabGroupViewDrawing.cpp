// TATabGroupView: the strip, the tabs and the body.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"

#include "Platform/Graphics/BezierPath.h"

#include <algorithm>

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Color;
using Platform::Rect;

namespace {

// In degrees, for the gradients, in a view whose y grows upwards: maxY is the top throughout.
constexpr double kTopToBottom = 270;
/// Puts a line of width 1 onto a row of pixels.
constexpr double kHalfLine = 0.5;

constexpr double kCloseButtonRadius = 2;
constexpr double kCrossInset = 2;
constexpr double kInsertionLineWidth = 3;

/// Goes up the left side of the rectangle, round its two top corners, and down the right side.
void appendTab(BezierPath& path, const Rect& rect, double cornerRadius)
{
    // Keeps the two arcs from crossing on a small tab. With a corner radius of 6, a tab 8 wide and
    // 20 high gets 4, and the arcs meet in the middle; a negative radius counts as 0.
    const double radius = std::max(0.0, std::min({cornerRadius, rect.width() / 2, rect.height()}));
    path.lineToPoint(rect.origin);
    path.appendArc({rect.minX() + radius, rect.maxY() - radius}, radius, 180, 90, true);
    path.appendArc({rect.maxX() - radius, rect.maxY() - radius}, radius, 90, 0, true);
    path.lineToPoint({rect.maxX(), rect.minY()});
}

/// It is open at the bottom.
BezierPath tabPath(const Rect& rect, double cornerRadius)
{
    BezierPath path;
    appendTab(path, rect, cornerRadius);
    return path;
}

Rect outlineOf(const TabStrip::Tab& tab)
{
    const Rect& rect = tab.rect;
    // The bottom stays put, since no line is drawn there. A tab at x 10, 50 wide and 20 high,
    // gives x 10.5, width 49 and height 19.5, so its right side runs at 59.5.
    return {rect.x() + kHalfLine, rect.y(), rect.width() - 2 * kHalfLine, rect.height() - kHalfLine};
}

void drawTitle(const TabStrip::Tab& tab, const Color& color)
{
    if (!tab.titleRect.isEmpty())
        Platform::drawInRect(tab.title, tab.titleRect, {.font = TabStrip::titleFont(), .foregroundColor = color});
}

} // namespace

// Later parts cover earlier ones, so the order matters. The picture of a drag calls the tab and
// body methods directly, and so shows no strip background, insertion mark or close button.
void TATabGroupView::drawRect(const Rect&)
{
    mTheme.tabBarBackground.drawInBezierPath(tabPath(strip().headerArea(), mTheme.cornerRadius), kTopToBottom);
    drawInactiveTabs();
    drawActiveTabAndBody();
    drawInsertionPoint();
    drawCloseButton();
}

void TATabGroupView::drawInactiveTabs() const
{
    // From either end inwards, so that the tabs next to the active one lie on top.
    const auto& tabs = strip().tabs();
    // Without this, size() - 1 would wrap round to a huge index below.
    if (tabs.empty())
        return;
    for (std::size_t i = 0; i < activeTabIndex(); ++i)
        drawInactiveTab(tabs[i]);
    // With five tabs and the third active, the order is 0, 1, then 4, 3. The index stops above the
    // active one, so it can't wrap below zero.
    for (std::size_t i = tabs.size() - 1; i > activeTabIndex(); --i)
        drawInactiveTab(tabs[i]);
}

void TATabGroupView::drawInactiveTab(const TabStrip::Tab& tab) const
{
    if (outlineOf(tab).isEmpty())
        return;
    const BezierPath path = tabPath(outlineOf(tab), mTheme.cornerRadius);
    mTheme.inactiveTabBackground.drawInBezierPath(path, kTopToBottom);
    path.stroke(mTheme.tabItemTitleBorderColor);
    drawTitle(tab, mTheme.inactiveTabTextColor);
}

// Tab and body are filled as one path, so that no edge parts them. Without an active tab the path
// is the plain rectangle of the body.
void TATabGroupView::drawActiveTabAndBody() const
{
    const TabStrip::Tab* tab = strip().activeTab();
    const Rect body = bounds().inset(kHalfLine, kHalfLine);
    const double top = strip().headerArea().y() + kHalfLine;

    BezierPath outline;
    // Clockwise from the bottom left corner, with the detour round the tab on the way along the
    // top.
    outline.moveToPoint(body.origin);
    outline.lineToPoint({body.minX(), top});
    if (tab) {
        outline.lineToPoint({tab->rect.minX() + kHalfLine, top});
        appendTab(outline, tab->rect, mTheme.cornerRadius);
        outline.lineToPoint({tab->rect.maxX(), top});
    }
    outline.lineToPoint({body.maxX(), top});
    outline.lineToPoint({body.maxX(), body.minY()});
    outline.closePath();
    outline.fill(mTheme.backgroundColor);
    outline.stroke(mTheme.tabItemTitleBorderColor);

    if (tab) {
        // Open at the bottom, this border doesn't cut the tab off from the body, and it sits half
        // a point inside the tab like those of the inactive tabs.
        tabPath(outlineOf(*tab), mTheme.cornerRadius).stroke(mTheme.tabItemTitleBorderColor);
        drawTitle(*tab, mTheme.activeTabTextColor);
    }
}

void TATabGroupView::drawInsertionPoint() const
{
    const auto& tabs = strip().tabs();
    if (!mInsertionPoint || tabs.empty() || *mInsertionPoint > tabs.size())
        return;

    // With three tabs, 0 to 2 mark the left edge of that tab, and 3 the right edge of the last.
    const double x = *mInsertionPoint < tabs.size() ? tabs[*mInsertionPoint].rect.minX() : tabs.back().rect.maxX();
    const Rect header = strip().headerArea();
    // The round cap adds half the line's width: in a header that ends at 24, the line ends at 21
    // and its cap at 22.5.
    BezierPath line = BezierPath::withLine({x, header.minY()}, {x, header.maxY() - kInsertionLineWidth});
    line.setLineWidth(kInsertionLineWidth);
    line.setLineCapStyle(Platform::LineCapStyle::Round);
    line.stroke(Color::keyboardFocusIndicatorColor());
}

void TATabGroupView::drawCloseButton() const
{
    const Rect button = strip().closeButtonRect().offset(kHalfLine, kHalfLine);
    if (button.isEmpty())
        return;

    const Rect cross = button.inset(kCrossInset, kCrossInset);
    // Frame and cross share one path, so that a single stroke colours both.
    BezierPath path = BezierPath::withRoundedRect(button, kCloseButtonRadius, kCloseButtonRadius);
    path.appendPath(BezierPath::withLine({cross.minX(), cross.minY()}, {cross.maxX(), cross.maxY()}));
    path.appendPath(BezierPath::withLine({cross.minX(), cross.maxY()}, {cross.maxX(), cross.minY()}));

    // Without a default, a state added to the enum draws no button until it gets a case here.
    switch (mCloseButtonState) {
    case CloseButtonState::Normal:
        return path.stroke(mTheme.closeButtonNormalColor);
    case CloseButtonState::Hovered:
        return path.stroke(mTheme.closeButtonOnHoverColor);
    case CloseButtonState::Pressed:
        return path.stroke(mTheme.closeButtonPressedColor);
    }
}

} // namespace Tavon::Ardenix
