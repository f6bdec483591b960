#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_CustomPaletteButton.h"

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<CustomPaletteButton> sCreator{"custom-pal-button"};

using Role = Framework::CustomPaletteButton::ViewColor;
using Look = TACustomPaletteButton::Look;

/// Where each colour of the model goes in the view.
struct ColorPlace {
    Role role;
    Look TACustomPaletteButton::*look;
    Platform::Color Look::*color;
};

constexpr ColorPlace kColorPlaces[] = {
    {Role::ActiveBackgroundStart, &TACustomPaletteButton::activeLook, &Look::backgroundStart},
    {Role::ActiveBackgroundEnd, &TACustomPaletteButton::activeLook, &Look::backgroundEnd},
    {Role::MouseOverBackgroundStart, &TACustomPaletteButton::mouseOverLook, &Look::backgroundStart},
    {Role::MouseOverBackgroundEnd, &TACustomPaletteButton::mouseOverLook, &Look::backgroundEnd},
    {Role::SelectedBackgroundStart, &TACustomPaletteButton::selectedLook, &Look::backgroundStart},
    {Role::SelectedBackgroundEnd, &TACustomPaletteButton::selectedLook, &Look::backgroundEnd},
    {Role::ActiveBorder, &TACustomPaletteButton::activeLook, &Look::border},
    {Role::MouseOverBorder, &TACustomPaletteButton::mouseOverLook, &Look::border},
    {Role::SelectedBorder, &TACustomPaletteButton::selectedLook, &Look::border},
    {Role::ActiveText, &TACustomPaletteButton::activeLook, &Look::text},
    {Role::MouseOverText, &TACustomPaletteButton::mouseOverLook, &Look::text},
    {Role::SelectedText, &TACustomPaletteButton::selectedLook, &Look::text},
};

} // namespace

void CustomPaletteButton::initializeControl()
{
    if (const int badge = getBadgeNumber(); badge > 0)
        mView->setBadgeNumber(Platform::String(std::to_string(badge)));
    mView->setCaption(Platform::String(getCaption()));
    mView->setTextMode(isTextMode());
    for (const ColorPlace& place : kColorPlaces)
        (*mView).*place.look.*place.color = colorWithPixelUsingRealAlpha(viewColor(place.role));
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
