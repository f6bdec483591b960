/*
 * Carries the indicator's colours from the model to the view. Each colour setter stores its value
 * in the base class and then calls the matching resetControl method, which reads the model again
 * and decides between a plain colour and a pattern of varied pixels. The resets do nothing without
 * a view, so they can be called at any time. Borders, padding and the switch picture are handed
 * over in initializeControl() alone.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorIndicator.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <array>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<ColorIndicator> sCreator{"color-indicator"};

constexpr int kPatternSide = 20;

} // namespace

void ColorIndicator::initializeControl()
{
    mView->setPadding(getBorder());
    mView->setCircularSwatch(isCircularSwatch());
    // The tooltips go with the switch button: without it neither they nor the picture are set.
    if (hasSwitchColorsButton()) {
        const Platform::Image image = mSwitchImage.createCGImage();
        // The picture is given the width and height that mSwitchImage reports, whatever size the
        // created image has by itself.
        mView->setSwitchImage(image.withSize(
            {static_cast<double>(mSwitchImage.getWidth()), static_cast<double>(mSwitchImage.getHeight())}));
        mView->setForegroundTooltip(getPrimaryColorTooltip());
        mView->setBackgroundTooltip(getSecondaryColorTooltip());
    }
    mView->setActiveStrokeWidth(getActiveStrokeWidth());
    mView->setInactiveStrokeWidth(getInactiveStrokeWidth());
    mView->setActiveOutterBorderColor(activeOutterBorderColor().ToNSColor());
    mView->setActiveInnerBorderColor(activeInnerBorderColor().ToNSColor());
    mView->setInactiveBorderColor(inactiveBorderColor().ToNSColor());
}

void ColorIndicator::setPrimaryColor(const unsigned int& color)
{
    // The base class must have the new colour first, because the reset takes it from
    // getPrimaryColor() and not from the argument.
    Framework::ColorIndicator::setPrimaryColor(color);
    resetControlPrimaryColor();
}

void ColorIndicator::setSecondaryColor(const unsigned int& color)
{
    Framework::ColorIndicator::setSecondaryColor(color);
    resetControlSecondaryColor();
}

void ColorIndicator::setPreviousColor(const unsigned int& color)
{
    Framework::ColorIndicator::setPreviousColor(color);
    resetControlPreviousColor();
}

void ColorIndicator::rebuildColors(bool withPrevious)
{
    resetControlPrimaryColor();
    resetControlSecondaryColor();
    if (withPrevious)
        resetControlPreviousColor();
}

void ColorIndicator::notify_TargetedColorChanged()
{
    if (!mView)
        return;
    mView->setPrimaryColorActive(isPrimaryColorFocused());
    // The varied primary fills the previous colour's half only while the primary is targeted, so a change of target
    // changes what that half shows.
    if (shouldApplyColorVariability())
        resetControlPreviousColor();
}

void ColorIndicator::resetControlPrimaryColor()
{
    if (!mView)
        return;
    // While variability applies, the plain primary colour is not shown here at all.
    mView->setForegroundColor(shouldApplyColorVariability() ? variabilityPattern() : colorWithPixel(getPrimaryColor()));
    invalidate();
}

void ColorIndicator::resetControlSecondaryColor()
{
    if (!mView)
        return;
    mView->setBackgroundColor(colorWithPixel(getSecondaryColor()));
    invalidate();
}

void ColorIndicator::resetControlPreviousColor()
{
    if (!mView)
        return;
    // Needs both conditions: with the secondary colour targeted this half shows the plain previous
    // colour, even when variability applies.
    const bool pattern = shouldApplyColorVariability() && isPrimaryColorFocused();
    mView->setPreviousColor(pattern ? variabilityPattern() : colorWithPixel(getPreviousColor()));
    invalidate();
}

Platform::Color ColorIndicator::variabilityPattern()
{
    std::array<unsigned int, std::size_t{kPatternSide} * kPatternSide> pixels{};
    // The count is in pixels, 20 * 20 = 400, not in bytes.
    buildColorVariabilityPixels(pixels.data(), static_cast<int>(pixels.size()));
    // Always opaque.
    std::array<std::uint8_t, pixels.size() * Platform::kBytesPerPixel> bytes{};
    // Spreads each pixel over four bytes in the order alpha, red, green, blue, and ignores its top
    // byte: 0x00336699 becomes 255, 0x33, 0x66, 0x99. Writing byte by byte keeps the order
    // independent of the machine's endianness.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        bytes[4 * i] = 255;
        bytes[4 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 16);
        bytes[4 * i + 2] = static_cast<std::uint8_t>(pixels[i] >> 8);
        bytes[4 * i + 3] = static_cast<std::uint8_t>(pixels[i]);
    }
    return Platform::Color::fromPatternImage(Platform::Image::fromPixels(bytes.data(), kPatternSide, kPatternSide,
        std::size_t{kPatternSide} * Platform::kBytesPerPixel, Platform::PixelFormat::ARGB));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
