// The graphics values as Qt's types, and back. None of these flips a coordinate.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QTransform>

namespace Tavon::Ardenix::Platform {

class BezierPath;
class Color;
class Font;
class Image;
struct AffineTransform;

inline QPointF toQPointF(Point point)
{
    return {point.x, point.y};
}

inline QSizeF toQSizeF(Size size)
{
    return {size.width, size.height};
}

inline QRectF toQRectF(const Rect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline Rect fromQRectF(const QRectF& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QTransform toQTransform(const AffineTransform& transform);
QPainterPath toQPainterPath(const BezierPath& path);

/// The null colour becomes transparent.
QColor toQColor(const Color& color);
Color fromQColor(const QColor& color);

const QFont& toQFont(const Font& font);

/// The device pixel ratio stands for the image's size in points, in both directions.
QImage toQImage(const Image& image);
QPixmap toQPixmap(const Image& image);
Image fromQImage(QImage image);

} // namespace Tavon::Ardenix::Platform
