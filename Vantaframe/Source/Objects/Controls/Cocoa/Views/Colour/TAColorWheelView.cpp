/*
 * Turns presses, drags and dropped colours into hue, saturation, brightness and alpha, and draws
 * the wheel and its markers from them. A press settles whether the ring, the triangle or the
 * sample is held, and the drags that follow act on that choice wherever the pointer goes. The
 * setters of single components neither redraw nor notify, so their callers must do it. Pictures
 * are dropped when they go stale and rebuilt by the next drawing pass.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorWheelView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Vantakit/Public/Color.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Tavon::Ardenix {

using Platform::Color;
using Platform::Point;
using Platform::Rect;

namespace {

double clampToUnit(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

/// What a grey wheel shows of a colour.
Color grayOf(const Color& color)
{
    // The same weights as storePixel() uses, so the sample matches the grey pictures. Pure red
    // becomes 0.299.
    return Color::fromWhite(0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue(), color.alpha());
}

void strokeCircle(Point centre, double radius, std::uint32_t color, double width)
{
    Platform::BezierPath circle;
    circle.appendArc(centre, radius, 0, 360);
    circle.closePath();
    circle.setLineWidth(width);
    circle.stroke(Utility::Color(color).ToNSColor());
}

} // namespace

TAColorWheelView::TAColorWheelView(const Rect& frame)
    : View(frame)
{
    registerForDraggedTypes({std::string(Platform::kColorPasteboardType)});
    doMath();
}

void TAColorWheelView::setHue(double hue)
{
    if (hue == mHue)
        return;
    // A hue past one end lands on the other, not on the nearer one: 1.2 gives 0 and -0.1 gives 1,
    // which are the same red.
    mHue = hue > 1 ? 0 : hue < 0 ? 1 : hue;
    mTriangleImage = {};
}

void TAColorWheelView::setSaturation(double saturation)
{
    // Only the marker depends on this value, so the triangle's picture stays.
    if (saturation != mSaturation)
        mSaturation = clampToUnit(saturation);
}

void TAColorWheelView::setBrightness(double brightness)
{
    if (brightness != mBrightness)
        mBrightness = clampToUnit(brightness);
}

void TAColorWheelView::setAlpha(double alpha)
{
    if (alpha != mAlpha)
        mAlpha = clampToUnit(alpha);
}

Color TAColorWheelView::color() const
{
    return Color::fromHSB(mHue, mSaturation, mBrightness, mAlpha);
}

void TAColorWheelView::setColor(const Color& color, bool shouldNotifyDelegate)
{
    // Neither has components to read, so the wheel keeps its colour and the delegate hears
    // nothing.
    if (!color || color.patternImage())
        return;
    setHue(color.hue());
    setSaturation(color.saturation());
    setBrightness(color.brightness());
    setAlpha(color.alpha());
    if (shouldNotifyDelegate)
        notifyDelegate();
    setNeedsDisplay();
}

void TAColorWheelView::setGrayscale(bool grayscale)
{
    if (grayscale == mGrayscale)
        return;
    mGrayscale = grayscale;
    mRingImage = {};
    mTriangleImage = {};
    setNeedsDisplay();
}

void TAColorWheelView::setFrame(const Rect& frame)
{
    // Compared before the base class stores the new frame; afterwards the sizes would always
    // match. A mere move keeps both pictures.
    const bool sameSize = frame.size == this->frame().size;
    View::setFrame(frame);
    if (sameSize)
        return;
    // A live resize stretches the old triangle until it ends.
    if (!inLiveResize())
        mTriangleImage = {};
    mRingImage = {};
    // A press may come before the first drawing pass.
    doMath();
}

void TAColorWheelView::viewDidEndLiveResize()
{
    mTriangleImage = {};
    setNeedsDisplay();
}

void TAColorWheelView::drawRect(const Rect&)
{
    doMath();
    constexpr double kStretchLimit = 3;
    // Needs the bounds that doMath() has just set. A picture 50 pixels wide is stretched until the
    // triangle is wider than 150 points, then dropped for drawTriangle() to rebuild.
    if (inLiveResize() && mTriangleImage
        && (mTriangleBounds.size.width > kStretchLimit * mTriangleImage.pixelsWide()
            || mTriangleBounds.size.height > kStretchLimit * mTriangleImage.pixelsHigh()))
        mTriangleImage = {};

    Platform::SavedGraphicsState saved;
    drawRing();
    drawTriangle();
    drawSampleInRect(sampleLocation());
    drawHueSelection();
    drawSaturationValueSelection();
}

void TAColorWheelView::drawSampleInRect(const Rect& rect) const
{
    if (!mPreviewShowing)
        return;
    const Color current = mGrayscale ? grayOf(color()) : color();
    // With no previous colour, both halves show the current one.
    const Color previous = !mPreviousColor ? current : mGrayscale ? grayOf(mPreviousColor) : mPreviousColor;
    const Point centre(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
    const double radius = std::round(rect.size.width / 2);

    // The halves overlap by a point, so no seam shows between them.
    Platform::BezierPath left;
    left.appendArc(centre, radius, 90, 270);
    left.fill(current);
    Platform::BezierPath right;
    right.appendArc({centre.x - 1, centre.y}, radius, 270, 90);
    right.fill(previous);
}

void TAColorWheelView::drawHueSelection() const
{
    // Undoes hueAtPoint(): hue 0 lies at 135 degrees, up to the left, and rising hues go
    // clockwise. Hue 0.25 gives 270 + 135 = 405 degrees, which is 45, up to the right.
    const double angle = (1 - mHue) * 2 * std::numbers::pi + 3 * std::numbers::pi / 4;
    const double middle = (mMaxRadius + mMinRadius) / 2;
    const Point centre(mCenterX + 0.5 + middle * std::cos(angle), mCenterY - 0.5 + middle * std::sin(angle));
    const double radius = (mMaxRadius - mMinRadius) / 2;
    // The two circles touch without overlapping: with a radius of 10 and a pen of 2, they cover
    // 9.5 to 10.5 and 8.5 to 9.5.
    strokeCircle(centre, radius, mPenColor, mPenWidth / 2);
    strokeCircle(centre, radius - mPenWidth / 2, mAltPenColor, mPenWidth / 2);
}

void TAColorWheelView::drawSaturationValueSelection() const
{
    const Point centre = trianglePointFromSaturation(mSaturation, mBrightness) + mTriangleBounds.origin;
    strokeCircle(centre, mTargetRadius, mPenColor, mPenWidth / 2);
    strokeCircle(centre, mTargetRadius - mPenWidth / 2, mAltPenColor, mPenWidth / 2);
}

void TAColorWheelView::mouseDown(const Platform::Event& event)
{
    const Point point = locationOf(event);
    const Point trianglePoint = trianglePointFromLocalPoint(point, false);
    // mouseUp() leaves these set, so a press clears them; otherwise a drag begun outside would
    // still move the last part held.
    mSampleDown = mTriangleDown = mRingDown = false;

    if (ringContains(point)) {
        mRingDown = true;
        setHue(hueAtPoint(hueRingPointFromLocalPoint(point)));
    } else if (mTriangleRadius > 0 && mTrianglePath.containsPoint(trianglePoint)) {
        mTriangleDown = true;
        setSaturation(saturationAtPoint(trianglePoint));
        setBrightness(brightnessAtPoint(trianglePoint));
    } else if (mouseInRect(point, sampleLocation())) {
        // Also while the disc is hidden.
        mSampleDown = true;
    } else {
        View::mouseDown(event);
        notifyDragCompleted();
        notifyDragContinue();
        return;
    }
    // The new values are already stored, so a delegate that reads color() in any of these calls
    // gets the picked colour.
    notifyDragContinue();
    notifyDelegate();
    setNeedsDisplay();
    notifyDragContinue();
}

void TAColorWheelView::mouseDragged(const Platform::Event& event)
{
    const Point point = locationOf(event);
    if (mRingDown) {
        // Only the angle counts here, so the pointer may leave the ring during the drag.
        setHue(hueAtPoint(hueRingPointFromLocalPoint(point)));
    } else if (mTriangleDown) {
        // Clamped, unlike the press, so a pointer outside the triangle moves the marker along its
        // edge.
        const Point trianglePoint = trianglePointFromLocalPoint(point, true);
        setSaturation(saturationAtPoint(trianglePoint));
        setBrightness(brightnessAtPoint(trianglePoint));
    } else if (mSampleDown) {
        // Returns when the drop is over. No release follows, so the end of the drag ends the gesture.
        Platform::dragColor(*this, color(), event);
        mSampleDown = false;
        notifyDelegate();
        setNeedsDisplay();
        notifyDragCompleted();
        return;
    } else {
        View::mouseDragged(event);
        return;
    }
    notifyDelegate();
    setNeedsDisplay();
}

void TAColorWheelView::mouseUp(const Platform::Event& event)
{
    // Sent after a press outside the wheel's parts too, so it does not mean that the colour
    // changed.
    notifyDragCompleted();
    View::mouseUp(event);
}

Platform::DragOperation TAColorWheelView::draggingEntered(const Platform::DraggingInfo& info)
{
    const bool hasColor = info.pasteboard.hasType(Platform::kColorPasteboardType);
    // The mask leaves no operation when the pasteboard has no colour or the source does not allow
    // the generic one.
    return info.sourceOperationMask & (hasColor ? Platform::DragOperation::Generic : Platform::DragOperation::None);
}

bool TAColorWheelView::prepareForDragOperation(const Platform::DraggingInfo& info)
{
    // The colour is taken at this step already. If none can be read, the wheel stays as it is and
    // the drop is still accepted.
    if (const auto dropped = info.pasteboard.color())
        setColor(*dropped);
    return true;
}

void TAColorWheelView::notifyDelegate()
{
    if (const auto receiver = delegate())
        receiver->colorWheelDidChangeColor(*this);
}

void TAColorWheelView::notifyDragContinue()
{
    if (const auto receiver = delegate())
        receiver->colorWheelContinueDrag(*this);
}

void TAColorWheelView::notifyDragCompleted()
{
    if (const auto receiver = delegate())
        receiver->colorWheelDragCompleted(*this);
}

} // namespace Tavon::Ardenix
