/*
 * Measures and draws a button from its type, state, images and title. Measuring and drawing share
 * imageSize(), imageAdvance() and bezelMargin(), so a change to one of these moves both together.
 * drawWithFrame() paints the bezel, if there is one, and hands over to drawInteriorWithFrame(),
 * which puts the image at the left and the title after it. The setters go through change(), so a
 * value that is already set causes no redraw.
 */
#include "Platform/Views/Controls/ButtonCell.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kImageTitleGap = 4;
// cellSize() adds this on both sides and drawingRectForBounds() takes it off again, so the two
// have to agree.
constexpr double kBezelThickness = 2;

double indicatorSide(ControlSize size)
{
    return forControlSize(size, 14.0, 12.0, 10.0);
}

} // namespace

// A title too long for its button ends in an ellipsis, rather than in a letter cut through that reads as another word.
ButtonCell::ButtonCell()
{
    setAlignment(TextAlignment::Center);
    setLineBreakMode(LineBreakMode::TruncatingTail);
}

void ButtonCell::setButtonType(ButtonType type)
{
    change(mType, type);
    // This runs even if the type stays the same, so an alignment of the caller's own has to be set
    // after the type.
    setAlignment(isCheckable() ? TextAlignment::Left : TextAlignment::Center);
}

ControlState ButtonCell::nextState() const
{
    // Mixed leads to On for every type, and no click leads back to Mixed. Only a radio button
    // stays On when it is On already.
    return stateFrom(mType == ButtonType::Radio || mState != ControlState::On);
}

void ButtonCell::setTitle(const String& title)
{
    setStringValue(title);
    // The empty braces make an empty optional, which sends attributedTitle() back to
    // textAttributes().
    change(mTitleAttributes, {});
}

AttributedString ButtonCell::attributedTitle() const
{
    // Only a plain title follows the state of the cell. An attributed one keeps its own colour,
    // also while the cell is disabled.
    if (!mTitleAttributes)
        return {title(), textAttributes()};

    // The layout of the title stays the cell's, so that it does not matter which of the two was set first.
    return {title(), {mTitleAttributes->font, mTitleAttributes->foregroundColor, alignment(), lineBreakMode()}};
}

void ButtonCell::setAttributedTitle(const AttributedString& title)
{
    setStringValue(title.string);
    change(mTitleAttributes, {title.attributes});
}

double ButtonCell::bezelMargin() const
{
    return hasBezel() ? forControlSize(controlSize(), 10.0, 8.0, 6.0) : 0;
}

Size ButtonCell::imageSize() const
{
    if (mImagePosition == ImagePosition::NoImage)
        return {};
    if (showsIndicator())
        return {indicatorSide(controlSize()), indicatorSide(controlSize())};
    // Taking the larger extent on each axis keeps the title in place when the state swaps the
    // images: 16 by 12 and 12 by 16 reserve 16 by 16.
    const Size first = mImage.size();
    const Size second = mAlternateImage.size();
    return {std::max(first.width, second.width), std::max(first.height, second.height)};
}

double ButtonCell::imageAdvance() const
{
    const double width = imageSize().width;
    // Without an image the gap goes too, so the title starts right at the margin. A regular check
    // box advances it by 14 + 4 = 18.
    return width > 0 ? width + kImageTitleGap : 0;
}

Rect ButtonCell::bezelRect(const Rect& frame) const
{
    return mBezelStyle == BezelStyle::Rounded ? standardBezelRect(frame) : frame;
}

Size ButtonCell::cellSize() const
{
    const Size image = imageSize();
    const double edges = hasBezel() ? 2 * kBezelThickness : 0;
    // An image alone gets neither side margins nor the standard height: 16 by 16 with a bezel
    // makes 20 by 20.
    if (mImagePosition == ImagePosition::ImageOnly)
        return {image.width + edges, image.height + edges};

    const Size text = attributedTitle().size();
    const double height = std::max(text.height, image.height) + edges;
    // A regular bordered button with a text of 50 by 16 and no image comes to 50 + 2 * 10 = 70
    // wide, and its height of 16 + 4 = 20 is raised to 24.
    return {
        text.width + imageAdvance() + 2 * bezelMargin(), hasBezel() ? std::max(height, standardBezelHeight()) : height};
}

Rect ButtonCell::drawingRectForBounds(const Rect& bounds) const
{
    return hasBezel() ? bezelRect(bounds).inset(kBezelThickness, kBezelThickness) : bounds;
}

Rect ButtonCell::titleRectForBounds(const Rect& bounds) const
{
    const Rect content = bounds.inset(bezelMargin(), 0);
    const double advance = imageAdvance();
    return {content.x() + advance, content.y(), content.width() - advance, content.height()};
}

void ButtonCell::drawWithFrame(const Rect& frame, View& view)
{
    if (hasBezel()) {
        Style::State state = styleState();
        state.on = mType == ButtonType::PushOnPushOff && mState == ControlState::On;
        Style::draw(mIsDefault ? Style::Part::DefaultButtonBezel : Style::Part::ButtonBezel, bezelRect(frame), state);
    }
    drawInteriorWithFrame(frame, view);
}

void ButtonCell::drawInteriorWithFrame(const Rect& frame, View& view)
{
    const Rect interior = drawingRectForBounds(frame);
    if (mImagePosition == ImagePosition::ImageOnly) {
        drawImage(interior);
        return;
    }
    // The room is as wide as the wider of the two images, so under the default scaling a narrower
    // one is centred in it.
    if (const double width = imageSize().width; width > 0)
        drawImage({frame.x() + bezelMargin(), interior.y(), width, interior.height()});

    // A title that is too long for the margins may use them rather than lose letters.
    const bool mayUseMargins = hasBezel() && alignment() == TextAlignment::Center;
    // The inset is negative and so widens the rectangle: at regular size 2 - 10 = -8 adds 8 on
    // each side.
    drawTitle(attributedTitle(),
        titleRectForBounds(frame).inset(mayUseMargins ? kBezelThickness - bezelMargin() : 0, 0), view);
}

Rect ButtonCell::drawTitle(const AttributedString& title, const Rect& frame, View&)
{
    return drawCenteredVertically(title, frame);
}

void ButtonCell::drawImage(const Rect& room) const
{
    // Only the origin is rounded, so that centring does not put an image between whole
    // coordinates: 15 in a room of 20 starts at 3 instead of 2.5.
    const auto placed = [&room](Size size) {
        const Rect rect = room.centered(size);
        return Rect({std::round(rect.x()), std::round(rect.y())}, size);
    };

    if (showsIndicator()) {
        Style::State state = styleState();
        state.on = mState == ControlState::On;
        state.mixed = mState == ControlState::Mixed;
        Style::draw(
            mType == ButtonType::Radio ? Style::Part::RadioButton : Style::Part::CheckBox, placed(imageSize()), state);
        return;
    }
    const bool showsState = isCheckable() || mType == ButtonType::Toggle;
    // Mixed shows the ordinary image, and so does On when there is no alternate one. A
    // PushOnPushOff button keeps it too, since its bezel shows the state.
    const Image& image = showsState && mState == ControlState::On && mAlternateImage ? mAlternateImage : mImage;
    drawControlImage(image, placed(scaledImageSize(image.size(), room.size, mImageScaling)), isEnabled());
}

} // namespace Tavon::Ardenix::Platform
