/*
 * Sets up an image view from the element's border and scale settings and keeps its picture
 * current.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Images/Cocoa_StaticImage.h"

#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

using Platform::ImageFrameStyle;
using Platform::ImageScaling;

namespace {

const ObjectCreator<StaticImage> sCreator{"static-image"};

ImageScaling scalingFor(ImageScaleOptions scale)
{
    // Every option other than None and Independently scales in proportion.
    if (scale == ImageScaleOptions::None)
        return ImageScaling::None;
    return scale == ImageScaleOptions::Independently ? ImageScaling::AxesIndependently
                                                     : ImageScaling::ProportionallyUpOrDown;
}

} // namespace

void StaticImage::initializeControl()
{
    mView->setImageFrameStyle(mBordered.getValue() ? ImageFrameStyle::GrayBezel : ImageFrameStyle::None);
    mView->setImageAlignment(Platform::ImageAlignment::Center);
    mView->setImageScaling(scalingFor(mScale.getValue()));
    // An image that arrived before the view did was not shown, so it is fetched now.
    imageUpdated();
}

void StaticImage::imageUpdated()
{
    // No image gives an empty one, which replaces the old picture.
    if (mView)
        mView->setImage(getImage() ? getImage()->createCGImage() : Platform::Image());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
