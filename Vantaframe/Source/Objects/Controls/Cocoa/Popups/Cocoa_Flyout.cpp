/*
 * Registers the "flyout" element and, when it is opened with the left button held, starts a slide
 * on its window.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_Flyout.h"

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<Flyout> sCreator{"flyout"};
} // namespace

Utility::Rect Flyout::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

void Flyout::showFlyout()
{
    const bool held = FlyoutSlide::isButtonHeld();
    // An earlier slide ends before the window is shown again, so that two never follow the same
    // press.
    mSlide.reset();
    const auto alive = livenessToken();
    CallAdapter::showFlyout();
    if (IFrameworkObject* window = alive ? flyoutWindow() : nullptr; held && window && window->isVisible())
        mSlide = std::make_unique<FlyoutSlide>(*window);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
