/*
 * Paints the frames of palettes without a title bar, and tells whether a point lies on the
 * horizontal one's grip. Each drawRect covers the whole bounds, whatever part is dirty, and fills
 * before it strokes.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/PaletteFrames.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Gradient.h"
#include "Platform/Views/Window.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Rect;

namespace {

constexpr unsigned int kBodyColor = 0xFF404040;
constexpr unsigned int kOutlineColor = 0xFF545456;
constexpr double kLeftToRight = 0;

} // namespace

bool TAHorizontalPaletteView::isInMoveArea(Platform::Point point) const
{
    // The point comes in window coordinates, which the null view stands for. The grip takes the
    // first 12 points of the width.
    return Rect(0, 0, kGripWidth, bounds().height()).contains(convertPointFromView(point, nullptr));
}

void TAHorizontalPaletteView::drawRect(const Rect&)
{
    const double radius = cornerRadius();
    const BezierPath body = BezierPath::withRoundedRect(bounds(), radius, radius);
    body.fill(Platform::Color::fromWhite(0.25, 0.9));

    BezierPath grip = BezierPath::withRoundedRect({0, 0, 2 * radius, bounds().height()}, radius, radius);
    grip.appendRect({0, 0, kGripWidth - 1, bounds().height()});
    grabbersGradient().drawInBezierPath(grip, kLeftToRight);

    // Stroked last, or the grip's gradient would cover the outline at the left.
    body.stroke(colorWithPixel(kOutlineColor));
}

// TAChromelessPaletteView inherits this drawing, so a change here shows there too.
void TAResizablePaletteView::drawRect(const Rect&)
{
    const BezierPath body = BezierPath::withRoundedRect(bounds(), cornerRadius(), cornerRadius());
    body.fill(colorWithPixel(kBodyColor));
    body.stroke(colorWithPixel(kOutlineColor));
}

void TADockPaletteView::drawRect(const Rect&)
{
    Platform::rectFill(bounds(), mDockBackgroundColor);
    BezierPath::withRect(bounds()).stroke(mDockBackgroundColor);
}

void TADockPaletteView::viewDidMoveToWindow()
{
    // This is also called when the view leaves its window, and window() is then null.
    if (window())
        window()->setHasShadow(false);
}

} // namespace Tavon::Ardenix
