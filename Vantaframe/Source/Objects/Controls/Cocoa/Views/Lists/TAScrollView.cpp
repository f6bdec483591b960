/*
 * Paints the scrollers and border in theme colours and assembles the scroll view around a
 * document. Each scroller colour is stored twice: in the scroll view, for its getter, and in the
 * scrollers, which draw with it. The setters pass a colour on through passToScrollers, so a
 * scroller installed later does not receive it by itself.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"

#include <utility>

namespace Tavon::Ardenix {

namespace {

// Taken off the left and right only: a knob 15 points wide is drawn 11 wide, at full length.
constexpr double kKnobInset = 2;
constexpr double kKnobRadius = 3;

} // namespace

void TAScroller::drawKnobSlotInRect(const Platform::Rect& rect, bool highlight)
{
    if (mBackgroundColor)
        rectFill(rect, mBackgroundColor);
    else
        Scroller::drawKnobSlotInRect(rect, highlight);
    // Drawn after the slot, whose fill would otherwise cover it.
    Platform::BezierPath::withLine(rect.origin, {rect.x(), rect.maxY()}).stroke(mBezelsColor);
}

void TAScroller::drawKnob()
{
    const Platform::Rect knob = rectForPart(Platform::ScrollerPart::Knob).inset(kKnobInset, 0);
    // The test for an empty knob guards only the themed shape; the standard knob is left to the
    // base class.
    if (!mKnobColor)
        Scroller::drawKnob();
    else if (!knob.isEmpty())
        Platform::BezierPath::withRoundedRect(knob, kKnobRadius, kKnobRadius).fill(mKnobColor);
}

void TAScrollView::setThemedDocumentView(std::shared_ptr<Platform::View> document, Platform::BorderType border)
{
    setContentView(std::make_shared<TAClipView>());
    setBorderType(border);
    // This scroller starts with null colours, so the scroller colours have to be set after this
    // call to show on it.
    setVerticalScroller(std::make_shared<TAScroller>());
    setHasVerticalScroller(true);
    setAutohidesScrollers(true);
    setDocumentView(std::move(document));
}

TAScroller* TAScrollView::verticalScroller() const
{
    return dynamic_cast<TAScroller*>(ScrollView::verticalScroller());
}

TAScroller* TAScrollView::horizontalScroller() const
{
    return dynamic_cast<TAScroller*>(ScrollView::horizontalScroller());
}

void TAScrollView::setScrollerBackgroundColor(const Platform::Color& color)
{
    mScrollerBackgroundColor = color;
    passToScrollers(&TAScroller::setBackgroundColor, color);
}

void TAScrollView::setScrollerKnobColor(const Platform::Color& color)
{
    mScrollerKnobColor = color;
    passToScrollers(&TAScroller::setKnobColor, color);
}

void TAScrollView::setScrollerBezelsColor(const Platform::Color& color)
{
    mScrollerBezelsColor = color;
    passToScrollers(&TAScroller::setBezelsColor, color);
}

// The pointer to a member lets the three colour setters share one loop. A scroller that is absent
// or of another class comes back as null and is skipped.
void TAScrollView::passToScrollers(
    void (TAScroller::*setter)(const Platform::Color&), const Platform::Color& color) const
{
    for (TAScroller* scroller : {horizontalScroller(), verticalScroller()}) {
        if (scroller)
            (scroller->*setter)(color);
    }
}

void TAScrollView::drawRect(const Platform::Rect& dirtyRect)
{
    // The base draws first, so that the border lies on top.
    ScrollView::drawRect(dirtyRect);
    // The border is where a list shows that it has the keyboard, which its own colour would hide.
    frameRect(bounds(), holdsKeyboard() ? Platform::Color::keyboardFocusIndicatorColor() : mBorderColor);
}

} // namespace Tavon::Ardenix
