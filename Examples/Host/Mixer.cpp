/*
 * Paints mouse strokes into a pixel buffer and hands it out row by row. Presses and drags add
 * dabs, widen mDirty and announce the change; getUpdateRect() then takes that rectangle.
 * renderCanvas() sets the size and the region, and has to come before canvasRow(), whose rows
 * count from that region. The buffer keeps the largest size so far, so its rows are mKeptWidth
 * apart, not mWidth.
 */
#include "Examples/Host/Mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tavon::Ardenix::Example {

std::uint32_t Mixer::pixel(int x, int y) const
{
    // Checked against the visible size, so paint hidden by a smaller pad reads as transparent.
    return x >= 0 && y >= 0 && x < mWidth && y < mHeight ? mPixels[indexOf(x, y)] : 0;
}

void Mixer::setPixel(int x, int y, std::uint32_t color)
{
    if (x >= 0 && y >= 0 && x < mWidth && y < mHeight)
        mPixels[indexOf(x, y)] = color;
}

void Mixer::mouseDown(int x, int y, int)
{
    mMouse.add("down " + std::to_string(x) + ' ' + std::to_string(y));
    dab(x, y);
    mLast = {x, y};
    announce();
}

void Mixer::mouseDrag(int x, int y, int)
{
    mMouse.add("drag " + std::to_string(x) + ' ' + std::to_string(y));
    // However far the pointer went since its last report, the stroke runs all the way: dabs half a radius apart.
    const int radius = static_cast<int>(std::lround(mRadius * mPixelsPerPoint));
    const int dx = x - mLast.x;
    const int dy = y - mLast.y;
    // With a radius of 6 pixels, a drag of 30 makes 10 steps, 3 apart. The inner limit avoids
    // dividing by zero for a tiny brush.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / std::max(radius / 2.0, 1.0))));
    for (int step = 1; step <= steps; ++step)
        dab(mLast.x + static_cast<int>(std::lround(double(dx) * step / steps)),
            mLast.y + static_cast<int>(std::lround(double(dy) * step / steps)));
    mLast = {x, y};
    announce();
}

void Mixer::mouseUp(int x, int y, int)
{
    mMouse.add("up " + std::to_string(x) + ' ' + std::to_string(y));
}

void Mixer::setPixelsPerPoint(double pixels)
{
    mPixelsPerPoint = pixels;
    if (mRendered.calls().empty()) {
        // Without this, resize() could take the old size as sufficient and leave the buffer empty.
        mKeptWidth = mKeptHeight = 0;
        mPixels.clear();
        const int side = static_cast<int>(std::lround(kFirstSize * pixels));
        resize(side, side);
    }
}

void Mixer::dab(int x, int y)
{
    const int radius = static_cast<int>(std::lround(mRadius * mPixelsPerPoint));
    for (int row = y - radius; row <= y + radius; ++row) {
        for (int column = x - radius; column <= x + radius; ++column) {
            if ((row - y) * (row - y) + (column - x) * (column - x) <= radius * radius)
                setPixel(column, row, mPaint);
        }
    }
    const Utility::Rect touched(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1);
    // A width of 0 means nothing is waiting; joining with that empty rectangle would stretch the
    // area to the corner.
    if (mDirty.width > 0) {
        const int left = std::min(mDirty.x, touched.x);
        const int top = std::min(mDirty.y, touched.y);
        mDirty = {left, top, std::max(mDirty.x + mDirty.width, touched.x + touched.width) - left,
            std::max(mDirty.y + mDirty.height, touched.y + touched.height) - top};
    } else {
        mDirty = touched;
    }
}

void Mixer::announce()
{
    if (mChanged) {
        // Passing through false makes true a change each time.
        mChanged->setValue(false, nullptr);
        mChanged->setValue(true, nullptr);
    }
}

Mixer::Mixer()
{
    resize(kFirstSize, kFirstSize);
}

void Mixer::resize(int width, int height)
{
    mWidth = std::max(width, 0);
    mHeight = std::max(height, 0);
    if (mWidth <= mKeptWidth && mHeight <= mKeptHeight)
        return;

    // Each side grows by itself: 256 by 256 asked for 300 by 100 keeps 300 by 256.
    const int keptWidth = std::max(mWidth, mKeptWidth);
    const int keptHeight = std::max(mHeight, mKeptHeight);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(keptWidth) * keptHeight, 0);
    for (int y = 0; y < mKeptHeight; ++y)
        std::copy_n(&mPixels[indexOf(0, y)], mKeptWidth, &pixels[static_cast<std::size_t>(y) * keptWidth]);
    mPixels = std::move(pixels);
    mKeptWidth = keptWidth;
    mKeptHeight = keptHeight;
}

void Mixer::getUpdateRect(Utility::Rect* rect)
{
    *rect = mDirty;
    // Reading empties it, so each change is handed out once.
    mDirty = {0, 0, 0, 0};
}

void Mixer::renderCanvas(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
    std::int16_t canvasWidth, std::int16_t canvasHeight)
{
    if (canvasWidth != mWidth || canvasHeight != mHeight)
        resize(canvasWidth, canvasHeight);
    mRegion = {x, y, width, height};
    mRendered.add(mRegion);
}

const std::uint32_t* Mixer::canvasRow(std::int16_t row)
{
    const int y = mRegion.y + row;
    if (y < 0 || y >= mHeight || mRegion.x < 0 || mRegion.x >= mWidth)
        return nullptr;
    return &mPixels[indexOf(mRegion.x, y)];
}

} // namespace Tavon::Ardenix::Example
