/*
 * Links the button with its view, sets the view's colours and times a long press. The view holds a
 * plain pointer back to the button from initializeControl until the destructor clears it.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Images/Cocoa_ImageButton.h"

#include "Platform/Foundation/Timer.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ImageButton> sCreator{"image-button"};

constexpr double kMillisecondsPerSecond = 1000;
} // namespace

ImageButton::~ImageButton()
{
    // Others may still hold the view, which must not keep a pointer to a deleted button.
    if (mView)
        mView->setFrameworkObject(nullptr);
}

void ImageButton::initializeControl()
{
    mView->setFrameworkObject(this);
    mView->setActiveFillColor(getColor(Trait::DisclosureTriangleActiveFillColor, {63, 62, 62}).ToNSColor());
    mView->setActiveOutlineColor(getColor(Trait::DisclosureTriangleActiveOutlineColor, {255, 255, 255}).ToNSColor());
}

void ImageButton::startHoldTimer()
{
    if (!mView)
        return;
    // The delay is in seconds, so a hold time of 750 milliseconds gives 0.75.
    mHoldTimer = Platform::callAfter(holdTime() / kMillisecondsPerSecond, [this] {
        // The hold may delete the button.
        const auto held = mView;
        held->buttonWasHeld();
    });
}

Platform::Rect ImageButton::drawingRect(const Utility::ImageBuffer* image) const
{
    // Before the view exists, the height comes from the element's own rectangle.
    return pictureRectIn(*this, image, mView ? mView->bounds().size.height : getObjectRect().height);
}

Utility::Rect ImageButton::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
