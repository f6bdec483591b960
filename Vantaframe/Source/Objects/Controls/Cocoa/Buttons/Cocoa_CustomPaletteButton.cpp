#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_CustomPaletteButton.h"

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<CustomPaletteButton> sCreator{"custom-pal-button"};

using Role = Framework::CustomPaletteButton::ViewColor;

/// Where each colour of the model goes in the view.
struct ColorPlace {
    Role role;
    void (TACustomPaletteButton::*set)(const Platform::Color&);
};

constexpr ColorPlace kColorPlaces[] = {
    {Role::ActiveBackgroundStart, &TACustomPaletteButton::setActiveBackgroundStartColor},
    {Role::ActiveBackgroundEnd, &TACustomPaletteButton::setActiveBackgroundEndColor},
    {Role::MouseOverBackgroundStart, &TACustomPaletteButton::setMouseOverBackgroundStartColor},
    {Role::MouseOverBackgroundEnd, &TACustomPaletteButton::setMouseOverBackgroundEndColor},
    {Role::SelectedBackgroundStart, &TACustomPaletteButton::setSelectedBackgroundStartColor},
    {Role::SelectedBackgroundEnd, &TACustomPaletteButton::setSelectedBackgroundEndColor},
    {Role::ActiveBorder, &TACustomPaletteButton::setActiveBorderColor},
    {Role::MouseOverBorder, &TACustomPaletteButton::setMouseOverBorderColor},
    {Role::SelectedBorder, &TACustomPaletteButton::setSelectedBorderColor},
    {Role::ActiveText, &TACustomPaletteButton::setActiveTextColor},
    {Role::MouseOverText, &TACustomPaletteButton::setMouseOverTextColor},
    {Role::SelectedText, &TACustomPaletteButton::setSelectedTextColor},
};

} // namespace

void CustomPaletteButton::initializeControl()
{
    if (const int badge = getBadgeNumber(); badge > 0)
        mView->setBadgeNumber(Platform::String(std::to_string(badge)));
    mView->setCaption(Platform::String(getCaption()));
    mView->setTextMode(isTextMode());
    for (const ColorPlace& place : kColorPlaces)
        ((*mView).*place.set)(colorWithPixelUsingRealAlpha(viewColor(place.role)));
}

void CustomPaletteButton::setCaption(const std::wstring& caption)
{
    CallAdapter::setCaption(caption);
    if (mView)
        mView->setCaption(Platform::String(getCaption()));
}

void CustomPaletteButton::updateStyle()
{
    if (mView)
        mView->setTextMode(isTextMode());
}

void CustomPaletteButton::setIconMode()
{
    Framework::CustomPaletteButton::setIconMode();
    redrawPalette();
}

void CustomPaletteButton::setWideIconMode()
{
    Framework::CustomPaletteButton::setWideIconMode();
    redrawPalette();
}

void CustomPaletteButton::redrawPalette() const
{
    if (Platform::View* palette = mView ? mView->superview() : nullptr)
        palette->setNeedsDisplay();
}

void CustomPaletteButton::setColorImage(Utility::ImageBuffer* image)
{
    if (image)
        mColorImage = image->createCGImage();
}

void CustomPaletteButton::setDesaturatedImage(Utility::ImageBuffer* image)
{
    if (image)
        mDesaturatedImage = image->createCGImage();
}

Utility::Rect CustomPaletteButton::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
