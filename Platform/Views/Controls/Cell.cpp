/*
 * Provides the plain cell, which measures and draws its string, along with the bezel and centring
 * helpers that subclasses use. drawWithFrame() goes straight on to the interior; a subclass with a
 * bezel overrides it and paints that first. Colours come from styleState(), so text drawn with
 * textAttributes() follows the state of the cell.
 */
#include "Platform/Views/Controls/Cell.h"

#include "Platform/Views/View.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

Cell::~Cell() = default;

Size Cell::cellSize() const
{
    return sizeWithAttributes(mStringValue, textAttributes());
}

Size Cell::cellSizeForBounds(const Rect&) const
{
    return cellSize();
}

Rect Cell::drawingRectForBounds(const Rect& bounds) const
{
    return bounds;
}

void Cell::drawWithFrame(const Rect& frame, View& view)
{
    drawInteriorWithFrame(frame, view);
}

void Cell::drawInteriorWithFrame(const Rect& frame, View&)
{
    if (!mStringValue.isEmpty())
        drawInRect(mStringValue, drawingRectForBounds(frame), textAttributes());
}

TextAttributes Cell::textAttributes() const
{
    return {mFont, Style::titleColor(styleState()), mAlignment, mLineBreakMode};
}

Style::State Cell::styleState() const
{
    return {.enabled = mEnabled, .pressed = mHighlighted, .focused = mShowsFirstResponder, .appearance = mAppearance};
}

Rect Cell::standardBezelRect(const Rect& frame) const
{
    // At regular size a frame 30 high gets a bezel of 24 with 3 above and below, and one 18 high
    // gets 18.
    return frame.centered({frame.width(), std::min(frame.height(), standardBezelHeight())});
}

Rect Cell::drawCenteredVertically(const AttributedString& text, const Rect& frame)
{
    if (text.string.isEmpty())
        return {};
    // Only line feeds count, so text that wraps by itself is still centred as one line.
    const auto lines = std::ranges::count(text.string.units(), u'\n') + 1;
    Rect rect = frame.centered({frame.width(), static_cast<double>(lines) * text.attributes.font.lineHeight()});
    rect.origin.y = std::floor(rect.y());
    text.drawInRect(rect);
    return rect;
}

void Cell::didChange() const
{
    // A cell that works without a control has no view to redraw.
    if (mControlView)
        mControlView->setNeedsDisplay();
}

} // namespace Tavon::Ardenix::Platform
