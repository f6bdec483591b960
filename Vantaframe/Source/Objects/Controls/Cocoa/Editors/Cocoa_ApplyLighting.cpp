/*
 * Feeds the lighting editor's view from two sources: the picture, and a string that lists the
 * lights. A change of the string rebuilds the markers, directly or by way of resolving an external
 * update. The picture's size is kept here as well as shown.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_ApplyLighting.h"

#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Public/ImageBuffer.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ApplyLighting> sCreator{"applylighting"};
}

void ApplyLighting::initializeControl()
{
    imageUpdated(mImage.getDataSource());
    showLights();
}

void ApplyLighting::onSourceChanged(const DataBinding::IDataSource* source)
{
    // A source of any other type leaves the lights alone.
    if (!DataBinding::typedSource<std::string>(source))
        return;
    // Resolving comes back here to show the lights, before it selects one of them.
    if (checkForExternalUpdate())
        resolveExternalUpdate();
    else
        showLights();
}

void ApplyLighting::showLights()
{
    // A copy, since a new marker writes sources, whose listeners may delete the editor.
    if (const auto controller = mController)
        controller->setupElementsFromString(listText());
}

void ApplyLighting::imageUpdated(const DataBinding::IDataSource*)
{
    const auto* source = DataBinding::typedSource<Utility::ImageBuffer*>(mImage.getDataSource());
    const Utility::ImageBuffer* buffer = source ? source->getValue() : nullptr;
    // Without a buffer or its pixels, the last picture and its size stay as they were.
    if (!buffer || !buffer->getPixels())
        return;

    // Stored even when there is no controller to show the picture.
    mImageWidth = static_cast<float>(buffer->getWidth());
    mImageHeight = static_cast<float>(buffer->getHeight());
    if (mController)
        mController->updateImage(imageFromImageBuffer(buffer));
}

void ApplyLighting::selectControl(int id)
{
    // Holds the controller by a copy during the call, as showLights() does.
    if (const auto controller = mController)
        controller->selectControl(id);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
