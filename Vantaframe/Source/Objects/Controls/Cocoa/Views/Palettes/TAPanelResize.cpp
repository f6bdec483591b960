/*
 * Turns a vertical drag into a new height for a panel. The press records the pointer, the window's
 * frame and the height; each drag event derives a height from them within the panel's limits, then
 * resizes either the docked panel or the floating window. The tab group is told when the drag
 * starts and ends.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPanelResize.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix {

using Platform::Event;
using Platform::Rect;

namespace {
constexpr double kDotDiameter = 4;
constexpr double kDotPitch = 8;
} // namespace

TAPanelResize::TAPanelResize(Framework::Panel* panel)
    : mPanel(panel)
{
}

void TAPanelResize::detach()
{
    // Has to come before the pointer is cleared, because it reaches the tab group through the
    // panel.
    setResizing(false);
    mPanel = nullptr;
}

void TAPanelResize::setDotColor(const Platform::Color& color)
{
    mDotColor = color;
    setNeedsDisplay();
}

void TAPanelResize::drawRect(const Rect&)
{
    // In a view 100 wide the middle dot spans x 48 to 52, and its neighbours start at 40 and 56.
    const Rect middle{bounds().midX() - kDotDiameter / 2, bounds().maxY() - kDotDiameter, kDotDiameter, kDotDiameter};
    for (const double dx : {-kDotPitch, 0.0, kDotPitch})
        Platform::BezierPath::withOvalInRect(middle.offset(dx, 0)).fill(mDotColor);
}

void TAPanelResize::updateTrackingAreas()
{
    removeAllTrackingAreas();
    addTrackingArea(bounds(), Platform::TrackingArea::MouseMoved | Platform::TrackingArea::ActiveInActiveApp);
}

void TAPanelResize::mouseMoved(const Event&)
{
    if (mPanel)
        _AppServices()->setCursor(ICursorServices::kVerticalResizeCursor);
}

void TAPanelResize::mouseDown(const Event& event)
{
    if (!mPanel)
        return;
    mOriginalPosition = event.locationOnScreen;
    mOriginalFrame = window() ? window()->frame() : Rect();
    mOriginalHeight = Framework::orZero(mPanel->Height());
    setResizing(true);
}

void TAPanelResize::mouseDragged(const Event& event)
{
    if (!mPanel)
        return;

    const double height = heightFor(event.locationOnScreen);
    const double step = height - mOriginalHeight;
    // Docked, each event applies only the change since the last one, so the starting values move
    // along. Taking the step after updating them would always give zero.
    if (mPanel->isDocked()) {
        mOriginalHeight = static_cast<int>(height);
        mOriginalPosition = event.locationOnScreen;
        mPanel->resizeHeight(step);
    } else if (window()) {
        // Floating, the step is the whole change since the press, applied to the frame of that
        // time. A step of 20 turns y 400 and height 300 into 380 and 320, so the top edge stays at
        // 700.
        const Rect& frame = mOriginalFrame;
        window()->setFrame({frame.x(), frame.y() - step, frame.width(), frame.height() + step}, true);
    }
}

double TAPanelResize::heightFor(Platform::Point pointer) const
{
    const Utility::UnitValue<int>& limits = mPanel->Height();
    // Screen y grows upwards, so pulling down makes the panel taller: from height 200, a pointer
    // that goes from 500 to 470 gives 230.
    double height = mOriginalHeight + mOriginalPosition.y - pointer.y;
    if (Framework::isSet(limits.maximum()))
        height = std::min<double>(height, limits.maximum());
    // Applied last, so the minimum wins over a smaller maximum.
    return std::max<double>(height, Framework::orZero(limits.minimum()));
}

void TAPanelResize::setResizing(bool resizing)
{
    // Without a change nothing is touched, so a mouse-up after detach() does not reach for the
    // panel that is gone.
    if (std::exchange(mIsResizing, resizing) == resizing)
        return;
    if (Framework::TabGroupControl* group = mPanel->parentTabGroup())
        group->setResizing(resizing);
}

} // namespace Tavon::Ardenix
