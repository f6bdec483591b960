#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorMixerControl.h"

#include "Platform/Views/Window.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Utility/Cursor.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<ColorMixerControl> sCreator{"colormixer"};

std::uint8_t premultiplied(std::uint32_t pixel, int shift, std::uint32_t alpha)
{
    return static_cast<std::uint8_t>(std::lround((pixel >> shift & 0xFF) * (alpha / 255.0)));
}

/// The longest side of the canvas, in pixels. A larger pad has fewer pixels a point: what it keeps stays within about
/// 64 MB, and the host is handed sizes that its 16-bit arguments hold.
constexpr double kMostCanvasSide = 4096;

std::int16_t narrow(int value)
{
    return static_cast<std::int16_t>(value);
}

} // namespace

// The pad has as many pixels a point as the screen it is shown on, so that the host's paint is as sharp as everything
// around it, unless it is too large for a canvas of that many. The host paints in those pixels, and the pointer
// reaches it in them too.
const Platform::Bitmap* ColorMixerControl::getMixerBitmap()
{
    IColorMixerContext* pad = context();
    const int width = static_cast<int>(Width());
    const int height = static_cast<int>(Height());
    if (pad && pad->isCanvasReady() && isSet(width) && isSet(height)) {
        const double scale = pixelsPerPoint();
        const int canvasWidth = static_cast<int>(std::lround(width * scale));
        const int canvasHeight = static_cast<int>(std::lround(height * scale));
        if (canvasWidth != mCanvasWidth || canvasHeight != mCanvasHeight) {
            mCanvasWidth = canvasWidth;
            mCanvasHeight = canvasHeight;
            cleanup();
        }
        if (!mBitmap) {
            mBitmap =
                std::make_unique<Platform::Bitmap>(canvasWidth, canvasHeight, Platform::PixelFormat::PremultipliedARGB);
            if (!*mBitmap)
                mBitmap.reset();
            RenderCanvas({0, 0, canvasWidth, canvasHeight});
        }
    }
    return mBitmap.get();
}

Platform::Image ColorMixerControl::getMixerImage()
{
    const Platform::Bitmap* bitmap = getMixerBitmap();
    if (bitmap && !mImage) {
        const double scale = pixelsPerPoint();
        mImage = bitmap->image().withSize({bitmap->pixelsWide() / scale, bitmap->pixelsHigh() / scale});
    }
    return bitmap ? mImage : Platform::Image();
}

void ColorMixerControl::RenderCanvas(const Utility::Rect& rect)
{
    IColorMixerContext* pad = context();
    if (rect.width < 1 || rect.height < 1 || !mBitmap || !pad || !pad->isCanvasReady())
        return;
    // The model keeps the region on the pad; a host that reports one off it gets nothing painted there.
    const int right = std::min(rect.x + rect.width, mBitmap->pixelsWide());
    const int bottom = std::min(rect.y + rect.height, mBitmap->pixelsHigh());
    if (rect.x < 0 || rect.y < 0 || right <= rect.x || bottom <= rect.y)
        return;

    pad->renderCanvas(narrow(rect.x), narrow(rect.y), narrow(rect.width), narrow(rect.height), narrow(mCanvasWidth),
        narrow(mCanvasHeight));
    for (int row = rect.y; row < bottom; ++row) {
        const std::uint32_t* source = pad->canvasRow(narrow(row - rect.y));
        if (!source)
            continue;
        for (int column = rect.x; column < right; ++column) {
            const std::uint32_t pixel = source[column - rect.x];
            const std::uint32_t alpha = pixel >> 24;
            std::uint8_t* destination = mBitmap->pixelAt(column, row);
            destination[0] = static_cast<std::uint8_t>(alpha);
            destination[1] = premultiplied(pixel, 16, alpha);
            destination[2] = premultiplied(pixel, 8, alpha);
            destination[3] = premultiplied(pixel, 0, alpha);
        }
    }
    mImage = {};
}

void ColorMixerControl::BackgroundColorChanged()
{
    if (mView && context())
        mView->setBackgroundColor(
            colorWithPixelUsingRealAlpha(static_cast<unsigned int>(context()->backgroundColor())));
}

void ColorMixerControl::onMixerToolChanged(const DataBinding::IDataSource*)
{
    showToolCursor();
}

void ColorMixerControl::mouseButtonDown(Platform::Point point)
{
    MouseDown(padX(point), padY(point), 0);
}

void ColorMixerControl::mouseButtonUp(Platform::Point point)
{
    MouseUp(padX(point), padY(point), 0);
}

void ColorMixerControl::mouseButtonDrag(Platform::Point point)
{
    MouseDrag(padX(point), padY(point), 0);
}

void ColorMixerControl::mouseButtonMove(Platform::Point)
{
    showToolCursor();
}

void ColorMixerControl::mouseEntered(Platform::Point)
{
    MouseEnter();
}

void ColorMixerControl::cleanup()
{
    mBitmap.reset();
    mImage = {};
}

double ColorMixerControl::pixelsPerPoint() const
{
    const Platform::Window* window = mView ? mView->window() : nullptr;
    const double screen = window ? window->backingScaleFactor() : 1;
    const double longest = std::max(orZero(static_cast<int>(Width())), orZero(static_cast<int>(Height())));
    return longest * screen > kMostCanvasSide ? kMostCanvasSide / longest : screen;
}

int ColorMixerControl::padX(Platform::Point point) const
{
    return static_cast<int>(point.x * pixelsPerPoint());
}

int ColorMixerControl::padY(Platform::Point point) const
{
    return static_cast<int>((orZero(static_cast<int>(Height())) - point.y) * pixelsPerPoint());
}

void ColorMixerControl::showToolCursor() const
{
    if (IColorMixerContext* pad = context())
        Cursor::instance()->setCursor(pad->currentToolCursor());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
