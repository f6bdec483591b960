/*
 * Lays out a row of tabs once, in the constructor, and answers hit tests from the stored
 * rectangles. Widths are measured first, then the inactive tabs are squeezed if the row is too
 * long, and last the positions, title places and shortened titles are set. That order matters,
 * since each step reads the widths left by the one before. The active tab keeps its full width and
 * title throughout.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TabStrip.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix {

using Platform::Font;
using Platform::Rect;
using Platform::String;

namespace {

constexpr double kTitleMargin = 3;
constexpr double kCloseButtonSide = 10;
constexpr double kCloseButtonRoom = kTitleMargin + kCloseButtonSide;
constexpr double kContextButtonInset = 2;
/// Between the last tab and the context button's square.
constexpr double kContextButtonGap = 8;

Platform::Size sizeOf(const String& title)
{
    return Platform::sizeWithAttributes(title, {.font = TabStrip::titleFont()});
}

bool isLowSurrogate(char16_t unit)
{
    // The second half of a surrogate pair lies in 0xDC00 to 0xDFFF, so its top six bits identify
    // it.
    return (unit & 0xFC00) == 0xDC00;
}

/// The longest beginning that fits with an ellipsis and keeps the first word and its space. Failing that, the title.
String shrinkToFit(const String& title, double width)
{
    // A title without a space is returned whole, however narrow the tab. This also covers the
    // empty title, whose length less one would wrap round below.
    const std::size_t space = title.find(" ");
    if (space == String::npos || sizeOf(title).width <= width)
        return title;

    // Tries ever shorter beginnings. For "Ink Tools" the space is at 3, so the lengths run from 8
    // down to 4 and the shortest candidate is "Ink ...".
    for (std::size_t length = title.length() - 1; length > space; --length) {
        // A cut in front of a low surrogate would leave half a character at the end.
        if (isLowSurrogate(title.units()[length]))
            continue;
        if (String candidate = title.substring(0, length) + "..."; sizeOf(candidate).width <= width)
            return candidate;
    }
    return title;
}

} // namespace

TabStrip::TabStrip(Contents contents)
    : mContents(std::move(contents))
{
    const double textHeight = measureTabs();
    squeezeInactiveTabs();
    placeTabs(textHeight);
}

Font TabStrip::titleFont()
{
    return Font::labelFontOfSize(Font::systemFontSizeForControlSize(Platform::ControlSize::Mini));
}

double TabStrip::closeButtonRoom(std::size_t index) const
{
    return mContents.hasCloseButton && index == mContents.activeIndex ? kCloseButtonRoom : 0;
}

double TabStrip::measureTabs()
{
    double textHeight = 0;
    for (const String& title : mContents.titles) {
        const Platform::Size size = sizeOf(title);
        // The size of mTabs is the index of the tab about to be added. A title 40.2 wide gives
        // 46.2, rounded up to 47, or 60 if it is active and has a close button.
        const double width = std::ceil(size.width + 2 * kTitleMargin + closeButtonRoom(mTabs.size()));
        mTabs.push_back({.rect = {0, headerArea().y(), width, mContents.tabHeight}, .title = title});
        textHeight = std::max(textHeight, size.height);
    }
    return textHeight;
}

// Shares what the active tab leaves among the others in proportion to their widths. With an area
// of 200, an active tab of 80 and two others of 100, the factor is 120 / 200, so each becomes 60.
// An active tab wider than the area gives a factor of 0.
void TabStrip::squeezeInactiveTabs()
{
    double total = 0;
    for (const Tab& tab : mTabs)
        total += tab.rect.width();
    if (mTabs.size() < 2 || total <= tabArea().width())
        return;

    const double activeWidth = activeTab()->rect.width();
    const double factor = std::max(0.0, (tabArea().width() - activeWidth) / (total - activeWidth));
    for (Tab& tab : mTabs) {
        if (&tab != activeTab())
            tab.rect.size.width *= factor;
    }
}

void TabStrip::placeTabs(double textHeight)
{
    double x = tabArea().x();
    for (std::size_t i = 0; i < mTabs.size(); ++i) {
        Tab& tab = mTabs[i];
        tab.rect.origin.x = x;
        x = tab.rect.maxX();

        // The tallest title sets the height for all, so that the titles line up.
        tab.titleRect = tab.rect.inset(kTitleMargin, (tab.rect.height() - textHeight) / 2);
        tab.titleRect.origin.x += closeButtonRoom(i);
        tab.titleRect.size.width -= closeButtonRoom(i);
        if (i != mContents.activeIndex)
            tab.title = shrinkToFit(tab.title, tab.titleRect.width());
    }
}

std::optional<std::size_t> TabStrip::tabIndexAt(Platform::Point point) const
{
    for (std::size_t i = 0; i < mTabs.size(); ++i) {
        if (mTabs[i].rect.containsMouse(point, false))
            return i;
    }
    return std::nullopt;
}

Rect TabStrip::headerAreaOf(const Rect& bounds, double tabHeight)
{
    return {bounds.x(), bounds.maxY() - tabHeight, bounds.width(), tabHeight};
}

Rect TabStrip::tabArea() const
{
    Rect area = headerArea();
    // The context button is a square as high as the strip. With a strip 300 wide and 20 high, the
    // tabs get 272.
    area.size.width -= mContents.tabHeight + kContextButtonGap;
    return area;
}

Rect TabStrip::contextRect() const
{
    const double side = mContents.tabHeight;
    return Rect(headerArea().maxX() - side, headerArea().y(), side, side)
        .inset(kContextButtonInset, kContextButtonInset);
}

Rect TabStrip::closeButtonRect() const
{
    const Tab* tab = activeTab();
    if (!tab || !mContents.hasCloseButton)
        return {};
    return {tab->rect.x() + kTitleMargin, tab->rect.midY() - kCloseButtonSide / 2, kCloseButtonSide, kCloseButtonSide};
}

Rect TabStrip::toolTipRect(std::size_t index) const
{
    // The close button's place is left out even where there is none.
    Rect rect = mTabs[index].rect;
    if (index == mContents.activeIndex) {
        rect.origin.x += kCloseButtonRoom;
        rect.size.width -= kCloseButtonRoom;
    }
    return rect;
}

} // namespace Tavon::Ardenix
