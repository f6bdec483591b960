/*
 * Makes a QPainter the current drawing context, with y running upwards, and carries out the
 * drawing calls on it. Scopes nest through gCurrent: each remembers the one it covers and puts it
 * back, so they must end in the reverse order of their making. Images are drawn through an
 * UprightPainter, which turns y downwards again for one area. The painter's composition mode rests
 * at source-over between calls, and the fills that set no mode rely on that.
 */
#include "Platform/Qt/Graphics/PainterScope.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Gradient.h"
#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/Graphics/ImageData.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kMiterLimit = 10;
constexpr double kCurveTolerance = 0.05;

/// In the order of LineCapStyle and LineJoinStyle.
constexpr Qt::PenCapStyle kCapStyles[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
// With SvgMiterJoin, a corner too sharp for the miter limit is bevelled.
constexpr Qt::PenJoinStyle kJoinStyles[] = {Qt::SvgMiterJoin, Qt::RoundJoin, Qt::BevelJoin};

PainterScope* gCurrent = nullptr;

/// What is drawn outside of all painting ends up here.
struct ScratchSurface {
    // The order of the members matters: the painter opens on the image, and the scope then takes
    // the painter.
    QImage image{1, 1, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&image};
    PainterScope scope{painter, 1};
};

/// Bilinear sampling skips pixels once an image shrinks to less than half, so such an image is averaged down first.
const QImage& pixelsForSize(const Image& image, QSizeF devicePixels)
{
    const QImage& whole = image.data()->premultiplied();
    // A picture 100 pixels wide shown on 50 is sampled whole, since 50 * 2 reaches 100; on 49 it
    // is averaged down.
    if (devicePixels.width() * 2 >= whole.width() && devicePixels.height() * 2 >= whole.height())
        return whole;
    // Neither side grows beyond the original or falls below one pixel, as an empty size would give
    // no picture. A picture of 1000 by 10 shown at 100 by 40 is reduced to 100 by 10.
    return image.data()->reduced(devicePixels.boundedTo(whole.size()).toSize().expandedTo({1, 1}));
}

/// Outlining a stroke costs more than filling the outline, and the same stroke comes again and again: the border of
/// each field in a column is the same path in the field's own coordinates. So the last outline is kept.
class LastOutline {
public:
    // The width is the one actually stroked, not the path's own, so a hairline is outlined afresh
    // when the scale changes. The reference holds until a call with another stroke.
    const QPainterPath& of(const BezierPath& path, double width)
    {
        if (!isOf(path, width)) {
            QPainterPathStroker stroker;
            stroker.setWidth(width);
            stroker.setCapStyle(kCapStyles[static_cast<int>(path.lineCapStyle())]);
            stroker.setJoinStyle(kJoinStyles[static_cast<int>(path.lineJoinStyle())]);
            stroker.setMiterLimit(kMiterLimit);
            stroker.setCurveThreshold(kCurveTolerance);
            mOutline = stroker.createStroke(toQPainterPath(path));
            // The elements are copied, since the path need not outlive the call.
            mElements.assign(path.elements().begin(), path.elements().end());
            mWindingRule = path.windingRule();
            mCapStyle = path.lineCapStyle();
            mJoinStyle = path.lineJoinStyle();
            mWidth = width;
        }
        return mOutline;
    }

private:
    bool isOf(const BezierPath& path, double width) const
    {
        // No elements means that nothing is kept yet, so an empty path never matches.
        return !mElements.empty() && width == mWidth && path.lineCapStyle() == mCapStyle
            && path.lineJoinStyle() == mJoinStyle && path.windingRule() == mWindingRule
            && std::ranges::equal(path.elements(), mElements);
    }

    std::vector<BezierPath::Element> mElements;
    WindingRule mWindingRule{};
    LineCapStyle mCapStyle{};
    LineJoinStyle mJoinStyle{};
    double mWidth = 0;
    QPainterPath mOutline;
};

} // namespace

Context& Context::current()
{
    return PainterScope::current();
}

PainterScope::PainterScope(QPainter& painter, double height, Surface surface)
    : mPainter(painter)
    , mSurface(surface)
    , mOuter(std::exchange(gCurrent, this))
{
    mPainter.save();
    mPainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Puts the origin at the bottom left: with a height of 100, a point at y 30 lands 70 below the
    // top.
    mPainter.translate(0, height);
    mPainter.scale(1, -1);
}

PainterScope::~PainterScope()
{
    // States that the drawing code left saved are undone first; otherwise the restore below would
    // undo one of those instead of the constructor's save.
    while (!mSavedStates.empty())
        restoreGraphicsState();
    mPainter.restore();
    gCurrent = mOuter;
}

// The scratch surface is made at the first need, and its scope sets gCurrent as it is built, so
// later calls find it there.
PainterScope& PainterScope::current()
{
    // The scratch surface's scope never ends, so it stays below all later ones.
    return gCurrent ? *gCurrent : (new ScratchSurface)->scope;
}

void PainterScope::saveGraphicsState()
{
    mSavedStates.push_back(mState);
    mPainter.save();
}

void PainterScope::restoreGraphicsState()
{
    // An extra restore is ignored, as it would otherwise take back the constructor's own save and
    // with it the flip.
    if (mSavedStates.empty())
        return;
    mPainter.restore();
    mState = std::move(mSavedStates.back());
    mSavedStates.pop_back();
}

void PainterScope::concat(const AffineTransform& transform)
{
    // The true combines the transform with the one in force, so it acts within the current
    // coordinates.
    mPainter.setWorldTransform(toQTransform(transform), true);
}

bool PainterScope::isFlipped() const
{
    // The scope's own flip makes the determinant negative, which counts as not flipped. A second
    // flip of y makes it positive, while turning or enlarging leaves the sign alone.
    return mPainter.worldTransform().determinant() > 0;
}

double PainterScope::backingScaleFactor() const
{
    // The determinant is a scale of area, hence the root, and the flip makes it negative, hence
    // the absolute value: -4 gives 2. The device transform includes the device pixel ratio, which
    // the world transform leaves out.
    return std::sqrt(std::abs(mPainter.deviceTransform().determinant()));
}

void PainterScope::clipToRect(const Rect& rect)
{
    mPainter.setClipRect(rect.isEmpty() ? QRectF() : toQRectF(rect), Qt::IntersectClip);
}

void PainterScope::clipToPath(const BezierPath& path)
{
    // An empty path shuts out all drawing, just as an empty rect does.
    if (path.isEmpty())
        clipToRect({});
    else
        mPainter.setClipPath(toQPainterPath(path), Qt::IntersectClip);
}

void PainterScope::fillRect(const Rect& rect, const Color& color, CompositingOperation operation)
{
    if (!color || rect.isEmpty())
        return;
    mPainter.setCompositionMode(modeFor(operation));
    mPainter.fillRect(toQRectF(rect), brushFor(color));
    // Set back because fillPath and strokePath take the mode as they find it.
    mPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PainterScope::fillPath(const BezierPath& path, const Color& color)
{
    if (color)
        mPainter.fillPath(toQPainterPath(path), brushFor(color));
}

void PainterScope::strokePath(const BezierPath& path, const Color& color)
{
    if (!color)
        return;

    // The outline is filled, because the painter's short cut for thin pens misplaces their ends and corners.
    static LastOutline outlines;
    // A width of zero or less means one device pixel: at a scale of 2 that is half a point.
    mPainter.fillPath(
        outlines.of(path, path.lineWidth() > 0 ? path.lineWidth() : 1 / backingScaleFactor()), brushFor(color));
}

void PainterScope::fillPathWithGradient(const BezierPath& path, const Gradient& gradient, Point start, Point end)
{
    if (!gradient)
        return;
    QLinearGradient blend(toQPointF(start), toQPointF(end));
    // QGradient refuses positions outside 0 to 1, so a stop at 1.2 is moved to 1 rather than lost.
    for (const auto& [color, location] : gradient.stops())
        blend.setColorAt(std::clamp(location, 0.0, 1.0), toQColor(color));
    mPainter.fillPath(toQPainterPath(path), blend);
}

void PainterScope::drawImage(
    const Image& image, const Rect& rect, const Rect& from, CompositingOperation operation, double fraction)
{
    const Size size = image.size();
    if (size.isEmpty() || rect.isEmpty())
        return;

    const Rect part = from.isEmpty() ? Rect({}, size) : from;
    // The size that the whole picture would have at this enlargement: if 50 of its 100 points fill
    // 200, the whole would be 400 wide.
    const QSizeF shownSize(size.width * rect.width() / part.width(), size.height * rect.height() / part.height());
    const QImage& pixels = pixelsForSize(image, shownSize * backingScaleFactor());
    // Taken from the pixels chosen above, which may be a reduced copy, not from the original.
    const QTransform pointsToPixels = QTransform::fromScale(pixels.width() / size.width, pixels.height() / size.height);
    // `from` counts up from the bottom, pixel rows down from the top: in a picture 100 high, a
    // part from 10 to 30 starts at 70.
    const QRectF source(part.x(), size.height - part.maxY(), part.width(), part.height());

    const UprightPainter painter(rect);
    painter->setRenderHint(QPainter::Antialiasing, painter->worldTransform().isRotating());
    painter->setCompositionMode(modeFor(operation));
    // Multiplied into the opacity in force, so 0.5 within 0.5 draws at 0.25. The UprightPainter
    // takes these settings back when it ends.
    painter->setOpacity(painter->opacity() * fraction);
    painter->drawImage(painter.rectF(), pixels, pointsToPixels.mapRect(source));
}

QBrush PainterScope::brushFor(const Color& color) const
{
    const Image& pattern = color.patternImage();
    if (!pattern)
        return toQColor(color);

    QBrush brush(pattern.data()->premultiplied());
    const double upright = isFlipped() ? 1 : -1;
    // A brush lays its texture out one pixel to a unit, so 20 pixels that stand for 10 points are
    // scaled by 0.5. Where y runs upwards the height is negated, or the pattern would appear
    // upside down.
    brush.setTransform(QTransform::fromScale(
        pattern.size().width / pattern.pixelsWide(), upright * pattern.size().height / pattern.pixelsHigh()));
    return brush;
}

QPainter::CompositionMode PainterScope::modeFor(CompositingOperation operation) const
{
    if (operation == CompositingOperation::SourceAtop)
        return QPainter::CompositionMode_SourceAtop;
    // Copy replaces what is there, transparency included, so on a surface that is not private it
    // is drawn as source-over and leaves what lies beneath.
    if (operation == CompositingOperation::Copy && mSurface == Surface::Private)
        return QPainter::CompositionMode_Source;
    return QPainter::CompositionMode_SourceOver;
}

UprightPainter::UprightPainter(const Rect& area)
    : mPainter(PainterScope::current().painter())
    , mSize(area.size)
{
    mPainter.save();
    mPainter.setRenderHint(QPainter::Antialiasing, false);
    // Either way the origin becomes the area's top left corner with y running down. For an area
    // from y 10 to 30 in an unflipped context, the origin lies at 30, and 5 down from it is 25.
    if (Context::current().isFlipped()) {
        mPainter.translate(area.minX(), area.minY());
    } else {
        mPainter.translate(area.minX(), area.maxY());
        mPainter.scale(1, -1);
    }
}

UprightPainter::~UprightPainter()
{
    mPainter.restore();
}

} // namespace Tavon::Ardenix::Platform
