// The pictures of the ring and the triangle. Each is computed pixel by pixel once, kept, and copied into place by every
// drawing pass until a change of size, hue or grey mode makes it stale: a drag in the triangle rebuilds nothing, a
// drag on the ring only the triangle.

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Context.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorWheelGeometry.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorWheelView.h"
#include "Vantakit/Public/Color.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix {

using Platform::Bitmap;
using Platform::Point;
using Platform::Rect;

namespace {

/// The longest side of a picture that the wheel keeps. No window shows more of it, and a larger wheel is drawn from a
/// picture of fewer pixels than points, so that what it keeps stays within about 64 MB a picture.
constexpr double kMostPictureSide = 4096;

int wholePixels(double length)
{
    return std::max(static_cast<int>(length), 0);
}

/// The pixels of the picture a point for a picture of these sides in points.
double pixelsPerPoint(double width, double height)
{
    const double longest = std::max(width, height);
    return longest > kMostPictureSide ? kMostPictureSide / longest : 1;
}

/// Opaque where `inside` reaches `softWidth`, fading to transparent at the edge.
double softEdge(double inside, double softWidth)
{
    return inside < softWidth ? std::clamp(inside / softWidth, 0.0, 1.0) : 1.0;
}

std::uint8_t truncatedByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

/// The usual conversion, as Color::fromHSB() makes it, without a colour object for each pixel.
void toRGB(double hue, double saturation, double brightness, double rgb[3])
{
    constexpr int kSectors = 6;
    const double position = std::clamp(hue, 0.0, 1.0) * kSectors;
    const int sector = static_cast<int>(position);
    const double fraction = position - sector;
    const double high = brightness;
    const double low = high * (1 - saturation);
    const double falling = high * (1 - saturation * fraction);
    const double rising = high * (1 - saturation * (1 - fraction));
    const double sectors[kSectors][3] = {{high, rising, low}, {falling, high, low}, {low, high, rising},
        {low, falling, high}, {rising, low, high}, {high, low, falling}};
    std::copy_n(sectors[sector % kSectors], 3, rgb);
}

void strokeOutline(const Platform::BezierPath& outline, std::uint32_t color, double width)
{
    Platform::BezierPath path = outline;
    path.setLineWidth(width);
    Platform::SavedGraphicsState saved;
    Utility::Color(color).SetCGContextStrokeColor(Platform::Context::current());
    path.stroke();
}

} // namespace

void TAColorWheelView::storePixel(
    std::uint8_t* pixel, double hue, double saturation, double brightness, double alpha) const
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    double rgb[3];
    toRGB(hue, std::clamp(saturation, 0.0, 1.0), std::clamp(brightness, 0.0, 1.0), rgb);
    double red = truncatedByte(rgb[0] * 255);
    double green = truncatedByte(rgb[1] * 255);
    double blue = truncatedByte(rgb[2] * 255);
    if (mGrayscale)
        red = green = blue = truncatedByte(0.299 * red + 0.587 * green + 0.114 * blue);
    pixel[0] = truncatedByte(alpha * 255);
    pixel[1] = truncatedByte(red * alpha);
    pixel[2] = truncatedByte(green * alpha);
    pixel[3] = truncatedByte(blue * alpha);
}

Bitmap TAColorWheelView::newContextWithHeight(int height, int width)
{
    return {width, height, Platform::PixelFormat::PremultipliedARGB};
}

void TAColorWheelView::buildRingImage()
{
    const double scale = pixelsPerPoint(mDrawingBounds.size.width, mDrawingBounds.size.width);
    const int size = wholePixels(mDrawingBounds.size.width * scale);
    Bitmap bitmap = newContextWithHeight(size, size);
    if (!bitmap)
        return;

    const double middle = (mMaxRadius - mMinRadius) / 2 + mMinRadius;
    const double halfThickness = mThickness / 2;
    const double softWidth = std::max(mAlphaWidth, 1.0);
    for (int column = 0; column < size; ++column) {
        for (int row = 0; row < size; ++row) {
            const Point ringPoint(column / scale - mMaxRadius, row / scale - mMaxRadius);
            const double squared = ringPoint.x * ringPoint.x + ringPoint.y * ringPoint.y;
            if (!(mMinRadiusSq < squared && squared < mMaxRadiusSq))
                continue;
            const double alpha = softEdge(halfThickness - std::abs(std::sqrt(squared) - middle), softWidth);
            storePixel(bitmap.pixelAt(column, row), hueAtPoint(ringPoint), 1, 1, alpha);
        }
    }
    mRingImage = bitmap.image();
}

void TAColorWheelView::buildTriangleImage()
{
    const double scale = pixelsPerPoint(mTriangleBounds.size.width, mTriangleBounds.size.height);
    const int width = wholePixels(mTriangleBounds.size.width * scale);
    const int height = wholePixels(mTriangleBounds.size.height * scale);
    Bitmap bitmap = newContextWithHeight(height, width);
    if (!bitmap)
        return;

    // Only the two edges that meet at B fade; the edge AC is hard.
    const double softWidth = std::max(mAlphaWidth, 1.0);
    const double side = mLocalPtA.y - mLocalPtC.y;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            const double x = column / scale;
            const double y = row / scale;
            const Point point(x, y);
            if (!triangleContains(point))
                continue;
            const double inside = (mPtB.x - (mTriangleBounds.origin.x + x)) * ColorWheelGeometry::kTan
                - std::abs(mTriangleBounds.origin.y + y - mCenterY);
            // What saturationAtPoint() and brightnessAtPoint() work out with lines, in closed form: both run along
            // the parallels to AB, from the edge AC and from C.
            const double across = y * ColorWheelGeometry::kCos + x * ColorWheelGeometry::kSin;
            const double saturation = across > 0 ? std::min(1.0, x / across) : 0;
            const double brightness = side > 0 ? std::min(1.0, (y + x * ColorWheelGeometry::kTan) / side) : 0;
            storePixel(bitmap.pixelAt(column, height - 1 - row), mHue, saturation, brightness,
                inside < softWidth ? inside * (1 / softWidth) : 1);
        }
    }
    mTriangleImage = bitmap.image();
}

void TAColorWheelView::drawRing()
{
    if (!mRingImage)
        buildRingImage();
    mRingImage.drawInRect(mDrawingBounds);
    if (mGrayscale || mBorderWidth <= 0)
        return;

    const double half = mBorderWidth / 2;
    const Rect outer(mDrawingBounds.origin.x + half, mDrawingBounds.origin.y + half,
        mDrawingBounds.size.width - mBorderWidth, mDrawingBounds.size.height - mBorderWidth);
    const double inset = mThickness - mBorderWidth;
    const Rect inner(
        outer.origin.x + inset, outer.origin.y + inset, outer.size.width - 2 * inset, outer.size.height - 2 * inset);
    Platform::BezierPath rims = Platform::BezierPath::withOvalInRect(outer);
    rims.appendOvalInRect(inner);
    strokeOutline(rims, mBorderColor, mBorderWidth);
}

void TAColorWheelView::drawTriangle()
{
    if (!mTriangleImage)
        buildTriangleImage();
    mTriangleImage.drawInRect(mTriangleBounds);
    if (!mGrayscale && mBorderWidth > 0)
        strokeOutline(Platform::BezierPath::withPolygon({mPtA, mPtB, mPtC}), mBorderColor, mBorderWidth);
}

} // namespace Tavon::Ardenix
