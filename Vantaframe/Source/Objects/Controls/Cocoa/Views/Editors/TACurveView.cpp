/*
 * Draws four tone curves on a grid of 256 units and reports presses and drags on it. setLine turns
 * a curve's text into points, and setColorSelect chooses the curve that shows anchors and can be
 * picked. The mouse handlers alter no curve: they give the delegate a place and the held modifier
 * key, and a new shape arrives only through setLine. Points are kept with y growing upward but
 * reported with y measured down from the top.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TACurveView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr double kGridSize = 256;
constexpr std::size_t kGridStep = 64;
constexpr double kLineWidth = 2;
constexpr double kPointSize = 2;
constexpr double kAnchorSize = 8;
constexpr double kTolerance = 4;

bool isNear(Point a, Point b)
{
    // Tests a square, not a circle: a point off by 4 on both axes is still near. A sample that is
    // no number is near nothing.
    return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
}

int modelY(Point point)
{
    // Flips y and holds it to the grid: 200 gives 56, and -5 gives 261, which is cut to 256. The x
    // of a drag gets no such limit.
    return static_cast<int>(std::clamp(kGridSize - std::round(point.y), 0.0, kGridSize));
}

void strokeLine(Point from, Point to, const Color& color)
{
    BezierPath line = BezierPath::withLine(from, to);
    line.setLineWidth(kLineWidth);
    line.stroke(color);
}

void fillSquares(const std::vector<Point>& centers, double size, const Color& color, const Rect& dirtyRect)
{
    for (const Point center : centers) {
        if (const Rect square = Rect(center, {}).centered({size, size}); square.intersects(dirtyRect))
            rectFill(square, color);
    }
}

/// Each sample is a square of its own, and a line joins it to the next, so that a steep stretch shows no gaps.
void drawCurve(const std::vector<Point>& samples, const Color& color, const Rect& dirtyRect)
{
    // Far off the grid the line only goes up or down, and a sample that is no number breaks it.
    BezierPath line;
    // Starts true so that the first usable sample moves the pen instead of drawing to it. For
    // outputs 10, NaN, 30, 40 the path moves to 10, then moves to 30 and draws to 40.
    bool broken = true;
    for (const Point sample : samples) {
        const bool isNumber = !std::isnan(sample.y);
        const Point kept{sample.x, isNumber ? std::clamp(sample.y, -kGridSize, 2 * kGridSize) : 0.0};
        if (isNumber && broken)
            line.moveToPoint(kept);
        else if (isNumber)
            line.lineToPoint(kept);
        broken = !isNumber;
    }
    line.setLineWidth(kPointSize);
    line.stroke(color);
    fillSquares(samples, kPointSize, color, dirtyRect);
}

} // namespace

std::vector<Point> TACurveView::Curve::anchors() const
{
    std::vector<Point> anchors;
    // With 256 samples the inputs are 0, 64, 128, 192 and 256, and the last is pulled back to
    // sample 255, so the end of the curve has an anchor too. With 100 samples only 0 and 64
    // remain. The pull-back needs at least one sample, or size() - 1 would wrap round.
    for (std::size_t input = 0; input <= kGridSize && input <= points.size(); input += kGridStep)
        anchors.push_back(points[std::min(input, points.size() - 1)]);
    return anchors;
}

void TACurveView::setColorSelect(const String& name)
{
    mColorSelect = name;
    // Cleared first, so an unknown name leaves no curve to pick and no anchors. The pointer refers
    // to a member of this view, so later text for that curve needs no new selection.
    mEdited = nullptr;
    for (const Curve* curve : curves()) {
        if (name == String(curve->name))
            mEdited = curve;
    }
    setNeedsDisplay();
}

void TACurveView::setLine(Curve& curve, const String& text)
{
    curve.text = text;
    curve.points.clear();
    // The count so far serves as x: "0,128,255" gives (0, 0), (1, 128) and (2, 255). The list was
    // just emptied, so it keeps its promise of never being empty only because the split yields at
    // least one entry.
    for (const String& entry : text.split(","))
        curve.points.emplace_back(static_cast<double>(curve.points.size()), static_cast<float>(entry.doubleValue()));
    setNeedsDisplay();
}

void TACurveView::drawRect(const Rect& dirtyRect)
{
    rectFill(dirtyRect, Color::lightGrayColor());
    for (double at = kGridStep; at < kGridSize; at += kGridStep) {
        strokeLine({at, 0}, {at, kGridSize}, Color::whiteColor());
        strokeLine({0, at}, {kGridSize, at}, Color::whiteColor());
    }
    for (const Curve* curve : curves())
        drawCurve(curve->points, curve->color, dirtyRect);
    // The diagonal goes over the curves, and the anchors go last so that nothing hides them.
    strokeLine({0, 0}, {kGridSize, kGridSize}, Color::blackColor());
    if (mEdited)
        fillSquares(mEdited->anchors(), kAnchorSize, mEdited->color, dirtyRect);
}

std::optional<Point> TACurveView::checkInCurve(Point point) const
{
    if (!mEdited)
        return std::nullopt;
    // Takes the first sample in reach by input, not the nearest: on a flat curve a press at x 100
    // finds sample 96.
    const auto hit = std::ranges::find_if(mEdited->points, [point](Point sample) { return isNear(sample, point); });
    if (hit == mEdited->points.end())
        return std::nullopt;

    Point snapped = *hit;
    // A second snap, from the sample to an anchor: on a flat curve a press at x 66 finds sample
    // 62, which is within 4 of the anchor at 64 and becomes it.
    for (const Point anchor : mEdited->anchors()) {
        if (isNear(anchor, snapped))
            snapped = anchor;
    }
    return snapped;
}

Point TACurveView::roundedLocationOf(const Event& event) const
{
    const Point point = locationOf(event);
    // Rounded here because the later casts to int would cut toward zero.
    return {std::round(point.x), std::round(point.y)};
}

void TACurveView::mouseDown(const Event& event)
{
    if (!isEnabled())
        return;
    const auto picked = checkInCurve(roundedLocationOf(event));
    if (const auto receiver = delegate(); receiver && picked)
        receiver->pickCurveLine(*this, static_cast<int>(picked->x), modelY(*picked), mPressedFunctionKey);
    // A press also counts as the first drag, at the pointer's own place and not the snapped one,
    // even when no curve was hit. The pick must be reported before it.
    mouseDragged(event);
}

void TACurveView::mouseDragged(const Event& event)
{
    if (!isEnabled())
        return;
    const Point point = roundedLocationOf(event);
    if (const auto receiver = delegate())
        receiver->onMouseDrag(*this, static_cast<int>(point.x), modelY(point), mPressedFunctionKey);
}

void TACurveView::mouseUp(const Event&)
{
    if (!isEnabled())
        return;
    // No real drag can have this y, since modelY stays within 0 to 256.
    if (const auto receiver = delegate())
        receiver->onMouseDrag(*this, kEndOfDrag, kEndOfDrag, mPressedFunctionKey);
}

void TACurveView::flagsChanged(const Event& event)
{
    // Works the key out afresh from the modifiers still held, so letting go of them gives kNoKey.
    // Control wins over Shift, and Shift over Option.
    if (event.hasModifier(kControlKeyMask))
        mPressedFunctionKey = kControlKey;
    else if (event.hasModifier(kShiftKeyMask))
        mPressedFunctionKey = kShiftKey;
    else
        mPressedFunctionKey = event.hasModifier(kOptionKeyMask) ? kOptionKey : kNoKey;
}

} // namespace Tavon::Ardenix
