/*
 * Turns a path, or the value of a data source, into the control's own copy of a picture, and
 * publishes the control's rectangle. initializeAttributes() only notes the path or registers with
 * the source; create() does the first load, and onSourceChanged() the later ones. Pictures that
 * can be had pass through setImage(), which makes the copy and tells the view. Moves and palette
 * messages both end in publishRect().
 */
#include "Vantaframe/Source/Objects/Controls/Images/Base_StaticImage.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Utility/AttributeParts.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;
using Utility::ImageBuffer;

StaticImage::StaticImage(IFrameworkObject* parent)
    : ImageControl(parent)
{
}

void StaticImage::initializeAttributes(AttributeMap& attributes)
{
    ImageControl::initializeAttributes(attributes);

    const std::string& src = valueOf(attributes, "src");
    if (const auto name = dataSourceNameIn(src)) {
        if (auto* source = _AppServices()->getDataSource(*name, false))
            source->registerForChangeNotifications(this, true);
    } else {
        mImagePath = namedImagePath(src);
    }

    const auto rectSource = dataSourceNameIn(valueOf(attributes, "rect-src"));
    // The name is kept only if the source exists by now; with an empty name publishRect() does
    // nothing.
    if (rectSource && _AppServices()->getDataSource(*rectSource, false))
        mRectSourceName = *rectSource;

    // This must follow the base call, since the width that stands in for a missing resolution is
    // itself an attribute.
    if (mResolution.getValue() <= 0)
        mResolution = orZero(mWidth);
}

void StaticImage::create()
{
    ImageControl::create();
    if (!mImagePath.empty())
        setImagePath(mImagePath);
    // Until postCreate(), the only source that the control listens to is that of its picture.
    if (const auto* source = getDataSource())
        onSourceChanged(source);
}

void StaticImage::onSourceChanged(const DataBinding::IDataSource* source)
{
    // A source of neither type changes nothing.
    if (const auto* picture = typedSource<ImageBuffer*>(source))
        setImage(picture->getValue());
    else if (const auto* path = typedSource<std::wstring>(source))
        setImagePath(path->getValue());
}

void StaticImage::setImagePath(const std::wstring& path)
{
    mImagePath = path;
    ImageBuffer picture;
    // setImage() clones, so the local buffer may go when this method returns.
    if (picture.fromFile(TVXStringUTF8(mImagePath)))
        setImage(&picture);
    else
        cleanupImage();
}

void StaticImage::setImage(ImageBuffer* picture)
{
    // Given the control's own picture, cleaning up first would free it before it could be cloned.
    // That case only has the view show it again.
    if (!picture || picture != mImage.get()) {
        cleanupImage();
        if (picture && picture->getPixels()) {
            mImage = picture->clone();
            mImage->makeColorized(0, mInvertColors.getValue());
            // Refused for room among the images, which was told: shown as a picture that cannot be loaded.
            if (!mImage->getPixels())
                mImage.reset();
        }
    }
    imageUpdated();
}

void StaticImage::moveAndSize(int x, int y, int width, int height)
{
    // The base call may end the control's life, so the token is taken first and asked before
    // another member is touched.
    const auto alive = livenessToken();
    ImageControl::moveAndSize(x, y, width, height);
    if (alive)
        postMoveAndSize(x, y, width, height);
}

void StaticImage::postMoveAndSize(int x, int y, int width, int height)
{
    // An argument that is not set means unchanged: if only x is given as 10 and the width is 80,
    // the published rectangle has x 10 and width 80.
    const auto either = [](int given, int current) { return given == Utility::kNotSet ? orZero(current) : given; };
    publishRect({either(x, mX), either(y, mY), either(width, mWidth), either(height, mHeight)});
}

void StaticImage::notify(const std::string& message, AttributeMap& arguments)
{
    const auto alive = livenessToken();
    ImageControl::notify(message, arguments);
    if (!alive || message != "palette-visibility-change")
        return;

    // While the palette is hidden the source holds an empty rectangle; showing it again publishes
    // the current one without any move.
    if (valueOf(arguments, "visible") == "true")
        publishRect({orZero(mX), orZero(mY), orZero(mWidth), orZero(mHeight)});
    else
        publishRect({0, 0, 0, 0});
}

void StaticImage::publishRect(const Utility::Rect& rect) const
{
    if (mRectSourceName.empty())
        return;
    if (auto* source = typedSource<Utility::Rect>(_AppServices()->getDataSource(mRectSourceName, true)))
        *source = rect;
}

} // namespace Tavon::Ardenix::Framework
