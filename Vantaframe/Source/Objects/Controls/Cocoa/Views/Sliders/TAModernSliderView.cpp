/*
 * Draws a slider track and turns presses, drags and arrow keys into values within its range.
 * Changes by the user go through setDoubleValue, which moves the thumb and tells the delegate: in
 * continuous mode as a final value, otherwise as a preview that reportValue confirms later. A
 * press lasts from mouseDown to endPress, and cancelPress ends it early. Delegate calls can change
 * the view's state, so the press and enabled flags are read again after them.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAModernSliderView.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/ValueRange.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAPopupPanel.h"

#include <utility>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr double kTrackHeight = 15;
constexpr double kTrackRadius = 3;
constexpr double kBottomLineHeight = 2;
constexpr double kControlPointWidth = 6;
constexpr double kInnerRingRadius = 6;
constexpr double kOuterRingRadius = 7;
constexpr double kOutlineGray = 128.0 / 255;
constexpr double kKeyStepsPerRange = 100;
constexpr double kLargeKeyStepsPerRange = 10;

void strokeRing(Point center, double radius, const Color& color)
{
    BezierPath::withOvalInRect({center.x - radius, center.y - radius, 2 * radius, 2 * radius}).stroke(color);
}

// Gives 1 for up and right, -1 for down and left, and 0 for other keys, which keyDown passes on.
int directionOfKey(char16_t key)
{
    if (key == KeyCharacter::UpArrow || key == KeyCharacter::RightArrow)
        return 1;
    return key == KeyCharacter::DownArrow || key == KeyCharacter::LeftArrow ? -1 : 0;
}

} // namespace

TAModernSliderView::TAModernSliderView()
{
    addTrackingArea({}, TrackingArea::MouseEnteredAndExited | TrackingArea::InVisibleRect);
}

void TAModernSliderView::setLook(Look look)
{
    mLook = std::move(look);
    setNeedsDisplay();
}

void TAModernSliderView::setBackgroundGradient(Gradient gradient)
{
    mLook.backgroundGradient = std::move(gradient);
    setNeedsDisplay();
}

void TAModernSliderView::setBackgroundColor(const Color& color)
{
    mBackgroundColor = color;
    setNeedsDisplay();
}

void TAModernSliderView::setShowThumb(bool shows)
{
    mShowThumb = shows;
    setNeedsDisplay();
}

void TAModernSliderView::setRange(double minimum, double maximum)
{
    mMinValue = minimum;
    mMaxValue = maximum;
    setNeedsDisplay();
}

// Limits the value and answers whether the thumb moved. In a range of 0 to 10, a value of 12 sets
// 10, and a further 15 answers false, so dragging on past the end tells the delegate nothing.
bool TAModernSliderView::moveThumb(double value)
{
    const double limited = limitToRange(value, mMinValue, mMaxValue);
    if (std::exchange(mValue, limited) == limited)
        return false;
    setNeedsDisplay();
    return true;
}

// Shows a value from outside without telling the delegate. It also becomes the value that a
// cancelled press returns to.
void TAModernSliderView::showValue(double value)
{
    moveThumb(value);
    mRestingValue = mValue;
}

void TAModernSliderView::setDoubleValue(double value)
{
    if (!moveThumb(value))
        return;
    if (mContinuous)
        reportValue();
    else if (const auto listener = delegate())
        listener->updatePreviewValue(mValue);
}

void TAModernSliderView::reportValue()
{
    if (const auto listener = delegate())
        listener->modernSliderValueDidChangedTo(mValue);
}

// The flag is set before the press is cancelled, so whatever the delegate does in between already
// sees a disabled view.
void TAModernSliderView::setEnabled(bool enabled)
{
    mEnabled = enabled;
    setNeedsDisplay();
    if (const auto listener = delegate())
        listener->setModernSliderEnabled(enabled);
    if (!enabled) {
        cancelPress();
        DisabledLook::giveUpKeyboard(*this);
    }
}

void TAModernSliderView::setTitle(const String& title)
{
    if (const auto listener = delegate())
        listener->setModernSliderTitle(title);
}

Rect TAModernSliderView::focusRingMaskBounds() const
{
    return {bounds().minX(), (bounds().size.height - kTrackHeight) / 2, bounds().size.width, kTrackHeight};
}

bool TAModernSliderView::becomeFirstResponder()
{
    setNeedsDisplay();
    return true;
}

bool TAModernSliderView::resignFirstResponder()
{
    setNeedsDisplay();
    return true;
}

void TAModernSliderView::viewWillMoveToWindow(Window* newWindow)
{
    // A press belongs to the window it began in, so it cannot go on in another one or in none.
    if (newWindow != window())
        cancelPress();
}

// With a range of 0 to 10 and a width of 200, x 50 gives 2.5. An x outside the view gives a value
// outside the range, which moveThumb then limits.
double TAModernSliderView::valueAt(double x) const
{
    return x * (mMaxValue - mMinValue) / bounds().size.width + mMinValue;
}

// In precision mode the pointer's distance from the starting value is divided by
// kPrecisionDivisor. With a start of 4 and a raw value of 6, the result is 4 + 2 /
// kPrecisionDivisor.
double TAModernSliderView::draggedValue(const Event& event) const
{
    const double raw = valueAt(locationOf(event).x);
    return mPrecisionStartValue ? *mPrecisionStartValue + (raw - *mPrecisionStartValue) / kPrecisionDivisor : raw;
}

void TAModernSliderView::saveLocation(const Event& event)
{
    // Limited to the view, because a precision drag may take its starting value from here and that
    // must lie within the range.
    mSavedLocation = limitToRange(locationOf(event).x, 0, bounds().size.width);
}

// The start is taken once, when Command is first seen, and kept until it is let go. Taking it anew
// at each event would make the divisor act on a moving base.
void TAModernSliderView::updatePrecisionForEvent(const Event& event)
{
    if (!event.hasModifier(kCommandKeyMask))
        mPrecisionStartValue.reset();
    else if (!mPrecisionStartValue)
        mPrecisionStartValue = valueAt(mSavedLocation);
}

void TAModernSliderView::mouseDown(const Event& event)
{
    extendedToolTip().close();
    // The window is held because committing an edit may close it.
    if (const auto ownWindow = retain(window()); ownWindow && mEnabled) {
        ownWindow->makeKeyWindow();
        ownWindow->makeFirstResponder(this);
    }
    // Taking the keyboard commits an edit, which can disable or remove the view.
    if (!mEnabled || !window())
        return;

    mMousePressed = true;
    // Must come before the first move of the thumb, or cancelPress would return to a value of this
    // same press.
    mRestingValue = mValue;
    setNeedsDisplay();
    saveLocation(event);
    updatePrecisionForEvent(event);
    // Catches Command going down or up in the middle of a press; mouseDragged does not look at the
    // modifiers itself.
    mFlagsMonitor =
        Application::shared().addLocalMonitor(eventMask(EventType::FlagsChanged), [this](const Event& change) {
            updatePrecisionForEvent(change);
            return false;
        });
    // rangeGradient depends on whether the window is key, so losing that needs a redraw.
    mResignKeyObserver = NotificationCenter::defaultCenter().addObserver(
        kWindowDidResignKeyNotification, window(), [this](const Notification&) { setNeedsDisplay(); });

    if (const auto listener = delegate())
        listener->setModernSliderDragging(true);
    // The delegate may have ended the press in the call above, and the value must then stay as it
    // is.
    if (mMousePressed)
        setDoubleValue(valueAt(locationOf(event).x));
}

void TAModernSliderView::mouseDragged(const Event& event)
{
    if (!mMousePressed)
        return;
    saveLocation(event);
    setDoubleValue(draggedValue(event));
}

void TAModernSliderView::mouseUp(const Event& event)
{
    if (!mMousePressed)
        return;
    // Worked out first, because endPress forgets the precision start and a precise drag would jump
    // to the raw value.
    const double value = draggedValue(event);
    endPress();
    // In continuous mode the changes were reported as they happened. Otherwise this is the one
    // final report of the press, sent even if the value did not change.
    if (mEnabled && !mContinuous) {
        setDoubleValue(value);
        reportValue();
    }
}

void TAModernSliderView::cancelPress()
{
    // What has only been previewed will never be written, so it must not stay on show.
    if (mMousePressed && !mContinuous)
        setDoubleValue(mRestingValue);
    endPress();
}

void TAModernSliderView::endPress()
{
    // Makes a second call harmless, so the delegate hears of the end once. The flag is cleared
    // before that call, and a cancelPress made from within it finds no press.
    if (!std::exchange(mMousePressed, false))
        return;
    mPrecisionStartValue.reset();
    mFlagsMonitor.cancel();
    setNeedsDisplay();

    const auto self = retain(this);
    if (const auto listener = delegate())
        listener->setModernSliderDragging(false);
}

void TAModernSliderView::mouseEntered(const Event&)
{
    mMouseEntered = true;
    setNeedsDisplay();
}

void TAModernSliderView::mouseExited(const Event&)
{
    mMouseEntered = false;
    setNeedsDisplay();
}

std::shared_ptr<Platform::Menu> TAModernSliderView::menuForEvent(const Platform::Event& event)
{
    return mEnabled ? View::menuForEvent(event) : DisabledLook::noMenu();
}

// An arrow key moves by a hundredth of the range, or by a tenth with Command. In a range of 0 to
// 50 that is 0.5 or 5.
void TAModernSliderView::keyDown(const Event& event)
{
    const int direction = directionOfKey(event.keyCharacter());
    if (!mEnabled || direction == 0) {
        View::keyDown(event);
        return;
    }
    const double steps = event.hasModifier(kCommandKeyMask) ? kLargeKeyStepsPerRange : kKeyStepsPerRange;
    setDoubleValue(mValue + direction * (mMaxValue - mMinValue) / steps);
    // A key press has no release to confirm it, so a value that was just previewed is made final
    // here.
    reportValue();
}

// A slider with the keyboard in a key window, or one inside a popup panel, looks as if it were
// being dragged. Being disabled overrides all of this.
const Gradient& TAModernSliderView::rangeGradient() const
{
    if (!mEnabled)
        return mLook.thumbCircular ? mLook.disabledTrackGradient : mLook.disabledGradient;
    const bool hasKeyboard = window() && window()->isKeyWindow() && window()->firstResponder() == this;
    const bool looksDragged = mMousePressed || hasKeyboard || dynamic_cast<const TAPopupPanel*>(window());
    return looksDragged ? mLook.draggingGradient : mLook.enabledGradient;
}

void TAModernSliderView::drawRect(const Rect&)
{
    // The track keeps its height and is centred: in a view 21 high it runs from y 3 to 18.
    // focusRingMaskBounds uses the same sum and must change with it.
    const Rect track{bounds().minX(), (bounds().size.height - kTrackHeight) / 2, bounds().size.width, kTrackHeight};
    const auto outline = BezierPath::withRoundedRect(track.inset(1, 1), kTrackRadius, kTrackRadius);
    rectFill(track, mBackgroundColor);
    mLook.backgroundGradient.drawInBezierPath(outline, 0);

    const double fraction = fractionOfRange(mValue, mMinValue, mMaxValue);
    if (mLook.thumbCircular)
        drawCircular(track, outline, fraction);
    else
        drawFlat(track, fraction);
}

// On a track 200 wide, a fraction of 0.25 fills the first 50 points and puts the handle from 47 to
// 53. The bottom line is drawn after the fill, so it stays visible along the whole track.
void TAModernSliderView::drawFlat(const Rect& track, double fraction) const
{
    const double position = track.size.width * fraction;
    rangeGradient().drawInRect({track.minX(), track.minY(), position, kTrackHeight}, 0);
    rectFill({track.minX(), track.minY(), track.size.width, kBottomLineHeight}, mLook.bottomLineColor);
    if (mEnabled && (mMouseEntered || mMousePressed || mShowThumb)) {
        rectFill({position - kControlPointWidth / 2, track.minY() + kBottomLineHeight, kControlPointWidth,
                     kTrackHeight - kBottomLineHeight},
            mLook.controlPointColor);
    }
}

void TAModernSliderView::drawCircular(const Rect& track, const BezierPath& outline, double fraction) const
{
    if (!mEnabled)
        rangeGradient().drawInRect(track, 0);
    outline.stroke(Color::fromWhite(kOutlineGray));

    // The centre keeps one inner radius away from both ends. On a track 200 wide it runs from 6 to
    // 194, with 100 at the middle.
    const Point center{(track.size.width - 2 * kInnerRingRadius) * fraction + kInnerRingRadius, track.center().y};
    strokeRing(center, kOuterRingRadius, mEnabled ? mLook.thumbOuterCircleColor : mLook.disabledThumbOuterCircleColor);
    strokeRing(center, kInnerRingRadius, mEnabled ? mLook.thumbInnerCircleColor : mLook.disabledThumbInnerCircleColor);
}

} // namespace Tavon::Ardenix
