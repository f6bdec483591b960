/*
 * Measures and paints the text of a field, with its bezel and background. Both jobs take the text
 * from displayedText() and the style from textAttributes(), so bullets, font and line breaking
 * agree between them. sizeAround() adds padding and bezel to a text size, and the drawing code
 * takes the same widths off the frame again. drawWithFrame() paints bezel and background first,
 * then calls drawInteriorWithFrame() for the text or the placeholder.
 */
#include "Platform/Views/Controls/TextFieldCell.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Views/Controls/FieldEditor.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr char16_t kBullet = u'\u25CF';
constexpr Size kBezelInset{2, 3};
constexpr double kRoundedBezelRadius = 5;

} // namespace

TextFieldCell::TextFieldCell()
{
    setLineBreakMode(LineBreakMode::WordWrapping);
}

Color TextFieldCell::backgroundColor() const
{
    return mBackgroundColor ? mBackgroundColor : Color::textBackgroundColor();
}

Color TextFieldCell::textColor() const
{
    // A colour that was set wins even when the cell is disabled.
    if (mTextColor)
        return mTextColor;
    if (!isEnabled())
        return Color::disabledControlTextColor();
    return mDrawsBackground ? Color::textColor() : Color::controlTextColor();
}

bool TextFieldCell::wraps() const
{
    return lineBreakMode() == LineBreakMode::WordWrapping || lineBreakMode() == LineBreakMode::CharWrapping;
}

void TextFieldCell::setWraps(bool wraps)
{
    // Comparing first keeps a finer choice: CharWrapping survives setWraps(true), and a truncating
    // mode survives setWraps(false).
    if (wraps != this->wraps())
        setLineBreakMode(wraps ? LineBreakMode::WordWrapping : LineBreakMode::Clipping);
}

std::shared_ptr<FieldEditor> TextFieldCell::fieldEditorForView(View&)
{
    return std::make_shared<FieldEditor>();
}

TextAttributes TextFieldCell::textAttributes() const
{
    // The stored mode is left alone, so wraps() can still be true for a cell whose text is laid
    // out on one line. A truncating mode passes through unchanged.
    const bool mustNotWrap = wraps() && (mEditable || mScrollable);
    return {font(), textColor(), alignment(), mustNotWrap ? LineBreakMode::Clipping : lineBreakMode()};
}

String TextFieldCell::displayedText() const
{
    return mSecure ? String(std::u16string(stringValue().length(), kBullet)) : stringValue();
}

Size TextFieldCell::bezelInset() const
{
    return mBezeled ? kBezelInset : Size();
}

Size TextFieldCell::sizeAround(Size text) const
{
    return {text.width + 2 * (kTextPadding + bezelInset().width), text.height + 2 * bezelInset().height};
}

Size TextFieldCell::cellSize() const
{
    return sizeAround(sizeWithAttributes(displayedText(), textAttributes()));
}

Size TextFieldCell::cellSizeForBounds(const Rect& bounds) const
{
    // sizeAround({}) is the trimming alone. With a bezel its width is 2 * (2 + 2) = 8, so bounds
    // 100 wide leave 92 for the text.
    return sizeAround(boundingSize(displayedText(), bounds.width() - sizeAround({}).width, textAttributes()));
}

Rect TextFieldCell::drawingRectForBounds(const Rect& bounds) const
{
    if (!mBezeled)
        return bounds;
    // Within a bezel, a single line sits in the middle whatever the height.
    const bool isOneLine = mEditable || mScrollable || !wraps();
    // A height of 22 and a line height of 15 give 3.5, floored to 3. When the line is taller than
    // the bounds the margin turns negative, and the limit of 0 below keeps the rectangle from
    // growing past them.
    const double margin = std::floor((bounds.height() - font().lineHeight()) / 2);
    return bounds.inset(kBezelInset.width, isOneLine ? std::max(margin, 0.0) : kBezelInset.height);
}

void TextFieldCell::drawWithFrame(const Rect& frame, View& view)
{
    if (mBezeled && mBezelStyle == TextFieldBezelStyle::Rounded) {
        drawRoundedBezel(frame);
    } else {
        // The fill comes before the frame, which is drawn over it, and stays one point inside a
        // bezel.
        if (mDrawsBackground)
            rectFill(mBezeled ? frame.inset(1, 1) : frame, backgroundColor());
        if (mBezeled)
            Style::draw(Style::Part::SunkenFrame, frame, styleState());
    }
    drawInteriorWithFrame(frame, view);
}

void TextFieldCell::drawRoundedBezel(const Rect& frame) const
{
    // A stroke is centred on its path, so the half point leaves room for the outer half of a line
    // one point wide.
    const auto outline = BezierPath::withRoundedRect(frame.inset(0.5, 0.5), kRoundedBezelRadius, kRoundedBezelRadius);
    if (mDrawsBackground)
        outline.fill(backgroundColor());
    outline.stroke(showsFirstResponder() ? Color::keyboardFocusIndicatorColor() : Color::lightGrayColor());
}

void TextFieldCell::drawInteriorWithFrame(const Rect& frame, View&)
{
    const bool showsPlaceholder = stringValue().isEmpty();
    // Being edited matters only when there is text; an empty cell still draws its placeholder
    // then.
    if (showsPlaceholder ? mPlaceholder.isEmpty() : mIsBeingEdited)
        return;
    TextAttributes attributes = textAttributes();
    if (showsPlaceholder) {
        attributes.foregroundColor = Color::grayColor();
        // A hint too long for the field ends in an ellipsis, rather than cut short at the edge.
        if (attributes.lineBreakMode == LineBreakMode::Clipping)
            attributes.lineBreakMode = LineBreakMode::TruncatingTail;
    }
    drawInRect(showsPlaceholder ? mPlaceholder : displayedText(), drawingRectForBounds(frame).inset(kTextPadding, 0),
        attributes);
}

} // namespace Tavon::Ardenix::Platform
