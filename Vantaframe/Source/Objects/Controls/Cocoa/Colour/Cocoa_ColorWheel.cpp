/*
 * Keeps the wheel's view and the host's data sources in step. Changes from the host arrive in the
 * handlers, which let the base class update the model where needed and then push the result to the
 * view. The user's picks go the other way through colorDidChange(), and the drag methods report
 * whether a drag is finished. Handlers that run base code which may destroy the wheel check
 * survives() before they touch a member.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorWheel.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

using DataBinding::typedSource;

namespace {

const ObjectCreator<ColorWheel> sCreator{"colorwheel"};

/// The source never gets the view's alpha.
constexpr unsigned int kWithoutAlpha = 0xFFFFFF00;
constexpr Utility::Color kDefaultBorderColor(0xE1, 0xE1, 0xE1);

// The pixel's channels are read as hue, saturation and lightness, not as red, green and blue.
Platform::Color colorOf(std::uint32_t hslPixel)
{
    return colorWithHSLCPixel(CPixel(hslPixel));
}

} // namespace

void ColorWheel::initializeControl()
{
    mView->setColor(colorOf(mCurrentColor), false);
    updateGrayscale();
    mView->setThickness(mThickness.getValue());
    mView->setAlphaWidth(mAlphaWidth.getValue());
    mView->setAngleWidth(mAngleWidth.getValue());
    mView->setTargetRadius(mTargetRadius.getValue());
    mView->setPenWidth(mPenWidth.getValue());
    mView->setBorderWidth(mBorder.getValue());
    mView->setPreviewShowing(mShowPreview.getValue());
    mView->setBorderColor(static_cast<unsigned int>(getColor(Utility::Trait::ForegroundColor, kDefaultBorderColor)));
    mView->setPenColor(static_cast<unsigned int>(SelectionColor()));
    mView->setAltPenColor(static_cast<unsigned int>(SelectionAltColor()));
    mView->setLeftMode(isLeftHandMode());
}

void ColorWheel::onSourceChanged(const DataBinding::IDataSource* source)
{
    // The order matters: if the object is gone, mView must not be read.
    if (!survives([&] { Framework::ColorWheel::onSourceChanged(source); }) || !mView)
        return;
    mView->setColor(colorOf(mCurrentColor), false);
    // The previous colour is converted and shown again on each change of the source, not only when
    // it changes itself.
    if (const auto* previous = previousColorSource())
        showPreviousColor(previous);
}

void ColorWheel::OnPreviousColorChanged(const DataBinding::IDataSource* source)
{
    Framework::ColorWheel::OnPreviousColorChanged(source);
    showPreviousColor(source);
}

void ColorWheel::onEnabledChanged(const DataBinding::IDataSource* source)
{
    if (!survives([&] { Framework::ColorWheel::onEnabledChanged(source); }))
        return;
    updateGrayscale();
    invalidate();
}

void ColorWheel::onCloneModeChanged(const DataBinding::IDataSource*)
{
    updateGrayscale();
}

void ColorWheel::onHandModeChanged(const DataBinding::IDataSource*)
{
    if (mView)
        mView->setLeftMode(isLeftHandMode());
    invalidate();
}

void ColorWheel::colorDidChange()
{
    if (!mView)
        return;
    const std::uint32_t picked = hslCPixel(mView->color()).Get();
    // The model keeps the picked pixel whole, while the source gets it with the lowest byte
    // cleared: 0x80FF4020 is sent as 0x80FF4000.
    mCurrentColor = picked;
    // The wheel is the origin, so the view keeps its own finer colour while the user drags.
    if (auto* source = colorSource())
        source->setValue(picked & kWithoutAlpha, this);
}

void ColorWheel::onColorWheelContinueDrag()
{
    // False while the drag goes on, true once it ends. No origin is named, unlike for the colour
    // above.
    if (auto* complete = completeDragSource())
        complete->setValue(false, nullptr);
}

void ColorWheel::onColorWheelCompleteDrag()
{
    if (auto* complete = completeDragSource())
        complete->setValue(true, nullptr);
}

void ColorWheel::showPreviousColor(const DataBinding::IDataSource* source)
{
    const auto* previous = typedSource<unsigned int>(source);
    // The host's value goes through toDisplayPixel() before it is read as an HSL pixel. A source
    // that is not of unsigned values leaves the view as it was.
    if (mView && previous)
        mView->setPrevious_color(colorOf(_AppServices()->toDisplayPixel(previous->getValue())));
}

void ColorWheel::updateGrayscale()
{
    if (mView)
        mView->setGrayscale(isCloningMode() || !isEnabled());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
