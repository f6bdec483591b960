/*
 * Draws a palette button as a captioned pill or as an icon with a badge, and turns mouse events
 * into messages to its delegate. The flags for a press and for the pointer being inside choose the
 * colours. A press with the move keys arms a move, a long enough drag starts a dragging session,
 * and its end tells the delegate where the button was dropped. Cursor pushes and pops must stay
 * paired across these handlers.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACustomPaletteButton.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Gradient.h"
#include "Platform/Graphics/Text.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

#include <cmath>

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Event;
using Platform::Point;
using Platform::Rect;
using Delegate = TACustomPaletteButtonDelegate;

namespace {

constexpr Platform::ModifierFlags kMoveKeys = Platform::kShiftKeyMask | Platform::kOptionKeyMask;
/// How far the pointer must go before a move starts.
constexpr int kDragThreshold = 7;
constexpr double kArmedAlpha = 0.25;
constexpr double kDragImageAlpha = 0.75;
constexpr double kPillCornerRadius = 8;
constexpr double kGradientAngle = 270;
constexpr double kIconBorderWidth = 2;
/// Only a move's end point matters, so the drag carries an empty picture.
constexpr const char* kTIFFPasteboardType = "public.tiff";

// Serves both the caption and the badge. A text too long for its rectangle is cut at the tail.
Platform::TextAttributes captionAttributes(const Platform::Color& color)
{
    return {Platform::Font::labelFontOfSize(Platform::Font::systemFontSizeForControlSize(Platform::ControlSize::Mini)),
        color, Platform::TextAlignment::Center, Platform::LineBreakMode::TruncatingTail};
}

} // namespace

void TACustomPaletteButton::setEnabled(bool enabled)
{
    mEnabled = enabled;
    setNeedsDisplay();
}

void TACustomPaletteButton::setTextMode(bool textMode)
{
    mTextMode = textMode;
    setNeedsDisplay();
}

void TACustomPaletteButton::setCaption(const Platform::String& caption)
{
    mTitle = caption;
    setNeedsDisplay();
}

void TACustomPaletteButton::setBadgeNumber(const Platform::String& number)
{
    mBadgeNumber = number;
    setNeedsDisplay();
}

bool TACustomPaletteButton::exposesBinding(Platform::ViewBinding binding) const
{
    // Adds the enabled state and the title to whatever the base exposes.
    return binding == Platform::ViewBinding::Enabled || binding == Platform::ViewBinding::Title
        || TAView::exposesBinding(binding);
}

void TACustomPaletteButton::updateTrackingAreas()
{
    TAView::updateTrackingAreas();
    // The old area goes first. Otherwise areas would pile up and one crossing of the pointer could
    // be reported more than once.
    if (mTrackingArea)
        removeTrackingArea(mTrackingArea);
    mTrackingArea = addTrackingArea(
        bounds(), Platform::TrackingArea::MouseEnteredAndExited | Platform::TrackingArea::ActiveInActiveApp);
}

const TACustomPaletteButton::Look& TACustomPaletteButton::currentLook() const
{
    // A press wins over hovering, so a pressed button has the selected look wherever the pointer
    // is.
    if (mIsMouseDown)
        return mSelected;
    return mInTrackingRect ? mMouseOver : mActive;
}

void TACustomPaletteButton::drawRect(const Rect&)
{
    // A named object, so it lasts until the drawing below is done; a temporary would end at once.
    const DisabledLook look(mEnabled);
    if (mTextMode)
        drawTextButton();
    else
        drawIconButton();
}

void TACustomPaletteButton::drawTextButton() const
{
    const Rect b = bounds();
    const Look& look = currentLook();
    const Platform::SavedGraphicsState saved;
    // Only the width follows the view; the pill always spans y 7 to 25. In a view 100 wide it runs
    // from x 1 to 99, and the caption from 5 to 95.
    BezierPath pill = BezierPath::withRoundedRect(
        Rect(b.origin.x + 1, 7, b.size.width - 2, 18), kPillCornerRadius, kPillCornerRadius);
    Platform::Gradient(look.backgroundStart, look.backgroundEnd).drawInBezierPath(pill, kGradientAngle);
    pill.setLineWidth(1);
    pill.stroke(look.border);
    Platform::drawInRect(mTitle, Rect(b.origin.x + 5, 9, b.size.width - 10, 14), captionAttributes(look.text));
}

void TACustomPaletteButton::drawIconButton()
{
    const auto receiver = delegate();
    const Platform::Image image = receiver ? receiver->currentImageForCustomPaletteButton(*this) : Platform::Image();
    // Without a delegate or a picture nothing is drawn, not even the badge or the border.
    if (image.isNull())
        return;

    const Rect b = bounds();
    image.drawInRect(b);
    if (!mBadgeNumber.isEmpty()) {
        // The badge is placed from the right edge. In a view 32 wide the circle runs from 19 to 31
        // and its text from 21 to 29, so both have their middle at 25.
        const double right = b.origin.x + b.size.width;
        BezierPath::withOvalInRect(Rect(right - 13, b.origin.y + 1, 12, 12))
            .fill(Platform::Color::fromRGB(0.31, 0.30, 0.40));
        Platform::drawInRect(
            mBadgeNumber, Rect(right - 11, b.origin.y + 1, 8, 12), captionAttributes(Platform::Color::fromWhite(0.87)));
    }
    // Drawn last, over the picture and the badge. The line is centred on the edge of the bounds,
    // so only half of its width lies inside.
    BezierPath border = BezierPath::withRect(b);
    border.setLineWidth(kIconBorderWidth);
    border.stroke(currentLook().border);
}

void TACustomPaletteButton::mouseDown(const Event& event)
{
    // Held across the delegate's calls, which may delete the control.
    const auto self = shared_from_this();
    // The flags are set before any report, so the delegate meets the button in its pressed state.
    mIsMouseDown = true;
    mPressWasRightClick = false;
    setNeedsDisplay();
    // The move keys are tested first: together with Control they arm a move, and the delegate is
    // not told of the press.
    if (event.hasModifier(kMoveKeys)) {
        mDragStart = event.locationInWindow;
        mInDragMode = true;
        // Fading the button shows that it can now be dragged; mouseUp() or draggingSessionEnded()
        // makes it opaque again.
        setAlphaValue(kArmedAlpha);
    } else if (event.hasModifier(Platform::kControlKeyMask)) {
        // Remembered so that mouseUp() does not report the release of a Control-click as that of a
        // normal press.
        mPressWasRightClick = true;
        report(&Delegate::didReceiveRightMouseDown);
    } else {
        report(&Delegate::didReceiveMouseDown);
    }
    // Balanced by the pop in mouseUp(), or in draggingSessionEnded() when a move has taken place.
    Platform::Cursor::currentCursor().push();
}

void TACustomPaletteButton::mouseUp(const Event& event)
{
    // Keeps the button alive through the report, since its members are still written after that.
    const auto self = shared_from_this();
    Platform::Cursor::pop();
    setAlphaValue(1);
    // A release outside the bounds is not reported, which lets the user back out of a press.
    if (!mPressWasRightClick && mouseInRect(locationOf(event), bounds()))
        report(&Delegate::didReceiveMouseUp);
    mIsMouseDown = false;
    mInDragMode = false;
    mPressWasRightClick = false;
    setNeedsDisplay();
}

void TACustomPaletteButton::mouseDragged(const Event& event)
{
    if (!mInDragMode)
        return;
    const Point moved = event.locationInWindow - mDragStart;
    // Each axis is judged alone and without its fraction: (6, 6) and (6.9, 0) start nothing, while
    // (7, 0) starts a move.
    if (std::abs(static_cast<int>(moved.x)) < kDragThreshold && std::abs(static_cast<int>(moved.y)) < kDragThreshold)
        return;

    Platform::Cursor::closedHandCursor().set();
    // Kept in a member because draggingSessionEnded() needs its size.
    mDragImage = makeDragImage();
    Platform::Pasteboard pasteboard;
    pasteboard.declareTypes({kTIFFPasteboardType});
    pasteboard.setData(std::string(), kTIFFPasteboardType);
    // The image has come as far from the button as the pointer from the press.
    const Point corner = bounds().origin + convertPointFromView(event.locationInWindow, nullptr)
        - convertPointFromView(mDragStart, nullptr);
    // Both points were converted to the view's coordinates before the subtraction, as the corner
    // is a point in the view.
    Platform::beginDraggingSession(*this, mDragImage, corner, event, std::move(pasteboard));
}

Platform::Image TACustomPaletteButton::makeDragImage()
{
    const Platform::Size size = frame().size;
    Platform::Image picture;
    if (!mTextMode) {
        // The picture is fetched before the drawing starts, and only for an icon; a pill needs
        // none.
        if (const auto receiver = delegate())
            picture = receiver->currentImageForCustomPaletteButton(*this);
    }
    const auto draw = [&] {
        if (mTextMode) {
            // A plain grey pill stands for the button, without its caption or theme colours.
            BezierPath::withRoundedRect(Rect(0, 9, size.width, 18), kPillCornerRadius, kPillCornerRadius)
                .fill(Platform::Color::fromWhite(0.53));
        } else {
            picture.drawInRect(Rect(Point(), size), {}, Platform::CompositingOperation::SourceOver, kDragImageAlpha);
        }
    };
    // The window's scale keeps the picture sharp on a high-resolution screen; without a window the
    // scale is 1.
    return Platform::Image::draw(size, draw, window() ? window()->backingScaleFactor() : 1);
}

void TACustomPaletteButton::draggingSessionEnded(Point point, Platform::DragOperation)
{
    // The delegate may remove the button when it is dropped, yet the flags below are still to be
    // reset.
    const auto self = shared_from_this();
    // The delegate gets the middle of the image, not its corner: for an image of 40 by 32, (100,
    // 200) becomes (120, 216).
    if (!mDragImage.isNull())
        point = point + Point(mDragImage.size().width / 2, mDragImage.size().height / 2);
    // Escape gives the move up: the button stays where it is.
    if (const auto receiver = delegate(); receiver && !Platform::isDragCancelled())
        receiver->didDropCustomPaletteButton(*this, point);
    // Undoes what the armed press set up: the flags, the pushed cursor and the faded look. This
    // happens after a cancelled move too.
    mInDragMode = false;
    mIsMouseDown = false;
    Platform::Cursor::pop();
    setAlphaValue(1);
    setNeedsDisplay();
}

void TACustomPaletteButton::mouseMoved(const Event& event)
{
    // The open hand shows that a press with these keys would start a move. Otherwise the base
    // chooses the cursor.
    if (event.hasModifier(kMoveKeys))
        Platform::Cursor::openHandCursor().set();
    else
        TAView::cursorUpdate(event);
}

void TACustomPaletteButton::rightMouseDown(const Event&)
{
    // Reports at once and leaves the press flags alone, so the button does not take its selected
    // look.
    report(&Delegate::didReceiveRightMouseDown);
}

void TACustomPaletteButton::mouseEntered(const Event&)
{
    if (Platform::Window* shown = window()) {
        // The window's own setting is kept so that mouseExited() can put it back. Mouse-moved
        // events are needed for the cursor change in mouseMoved().
        mWasAcceptingMouseEvents = shown->acceptsMouseMovedEvents();
        shown->setAcceptsMouseMovedEvents(true);
        shown->makeFirstResponder(this);
    }
    // Paired with the pop in mouseExited().
    Platform::Cursor::currentCursor().push();
    mInTrackingRect = true;
    report(&Delegate::didReceiveMouseEntered);
}

void TACustomPaletteButton::mouseExited(const Event&)
{
    if (Platform::Window* shown = window())
        shown->setAcceptsMouseMovedEvents(mWasAcceptingMouseEvents);
    mInTrackingRect = false;
    Platform::Cursor::pop();
    // Leaving the button also ends its pressed look. The report comes last, so no member is used
    // after the delegate has been called.
    mIsMouseDown = false;
    report(&Delegate::didReceiveMouseExited);
}

void TACustomPaletteButton::report(void (Delegate::*message)(TACustomPaletteButton&))
{
    // Without a delegate the message is dropped.
    if (const auto receiver = delegate())
        (*receiver.*message)(*this);
}

} // namespace Tavon::Ardenix
