// An image button's pictures: the one that it loads, and a tinted copy for each state, made when first needed.

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Utility/AttributeParts.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

using Utility::ImageBuffer;

namespace {

// How a state's copy is made from the raw picture: the trait and its fallback give the tint, and
// hasBorder says whether the border picture is merged in.
struct Tint {
    Utility::Trait trait;
    unsigned int fallback;
    bool hasBorder;
};

/// For the states from kHover on.
constexpr Tint kTints[] = {
    {Utility::Trait::ImagebuttonHotTrackColor, 0xFF0000, true},
    {Utility::Trait::ImagebuttonPressedColor, 0x0000FF, true},
    {Utility::Trait::ImagebuttonPressedColor, 0x0052AD, true},
    {Utility::Trait::DisabledColor, 0x3F3F3F, false},
};

// Null if the file cannot be read.
std::unique_ptr<ImageBuffer> loadPicture(const std::wstring& path)
{
    auto picture = std::make_unique<ImageBuffer>();
    return picture->fromFile(TVXStringUTF8(path)) ? std::move(picture) : nullptr;
}

} // namespace

// Sets either the path or the source. If the named source does not exist, neither is set, and
// updateImageCache() then finds nothing to load.
void ImageButton::readPictureSource(const std::string& src)
{
    const auto name = dataSourceNameIn(src);
    if (!name) {
        mPicturePath = namedImagePath(src);
    } else if (auto* source = _AppServices()->getDataSource(*name, false)) {
        mPictureSource = source;
        source->registerForChangeNotifications(this, true);
    }
}

// Has to run before the state copies are made: ensurePicture() merges the border that exists at
// that moment and keeps the result.
void ImageButton::loadBorderPicture()
{
    const std::string& name = mBorderSource.getValue();
    mBorderPicture = name.empty() ? nullptr : loadPicture(namedImagePath(name));
    if (!mBorderPicture)
        return;

    // With "border-colorize" the button's own colour wins. Otherwise the application's string is
    // used, and if that is empty the border keeps its own colours.
    if (mBorderColorize.getValue())
        mBorderPicture->makeColorized(mBorderColor.getValue(), false);
    else if (const std::string color = _AppServices()->getString("toolbox-image-border-color"); !color.empty())
        mBorderPicture->makeColorized(Utility::Color::FromString(color).ToValue(), false);
    // Refused for room among the images, which was told: as a border that cannot be loaded.
    if (!mBorderPicture->getPixels())
        mBorderPicture.reset();
}

void ImageButton::updateImageCache()
{
    // Without a path, a picture that came through setRawImage() is left in place.
    if (mPicturePath.empty())
        return;

    adoptRawPicture(loadPicture(mPicturePath));
    if (!mRawPicture)
        return;
    // currentPicture() makes no copies and falls back to the raw picture, so the copies that may
    // be needed at once are made here, before the view is told.
    if (showsToggled())
        ensurePicture(kToggled);
    if (!mIconEnabled.getValue() || !isEnabled())
        ensurePicture(kDisabled);
    stateChanged();
}

void ImageButton::setRawImage(ImageBuffer* picture)
{
    // The clone is made before the cache is cleared, so the button's own raw picture may be passed
    // in.
    if (picture)
        adoptRawPicture(picture->clone());
    stateChanged();
}

void ImageButton::adoptRawPicture(Picture picture)
{
    // All state copies were tinted from the old picture and must go with it. The border does not
    // depend on it and stays.
    clearImageCache(false);
    mRawPicture = std::move(picture);
    if (!mRawPicture)
        return;
    mPictures[kNormal] = mRawPicture->clone();
    mPictures[kNormal]->makeColorized(mForeground.getValue(), mInvertColors.getValue());
    // Refused for room among the images, which was told: the button is as one whose picture cannot be loaded.
    if (!mPictures[kNormal]->getPixels())
        clearImageCache(false);
}

void ImageButton::clearImageCache(bool withBorder)
{
    mRawPicture.reset();
    mPictures = {};
    if (withBorder)
        mBorderPicture.reset();
}

// Makes a state's copy once; it then lasts until clearImageCache(). The state must not be kNormal
// unless its copy exists, as kNormal has no entry in kTints; adoptRawPicture() makes that copy.
void ImageButton::ensurePicture(ImageButtonState state)
{
    Picture& picture = mPictures[state];
    if (picture || !mRawPicture)
        return;

    // kTints lacks kNormal, so the index is shifted by one: kToggled is 3 and kHover is 1, which
    // gives entry 2. The table must keep the order of the enum.
    const Tint& tint = kTints[state - kHover];
    picture = mRawPicture->clone();
    picture->makeColorized(traitColor(*this, tint.trait, tint.fallback), false);
    if (tint.hasBorder && mBorderPicture) {
        mBorderPicture->fillBackground(mSelectedBackground.getValue());
        picture->mergeImages(mBorderPicture.get());
    }
    // Refused for room among the images, which was told: the raw picture is shown instead.
    if (!picture->getPixels())
        picture.reset();
}

void ImageButton::onIconEnabledBindingChanged(const DataBinding::IDataSource*)
{
    // Made before stateChanged(), so that a view that draws at once finds the greyed copy.
    if (!mIconEnabled.getValue())
        ensurePicture(kDisabled);
    stateChanged();
}

// A toggled button with no toggle source, or with "invisible-toggling", looks like one that is not
// toggled.
bool ImageButton::showsToggled() const
{
    return isToggled() && toggleSource() && !mInvisibleToggling.getValue();
}

// The order of the tests is the priority: a toggled button that is held down under the mouse shows
// kPressed. "icon-enabled" comes last, so a button whose icon is disabled still shows its hover
// and pressed pictures.
ImageButton::ImageButtonState ImageButton::currentState() const
{
    if (!isEnabled())
        return kDisabled;
    if (mPressed)
        return kPressed;
    if (showsToggled())
        return kToggled;
    if (mHovering)
        return kHover;
    return mIconEnabled.getValue() ? kNormal : kDisabled;
}

ImageBuffer* ImageButton::currentPicture() const
{
    if (!isVisible())
        return nullptr;
    const Picture& picture = mPictures[currentState()];
    // The raw picture stands in for a state whose copy has not been made or was refused.
    return picture ? picture.get() : mRawPicture.get();
}

int ImageButton::getDefaultWidth() const
{
    const ImageBuffer* picture = currentPicture();
    // A hidden button has no current picture, so its default size is unset too.
    return picture ? static_cast<int>(picture->getWidth()) : Utility::kNotSet;
}

int ImageButton::getDefaultHeight() const
{
    const ImageBuffer* picture = currentPicture();
    return picture ? static_cast<int>(picture->getHeight()) : Utility::kNotSet;
}

} // namespace Tavon::Ardenix::Framework
