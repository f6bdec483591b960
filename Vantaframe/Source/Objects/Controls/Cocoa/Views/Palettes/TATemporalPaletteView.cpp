/*
 * Draws the round palette frame and sorts pointer positions into areas that move it, resize it or
 * open its menu. A press is first tested for the menu and then handed to the base class, whose
 * area tests and resize step are overridden here. The body and the icon are both laid out from
 * bodyRect, so a change to kBodyInset shifts them together.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATemporalPaletteView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/TemporalPalette.h"
#include "Vantakit/Source/ImageFiles.h"

namespace Tavon::Ardenix {

using Framework::TemporalPalette;
using Platform::BezierPath;
using Platform::Point;
using Platform::Rect;

namespace {

constexpr double kBodyInset = 14;
constexpr double kMenuIconSize = 32;

} // namespace

void TATemporalPaletteView::setMenuIconFilePath(const std::string& path)
{
    // The same path again does not reload the file, even if its contents have changed since.
    if (path == mMenuIconFilePath)
        return;
    mMenuIconFilePath = path;
    mMenuIcon = Utility::loadImageFile(TVXStringUTF8(path));
    setNeedsDisplay();
}

Rect TATemporalPaletteView::bodyRect() const
{
    return bounds().inset(kBodyInset, kBodyInset);
}

Rect TATemporalPaletteView::menuIconRect() const
{
    const Rect square = bodyRect();
    return {square.maxX() - kMenuIconSize, square.minY(), kMenuIconSize, kMenuIconSize};
}

bool TATemporalPaletteView::isInMenuIconArea(Point point) const
{
    return point.x > bodyRect().width() - kMenuIconSize && point.y > bodyRect().height() - kMenuIconSize;
}

bool TATemporalPaletteView::isInMoveArea(Point point) const
{
    // Defined by exclusion, so a change to either of the other two areas changes this one as well.
    return !isInDiagonalResizeArea(point) && !isInMenuIconArea(point);
}

bool TATemporalPaletteView::isInDiagonalResizeArea(Point point) const
{
    // The rim is a ring, inside the larger oval but outside the smaller. The point arrives in
    // window coordinates and is converted once for both tests.
    const auto isInOval = [this, local = convertPointFromView(point, nullptr)](double inset) {
        return BezierPath::withOvalInRect(bounds().inset(inset, inset)).containsPoint(local);
    };
    return isInOval(TemporalPalette::kClientInset - TemporalPalette::kRimWidth)
        && !isInOval(TemporalPalette::kClientInset);
}

void TATemporalPaletteView::drawRect(const Rect&)
{
    const Rect square = bodyRect();
    const BezierPath body = BezierPath::withOvalInRect(square);
    body.fill(mFillColor);
    body.stroke(mStrokeColor);
    mMenuIcon.drawInRect(menuIconRect());
}

void TATemporalPaletteView::mouseDown(const Platform::Event& event)
{
    auto* palette = dynamic_cast<TemporalPalette*>(frameworkPaletteObject());
    if (palette && isInMenuIconArea(event.locationInWindow))
        palette->showMenu();
    TAPaletteView::mouseDown(event);
}

void TATemporalPaletteView::moveWindow(Platform::Window& window, Point topLeft)
{
    window.setFrameTopLeftPoint(topLeft);
}

// Resizes about the centre by how much further from it the pointer is than at the press. With a
// width of 200 and a pointer that went from 95 to 105 away, outwards is 10, the wanted width 220
// and growth 10 on each side. If clampWidth allows just 210, growth is 5.
Rect TATemporalPaletteView::diagonalResize(Point mouse) const
{
    const Point centre = mOriginalFrame.center();
    const double outwards = centre.distanceTo(mouse) - centre.distanceTo(mOriginalLocation);
    const double growth = (clampWidth(mOriginalFrame.width() + 2 * outwards) - mOriginalFrame.width()) / 2;
    return mOriginalFrame.inset(-growth, -growth);
}

} // namespace Tavon::Ardenix
