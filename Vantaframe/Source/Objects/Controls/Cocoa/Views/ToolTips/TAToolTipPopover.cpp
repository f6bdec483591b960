/*
 * Fades the popover's window in once it is shown and out before it closes, by setting its alpha
 * from a repeating timer. A second, one-shot timer does the real close when the fade-out is over.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/TAToolTipPopover.h"

#include "Platform/Foundation/Timer.h"
#include "Platform/Views/Window.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr TimeInterval kFadeInDuration = 0.25;
constexpr TimeInterval kFadeOutDuration = 0.5;
constexpr TimeInterval kFrameInterval = 1.0 / 60;

} // namespace

void TAToolTipPopover::showRelativeToRect(const Rect& rect, View& view, RectEdge edge)
{
    cancelAndClose();
    Popover::showRelativeToRect(rect, view, edge);
    if (!isShown())
        return;
    window()->setAlphaValue(0);
    fadeTo(1, kFadeInDuration);
}

void TAToolTipPopover::close()
{
    // A repeated call during the fade-out neither restarts the fade nor puts off the close.
    if (!isShown() || isClosing())
        return;
    fadeTo(0, kFadeOutDuration);
    mDelayedClose = callAfter(kFadeOutDuration, [this] { cancelAndClose(); });
}

void TAToolTipPopover::cancelAndClose()
{
    mFade.cancel();
    mDelayedClose.cancel();
    Popover::close();
}

void TAToolTipPopover::fadeTo(double alpha, TimeInterval duration)
{
    // Starts from the present alpha, so a close during the fade-in doesn't jump: from 0.4, it
    // stands at 0.2 halfway through the 0.5 s.
    mFade = callEvery(kFrameInterval, [this, alpha, duration, from = window()->alphaValue(), start = monotonicTime()] {
        const double progress = std::min((monotonicTime() - start) / duration, 1.0);
        window()->setAlphaValue(std::lerp(from, alpha, progress));
        if (progress == 1)
            mFade.cancel();
    });
}

} // namespace Tavon::Ardenix
