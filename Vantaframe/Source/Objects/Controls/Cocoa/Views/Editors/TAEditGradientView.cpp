/*
 * Paints the parts of the gradient editor: the colour strip, the ticks, the top markers and the
 * stops. The strip parses its text once, on update, and drawRect replays the colours one unit of
 * width at a time. Markers and stops draw their plain shape first and add a double outline when
 * selected. Stroke coordinates end in .5 so that a line one unit wide fills a whole unit instead
 * of straddling two.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAEditGradientView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr unsigned int kSelectionBlue = 0x748DC8;
constexpr unsigned int kArrowGrey = 0xA9AAAC;

void appendChevron(BezierPath& path, Point from, Point tip, Point to)
{
    // Moving first starts a separate open piece, so the chevron is not joined to what the path
    // already holds.
    path.moveToPoint(from);
    path.lineToPoint(tip);
    path.lineToPoint(to);
}

} // namespace

bool TAEditGradientView::resignFirstResponder()
{
    // The delegate is only told: its answer is dropped, and the view gives up the keyboard either
    // way.
    if (const auto receiver = delegate())
        receiver->resignFirstResponder();
    return true;
}

void TAEditGradientCenterView::updateGradientMapFromString(const String& text)
{
    mGradientArray.clear();
    for (const String& entry : text.split(";")) {
        // Skipped entries take no column, so a ";" at the end adds nothing.
        if (entry.isEmpty())
            continue;
        // The top byte is transparency, not alpha: 2164195328 is 0x80FF0000, red with alpha 1 -
        // 128 / 255, about 0.5. Values from 0x80000000 up do not fit a signed 32-bit integer,
        // hence the wide type.
        const long long value = integerValue(entry);
        const double alpha = 1 - static_cast<double>(value >> 24) / 255;
        mGradientArray.push_back(colorWithPixel(static_cast<unsigned int>(value)).withAlpha(alpha));
    }
}

void TAEditGradientCenterView::drawRect(const Rect&)
{
    // Filled, because a line stroked at a whole x would straddle two columns and let the background through.
    Rect column(bounds().origin, {1, bounds().height()});
    // Colour n fills the unit that starts n to the right of the origin. Nothing is stretched: with
    // fewer colours than units of width, the rest of the strip stays unpainted.
    for (const Color& color : mGradientArray) {
        rectFill(column, color);
        column = column.offset(1, 0);
    }
}

void TAEditGradientTopLineView::drawRect(const Rect&)
{
    // At x 8.5, the same x as the tip of a stop's pointer, so the two line up when their views
    // share a left edge.
    BezierPath::withLine({8.5, 4.5}, {8.5, 14.5}).stroke();
}

void TAEditGradientTopElementView::setIsSelected(bool selected)
{
    mIsSelected = selected;
    setNeedsDisplay();
}

void TAEditGradientTopElementView::drawRect(const Rect&)
{
    const BezierPath square = BezierPath::withRect({11.5, 5.5, 10, 10});
    square.fill(Color::blackColor());
    square.stroke(Color::blackColor());

    // The arrows mirror each other about x 16.5, the middle of the 33-unit width: 8.5 pairs with
    // 24.5, and 3.5 with 29.5.
    BezierPath arrows = BezierPath::withPolygon({{8.5, 5.5}, {8.5, 15.5}, {3.5, 10.5}});
    arrows.appendPath(BezierPath::withPolygon({{24.5, 5.5}, {24.5, 15.5}, {29.5, 10.5}}));
    arrows.stroke(colorWithPixel(kArrowGrey));
    if (!mIsSelected)
        return;

    BezierPath outline = BezierPath::withRect({8.5, 2.5, 16, 16});
    outline.appendRect({9.5, 3.5, 14, 14});
    // Two passes one unit apart make the double line. On the left the tips fall at 0.5 and 1.5,
    // just inside the view.
    for (const double x : {8.5, 9.5})
        appendChevron(outline, {x, 2.5}, {x - 8, 10.5}, {x, 18.5});
    for (const double x : {24.5, 23.5})
        appendChevron(outline, {x, 2.5}, {x + 8, 10.5}, {x, 18.5});
    outline.stroke(colorWithPixel(kSelectionBlue));
}

void TAEditGradientBottomElementView::setIsSelected(bool selected)
{
    mIsSelected = selected;
    setNeedsDisplay();
}

void TAEditGradientBottomElementView::drawRect(const Rect&)
{
    BezierPath shape = BezierPath::withRect({3.5, 3.5, 10, 10});
    // Filled before the pointer is added, so the colour stays in the square while the stroke below
    // outlines both.
    shape.fill(mFillColor);
    appendChevron(shape, {3.5, 13.5}, {8.5, 23.5}, {13.5, 13.5});
    shape.stroke(Color::blackColor());
    if (!mIsSelected)
        return;

    BezierPath outline = BezierPath::withRect({0.5, 0.5, 16, 16});
    outline.appendRect({1.5, 1.5, 14, 14});
    outline.stroke(colorWithPixel(kSelectionBlue));
}

} // namespace Tavon::Ardenix
