/*
 * Adds drawing helpers on top of the context's basic operations. Coordinate changes become
 * one-step transforms passed to concat, and rectangles and lines become paths stroked with the
 * context's own width and colour. Frames and focus rings instead rely on the area between two
 * outlines, used once as a fill and once as a clip.
 */
#include "Platform/Graphics/Context.h"

#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Graphics/BezierPath.h"

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kFocusRingAlpha = 0.6;

/// The area between two outlines, one inside the other.
BezierPath areaBetween(const Rect& outer, const BezierPath& inner)
{
    BezierPath area = BezierPath::withRect(outer);
    area.appendPath(inner);
    // With the even-odd rule a point inside both outlines counts as outside, whichever way the
    // outlines run.
    area.setWindingRule(WindingRule::EvenOdd);
    return area;
}

} // namespace

void Context::translate(double dx, double dy)
{
    concat(AffineTransform().translate(dx, dy));
}

void Context::scale(double sx, double sy)
{
    concat(AffineTransform().scale(sx, sy));
}

void Context::rotateByRadians(double radians)
{
    concat(AffineTransform().rotateByRadians(radians));
}

void Context::strokeRect(const Rect& rect)
{
    strokeWithState(BezierPath::withRect(rect));
}

void Context::strokeLine(Point from, Point to)
{
    strokeWithState(BezierPath::withLine(from, to));
}

void Context::strokeWithState(BezierPath path)
{
    // The path is a copy, so it can take the context's line width here; cap and join keep the
    // path's defaults.
    path.setLineWidth(lineWidth());
    strokePath(path, strokeColor());
}

void rectFill(const Rect& rect, CompositingOperation operation)
{
    Context& context = Context::current();
    context.fillRect(rect, context.fillColor(), operation);
}

void rectFill(const Rect& rect, const Color& color)
{
    Context::current().fillRect(rect, color, CompositingOperation::SourceOver);
}

void frameRect(const Rect& rect, double width)
{
    // The frame is a filled area, not a stroke, hence the fill colour.
    frameRect(rect, Context::current().fillColor(), width);
}

void frameRect(const Rect& rect, const Color& color, double width)
{
    // The frame lies wholly within the rectangle. When it is too wide to leave a hole, the whole
    // rectangle is filled.
    const Rect inside = rect.inset(width, width);
    if (inside.isEmpty())
        rectFill(rect, color);
    else
        areaBetween(rect, BezierPath::withRect(inside)).fill(color);
}

void drawFocusRing(const Rect& rect)
{
    drawFocusRing(BezierPath::withRect(rect));
}

void drawFocusRing(const BezierPath& path)
{
    const SavedGraphicsState saved;
    // The negative inset grows the bounds by the ring's width on each side, leaving just enough
    // room outside the path.
    areaBetween(path.bounds().inset(-kFocusRingWidth, -kFocusRingWidth), path).addClip();

    // The clip hides the inner half of the stroke.
    BezierPath ring = path;
    // A stroke is centred on its path, so half of the doubled width falls outside.
    ring.setLineWidth(2 * kFocusRingWidth);
    ring.setLineJoinStyle(LineJoinStyle::Round);
    ring.stroke(Color::keyboardFocusIndicatorColor().withAlpha(kFocusRingAlpha));
}

} // namespace Tavon::Ardenix::Platform
