/*
 * Lays out, draws and hit-tests two colour swatches and a switch button. Before each drawing
 * viewWillDraw rebuilds the paths and tool tips from the current settings; drawRect then paints
 * those paths and mouseDown tests clicks against them. So clicks are judged by the layout last
 * drawn. The paths are kept by active and inactive swatch, and mForegroundSelected tells which of
 * them is the primary one. A click changes nothing here but is reported to the delegate.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorIndicator.h"

#include "Platform/Graphics/Context.h"

#include <cmath>

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Rect;

namespace {

// Shares of the width left after padding. The primary and switch shares add up to 1, so without
// padding the button ends where the primary swatch begins.
constexpr double kPrimaryShare = 0.73;
constexpr double kSecondaryShare = 0.6;
constexpr double kSwitchShare = 0.27;
constexpr double kSquareCornerRadius = 6;

BezierPath ovalIn(const Rect& square, double inset, double lineWidth)
{
    BezierPath oval = BezierPath::withOvalInRect(square.inset(inset, inset));
    oval.setLineWidth(lineWidth);
    return oval;
}

void fillAndStroke(const BezierPath& path, const Platform::Color& fill, const Platform::Color& stroke)
{
    path.fill(fill);
    path.stroke(stroke);
}

} // namespace

void TAColorIndicator::setEnabled(bool enabled)
{
    // The exchange stores the new value and yields the old one, so setting the same value again
    // costs no redraw.
    if (std::exchange(mEnabled, enabled) != enabled)
        setNeedsDisplay();
}

void TAColorIndicator::setPrimaryColorActive(bool active)
{
    // The paths were laid out for the old flag, and mouseDown reads them together with the new
    // one; the redraw brings the two back in step.
    mForegroundSelected = active;
    setNeedsDisplay();
}

bool TAColorIndicator::exposesBinding(Platform::ViewBinding binding) const
{
    return binding == Platform::ViewBinding::Enabled || View::exposesBinding(binding);
}

void TAColorIndicator::viewWillDraw()
{
    // Emptied first because the square layout fills just the outer ring, and circles left from an
    // earlier layout would still take clicks.
    mActiveOuterRing = mActiveInnerRing = mInactiveSwatch = mPrimaryPreview = mSecondaryPreview = BezierPath();
    const Rect area = bounds();
    Rect primary;
    Rect secondary;
    if (mCircularSwatch) {
        // The sizes follow the width; the height only places the secondary swatch and the button.
        const double diameter = area.width() - 2 * mPadding;
        // In a 100 by 100 view without padding, the primary swatch is 73 wide at (27, 0), the
        // secondary 60 wide at (0, 40) and the button 27 wide at (0, 13). Padding shrinks all
        // three, but they stay against the edges of the bounds.
        const double large = kPrimaryShare * diameter;
        const double small = kSecondaryShare * diameter;
        const double button = kSwitchShare * diameter;
        primary = {area.x() + area.width() - large, area.y(), large, large};
        secondary = {area.x(), area.y() + area.height() - small, small, small};
        mSwitchButtonRect = {area.x(), area.y() + area.height() - small - button, button, button};
        layOutCircles(primary, secondary);
    } else {
        mActiveOuterRing = BezierPath::withRoundedRect(area, kSquareCornerRadius, kSquareCornerRadius);
        mActiveOuterRing.setLineWidth(1.0);
        primary = area;
    }

    // This runs before every drawing, so without the removal the tool tip areas would pile up. The
    // callbacks read the text when it is asked for, so a new text needs no new layout.
    removeAllToolTips();
    addToolTipRect(primary, [this](Platform::Point) { return mForegroundTooltip; });
    if (!secondary.isEmpty())
        addToolTipRect(secondary, [this](Platform::Point) { return mBackgroundTooltip; });
}

void TAColorIndicator::layOutCircles(const Rect& primary, const Rect& secondary)
{
    const double active = mActiveStrokeWidth;
    const Rect& activeSquare = mForegroundSelected ? primary : secondary;
    const Rect& otherSquare = mForegroundSelected ? secondary : primary;
    // A stroke lies half on each side of its path. With an active width of 2 the outer ring, inset
    // by 0.5, covers the outermost point, and the inner ring, inset by 1.5, covers the next one.
    mActiveOuterRing = ovalIn(activeSquare, active / 4, active / 2);
    mActiveInnerRing = ovalIn(activeSquare, 3 * active / 4, active / 2);
    mInactiveSwatch = ovalIn(otherSquare, mInactiveStrokeWidth / 2, mInactiveStrokeWidth);

    BezierPath& preview = mForegroundSelected ? mPrimaryPreview : mSecondaryPreview;
    // For a swatch 73 wide and an active width of 2 this is round(36.5 - (1 + 1.5)) = 34. Its 1
    // point stroke then reaches 34.5, just where the inner ring ends.
    const double radius = std::round(activeSquare.width() / 2 - (std::round(active / 4) + 3 * active / 4));
    // The arc runs from 270 through 0 to 90 degrees, the right half; filling closes it along the
    // vertical diameter.
    preview.appendArc(activeSquare.center(), radius, 270, 90);
    preview.setLineWidth(active / 2);
    (mForegroundSelected ? mSecondaryPreview : mPrimaryPreview).setLineWidth(mInactiveStrokeWidth);
}

void TAColorIndicator::drawRect(const Rect&)
{
    Platform::SavedGraphicsState saved;
    if (mCircularSwatch) {
        drawCircles();
    } else {
        // The square form takes no part of the ring colours or the previous colour.
        mActiveOuterRing.fill(mForegroundColor);
        mActiveOuterRing.stroke(Platform::Color::blackColor());
    }
    if (mSwitchImage && !mSwitchButtonRect.isEmpty())
        mSwitchImage.drawInRect(mSwitchButtonRect);
}

void TAColorIndicator::drawCircles() const
{
    const BezierPath& activePreview = mForegroundSelected ? mPrimaryPreview : mSecondaryPreview;
    // The primary swatch always lies over the secondary one.
    if (mForegroundSelected)
        fillAndStroke(mInactiveSwatch, mBackgroundColor, mInactiveBorderColor);
    // The fill goes before both rings so that they cover its edge, and the preview goes after it,
    // or the fill would hide it.
    mActiveInnerRing.fill(mForegroundSelected ? mForegroundColor : mBackgroundColor);
    mActiveInnerRing.stroke(mActiveInnerBorderColor);
    mActiveOuterRing.stroke(mActiveOuterBorderColor);
    fillAndStroke(activePreview, mPreviousColor, mPreviousColor);
    if (!mForegroundSelected)
        fillAndStroke(mInactiveSwatch, mForegroundColor, mInactiveBorderColor);
}

void TAColorIndicator::mouseDown(const Platform::Event& event)
{
    const Platform::Point point = locationOf(event);
    // A double click reports twice: its first press arrives as a plain select, the second as a
    // double select. Further quick presses count as double too.
    const bool twice = event.clickCount >= 2;
    // Where the circles overlap, the primary one is asked first, to match its place on top.
    const BezierPath& primary = mForegroundSelected ? mActiveOuterRing : mInactiveSwatch;
    const BezierPath& secondary = mForegroundSelected ? mInactiveSwatch : mActiveOuterRing;
    if (mSwitchImage && mSwitchButtonRect.contains(point))
        report(&TAColorIndicatorDelegate::colorIndicatorDidSwitch);
    else if (primary.containsPoint(point))
        report(twice ? &TAColorIndicatorDelegate::colorIndicatorDidDoubleSelectForegroundColor
                     : &TAColorIndicatorDelegate::colorIndicatorDidSelectForegroundColor);
    else if (secondary.containsPoint(point))
        report(twice ? &TAColorIndicatorDelegate::colorIndicatorDidDoubleSelectBackgroundColor
                     : &TAColorIndicatorDelegate::colorIndicatorDidSelectBackgroundColor);
}

void TAColorIndicator::report(void (TAColorIndicatorDelegate::*message)(TAColorIndicator&))
{
    // Without a delegate the click is dropped.
    if (const auto receiver = delegate())
        (*receiver.*message)(*this);
}

} // namespace Tavon::Ardenix
