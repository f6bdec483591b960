/*
 * Shows the element's image buffer in the view under the chosen scaling, and publishes the
 * control's rectangle when it moves. Where the rectangle has a source, a timer publishes it again
 * a quarter of a second later.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_ActiveImage.h"

#include "Platform/Foundation/Timer.h"
#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Utility/Cursor.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ActiveImage> sCreator{"active-image"};
constexpr Platform::TimeInterval kSettlingTime = 0.25;
} // namespace

void ActiveImage::initializeControl()
{
    using Platform::ImageScaling;
    if (mScale == ImageScaleOptions::None)
        mView->setImageScaling(ImageScaling::None);
    else
        mView->setImageScaling(mScale == ImageScaleOptions::Independently ? ImageScaling::AxesIndependently
                                                                          : ImageScaling::ProportionallyUpOrDown);
    // Updates that came before there was a view were skipped, so the picture is fetched here.
    imageUpdated();
}

void ActiveImage::imageUpdated()
{
    if (mView)
        mView->setImage(imageFromImageBuffer(getImage()));
}

void ActiveImage::postMoveAndSize(int x, int y, int width, int height)
{
    // Names the base class's method outright; a plain call from the timer would come back here and
    // start another timer each time.
    const auto publish = [this, x, y, width, height] { Framework::ActiveImage::postMoveAndSize(x, y, width, height); };
    // Publishing may delete the control, so its members are touched only if it survives.
    if (survives(publish) && hasRectSource())
        mPostMoveTimer = Platform::callAfter(kSettlingTime, publish);
}

void ActiveImage::onCursorChanged(const DataBinding::IDataSource*)
{
    Framework::Cursor::instance()->setCursor(getCursor());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
