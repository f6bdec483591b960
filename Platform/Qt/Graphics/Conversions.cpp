/*
 * Turns graphics values into Qt's and back, and answers a path's bounds and hit tests by building
 * a new QPainterPath for each question. An Image keeps its size in points apart from its pixels,
 * so toQImage works out a device pixel ratio from the two and fromQImage turns the ratio back into
 * a size. Fonts come from the FontFace cache.
 */
#include "Platform/Qt/Graphics/Conversions.h"

#include "Platform/Graphics/AffineTransform.h"
#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Color.h"
#include "Platform/Qt/Graphics/FontFace.h"
#include "Platform/Qt/Graphics/ImageData.h"
#include "Platform/Qt/QtApplication.h"

namespace Tavon::Ardenix::Platform {

QTransform toQTransform(const AffineTransform& transform)
{
    return {transform.m11, transform.m12, transform.m21, transform.m22, transform.tX, transform.tY};
}

QPainterPath toQPainterPath(const BezierPath& path)
{
    using Kind = BezierPath::Element::Kind;

    QPainterPath result;
    result.setFillRule(path.windingRule() == WindingRule::NonZero ? Qt::WindingFill : Qt::OddEvenFill);
    for (const auto& [kind, end, controls] : path.elements()) {
        switch (kind) {
        case Kind::Move:
            result.moveTo(toQPointF(end));
            break;
        case Kind::Line:
            result.lineTo(toQPointF(end));
            break;
        case Kind::Curve:
            result.cubicTo(toQPointF(controls[0]), toQPointF(controls[1]), toQPointF(end));
            break;
        case Kind::Close:
            result.closeSubpath();
            break;
        }
    }
    return result;
}

Rect BezierPath::bounds() const
{
    return fromQRectF(toQPainterPath(*this).boundingRect());
}

bool BezierPath::containsPoint(Point point) const
{
    return toQPainterPath(*this).contains(toQPointF(point));
}

QColor toQColor(const Color& color)
{
    return QColor::fromRgbF(static_cast<float>(color.red()), static_cast<float>(color.green()),
        static_cast<float>(color.blue()), static_cast<float>(color.alpha()));
}

Color fromQColor(const QColor& color)
{
    if (!color.isValid())
        return {};
    // QColor answers with 8 bits a channel here, so the result moves in steps of 1/255: 128
    // becomes about 0.502.
    return Color::fromRGB(color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0, color.alpha() / 255.0);
}

const QFont& toQFont(const Font& font)
{
    return FontFace::of(font).font();
}

QImage toQImage(const Image& image)
{
    if (image.size().isEmpty())
        return {};
    QImage result = image.data()->pixels();
    // Only the widths count: 200 pixels shown 100 points wide give 2. The ratio is set on a copy,
    // so the image's Data keeps its own ratio of 1.
    result.setDevicePixelRatio(result.width() / image.size().width);
    return result;
}

QPixmap toQPixmap(const Image& image)
{
    // A QPixmap needs the application object to exist first.
    qtApplication();
    return QPixmap::fromImage(toQImage(image));
}

Image fromQImage(QImage image)
{
    if (image.isNull())
        return {};
    // Read before the pixels are moved away: 200 by 100 pixels at ratio 2 make 100 by 50 points.
    const QSizeF size = image.deviceIndependentSize();
    return {std::make_shared<const Image::Data>(std::move(image)), {size.width(), size.height()}};
}

} // namespace Tavon::Ardenix::Platform
