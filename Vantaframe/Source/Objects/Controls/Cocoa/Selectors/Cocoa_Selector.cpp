/*
 * Connects the selector's model to its Cocoa view. Colours and the corner radius go to the view
 * once, when the control is initialized; later the view is told about the open state, new images
 * and the need to redraw. A click can only open the flyout, and opening it also fits the flyout's
 * panel to the window that the selector is in.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Selectors/Cocoa_Selector.h"

#include "Platform/Views/Panel.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<Selector> sCreator{"selector"};

/// A triangle colour of the traits, and the view's setter for it.
struct TriangleColor {
    Utility::Trait trait;
    // Handed to the traits along with the request, and used directly when there are no traits.
    unsigned int fallback;
    // A pointer to a member function, which lets one loop serve all the colours.
    void (TASelectorView::*set)(const Platform::Color&);
};

// A further triangle colour needs only a row here, as initializeControl() goes through the whole
// table.
constexpr TriangleColor kTriangleColors[] = {
    {Utility::Trait::DisclosureTriangleActiveFillColor, 0x3F3E3E, &TASelectorView::setTriangleActiveFillColor},
    {Utility::Trait::DisclosureTriangleActiveOutlineColor, 0xFFFFFF, &TASelectorView::setTriangleActiveOutlineColor},
    {Utility::Trait::DisclosureTriangleSelectedFillColor, 0x066FE5, &TASelectorView::setTriangleSelectedFillColor},
    {Utility::Trait::DisclosureTriangleSelectedOutlineColor, 0xFFFFFF,
        &TASelectorView::setTriangleSelectedOutlineColor},
    {Utility::Trait::DisclosureTriangleMouseOverFillColor, 0x0078FF, &TASelectorView::setTriangleHoverFillColor},
    {Utility::Trait::DisclosureTriangleMouseOverOutlineColor, 0xFFFFFF, &TASelectorView::setTriangleHoverOutlineColor},
};

} // namespace

void Selector::initializeControl()
{
    // The view must exist by now, since mView is used here without a check. The traits may be
    // null.
    const Utility::IDrawingTraits* traits = getTraits();
    for (const TriangleColor& color : kTriangleColors) {
        const Utility::Color fallback = Utility::Color::FromPixel(color.fallback);
        const Utility::Color found = traits ? traits->getColor(color.trait, fallback) : fallback;
        ((*mView).*color.set)(colorWithPixel(found.ToPixel()));
    }
    // The outline colours come from the selector's own values and not from the traits.
    mView->setOutlineColor(colorWithPixel(Utility::Color::FromValue(outlineColor()).ToPixel()));
    mView->setOutlineHoverColor(colorWithPixel(Utility::Color::FromValue(outlineHoverColor()).ToPixel()));
    mView->setOutlineSelectedColor(colorWithPixel(Utility::Color::FromValue(outlinePressedColor()).ToPixel()));
    mView->setCornerRadius(appCornerRadius());
}

void Selector::performAction()
{
    // The model's showFlyout() closes an open flyout; a click leaves that to the flyout's own close event, its data
    // sources and Escape.
    if (isEnabled() && !isOpen())
        showFlyout();
}

void Selector::disable()
{
    // The base call may destroy the selector. While it lives, its view gives up the keyboard, so
    // that keys do not go on to a disabled control.
    const auto alive = livenessToken();
    CallAdapter::disable();
    if (alive && mView)
        DisabledLook::giveUpKeyboard(*mView);
}

void Selector::setImageFromBuffer(const DataBinding::MemoryBuffer& buffer)
{
    if (!mView)
        return;
    // An empty buffer clears the picture, as the view then gets an empty image. Other data is
    // decoded as JPEG or PNG only.
    const Platform::Image image = buffer.empty() ? Platform::Image()
                                                 : Platform::Image::decode({buffer.data, buffer.length},
                                                     {Platform::ImageFileType::JPEG, Platform::ImageFileType::PNG});
    mView->setImage(image);
}

void Selector::showFlyout()
{
    auto* flyout = dynamic_cast<ICocoaObject*>(flyoutPalette());
    // Stays null if the flyout is not a Cocoa object, and the panel is then left as it is.
    Platform::Window* own = flyout ? window() : nullptr;
    Platform::Window* flyoutWindow = flyout ? flyout->window() : nullptr;
    const auto alive = livenessToken();
    Framework::Selector::showFlyout();
    if (!alive)
        return;
    // Only a panel can be told to work while a modal dialog runs. Without that, a selector inside
    // such a dialog would open a flyout that takes no clicks.
    if (auto* panel = dynamic_cast<Platform::Panel*>(flyoutWindow); panel && own) {
        panel->setWorksWhenModal(true);
        // Nor would it be of use behind a dialog of a higher level.
        if (panel->level() < own->level())
            panel->setLevel(own->level());
    }
}

void Selector::hideFlyout()
{
    Framework::Selector::hideFlyout();
    if (mView)
        mView->setNeedsDisplay();
}

void Selector::setIsOpen(const bool& open)
{
    Framework::Selector::setIsOpen(open);
    // The view is given isOpen() and not the argument, so it shows the state that the base class
    // has settled on.
    if (mView)
        mView->setOpen(isOpen());
}

Utility::Rect Selector::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
