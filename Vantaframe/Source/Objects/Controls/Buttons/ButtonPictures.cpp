// A picture button's pictures, the tinted copies and backgrounds that it makes of them when first needed, and where
// they go in the button.

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <cmath>

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;
using Utility::NativePicture;

namespace {

constexpr unsigned int kOpaqueBlack = 0x000000;
constexpr Utility::Color kTransparentWhite{0, 255, 255, 255};

/// The look of a state without a background image of its own.
constexpr const wchar_t* kDefaultBackgrounds[] = {
    L"toolbox/tb-normal-othertool.png",
    L"toolbox/tb-hover-othertool.png",
    L"toolbox/tb-active-othertool.png",
    L"toolbox/tb-mousedown-othertool.png",
};

float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

Button::Picture Button::loadResolved(const std::wstring& path) const
{
    return path.empty() ? nullptr : NativePicture::Load(TVXStringUTF8(path), mResolution, true);
}

void Button::dropPictureCaches()
{
    mBackgrounds = {};
    mColorizedPictures = {};
}

void Button::initPictureSource()
{
    if (mImagePath.empty())
        return;
    const std::string narrow = TVXStringUTF8(mImagePath);
    if (narrow.find("data-source:") != std::string::npos)
        mPictureBinding.bind(narrow, nullptr, this, &Button::onPictureChanged);
    else
        loadPicture();
}

void Button::loadPicture()
{
    mDisabledPicture.reset();
    mPicture = loadResolved(namedImagePath(mImagePath));
    // What was made of the old picture would go on being shown.
    dropPictureCaches();
    loadOverlay();
}

void Button::loadOverlay()
{
    mOverlayPicture.reset();
    if (!mOverlayImagePath.empty())
        mOverlayPicture = loadResolved(namedImagePath(mOverlayImagePath));
}

void Button::setImage(const std::wstring& path)
{
    if (namedImagePath(path, true).empty())
        return;
    mImagePath = path;
    initPictureSource();
    refreshView();
}

void Button::onPictureChanged(const DataBinding::IDataSource* source)
{
    if (const auto* picture = typedSource<NativePicture*>(source))
        setPicture(picture->getValue());
}

void Button::setPicture(const NativePicture* picture)
{
    if (picture == mPicture.get())
        return;
    mDisabledPicture.reset();
    mPicture = picture ? picture->Clone() : nullptr;
    if (mThumbnailMode && mPicture)
        buildThumbnails();
    // Without a picture, too: what was made of the old one would go on being shown.
    dropPictureCaches();
    refreshView();
    updateBounds();
}

void Button::setOverlayImage(const std::wstring& path)
{
    mOverlayImagePath = path;
    loadOverlay();
    refreshView();
    updateBounds();
}

void Button::setOverlayImage(const NativePicture* picture)
{
    mOverlayPicture = picture ? picture->Clone() : nullptr;
    refreshView();
    updateBounds();
}

void Button::setPictureResolution(int resolution, bool byWidth)
{
    for (NativePicture* picture : {mPicture.get(), mOverlayPicture.get(), mUnderlayPicture.get()}) {
        if (picture)
            picture->SetResolution(resolution, byWidth);
    }
    for (Picture& overlay : mOverlays) {
        if (overlay)
            overlay->SetResolution(resolution, byWidth);
    }
    dropPictureCaches();
}

const NativePicture* Button::getPicture(ButtonStates state)
{
    if (!mColorize || state >= kStateCount)
        return mPicture.get();
    Picture& tinted = mColorizedPictures[state];
    if (!tinted && mPicture)
        tinted = mPicture->getColorized(getStateColor(state, false));
    return tinted.get();
}

unsigned int Button::getStateColor(ButtonStates state, bool keepState) const
{
    if (!keepState && mImageSetType == kColorizedStatic)
        state = normal;
    Utility::Trait trait;
    switch (state) {
    case normal:
        trait = Utility::Trait::ForegroundColor;
        break;
    case hover:
        trait = Utility::Trait::HotTrackColor;
        break;
    case on:
    case pressed:
        trait = Utility::Trait::SelectedColor;
        break;
    default:
        return kOpaqueBlack;
    }
    return getTraits()->getColor(trait, Utility::Color(kOpaqueBlack)).ToPixel();
}

const NativePicture* Button::getDisabledPicture()
{
    if (mDisabledPicture || !mPicture)
        return mDisabledPicture ? mDisabledPicture.get() : nullptr;
    if (mColorize) {
        const auto color = getTraits()->getColor(Utility::Trait::DisabledColor, Utility::Color(kOpaqueBlack));
        mDisabledPicture = mPicture->getColorized(color.ToPixel());
    } else if (mDisabledImagePath.empty()) {
        mDisabledPicture = mPicture->getDisabled(mDisabledOpacity);
    } else {
        mDisabledPicture = loadResolved(namedImagePath(mDisabledImagePath));
    }
    return mDisabledPicture.get();
}

const std::wstring& Button::getBackgroundImagePath(ButtonStates state)
{
    static const std::wstring kNone;
    if (state >= kStateCount)
        return kNone;
    std::wstring& path = mStateImagePaths[state];
    if (path.empty() && state < inactive)
        path = namedImagePath(std::wstring(kDefaultBackgrounds[state]), true);
    return path;
}

const NativePicture* Button::getBackground(const NativePicture* picture, ButtonStates state)
{
    if (state >= kStateCount)
        return nullptr;
    Picture& background = mBackgrounds[state];
    if (!background) {
        background = loadResolved(getBackgroundImagePath(state));
        if (!background)
            background = getBackgroundEffect(picture, state);
    }
    return background.get();
}

Button::Picture Button::getBackgroundEffect(const NativePicture* picture, ButtonStates state) const
{
    if (!picture)
        return nullptr;
    if (state == hover)
        return picture->getHoverGlow();
    if (state == on || state == pressed)
        return picture->getSelectedGlow();
    return nullptr;
}

const NativePicture* Button::getOverlay(ButtonStates state)
{
    if (state >= kStateCount)
        return nullptr;
    if (!mOverlays[state] && !mOverlayLocation.empty()) {
        auto load = [this](const char* file) { return loadResolved(namedImagePath(mOverlayLocation + file, true)); };
        if (mOverlayColorize) {
            const Picture up = load("/Overlay-Down.png");
            const Picture down = load("/Overlay-Up.png");
            for (const ButtonStates each : {normal, hover, on, pressed, inactive}) {
                const Picture& source = each == on || each == pressed ? down : up;
                mOverlays[each] = source ? source->getColorized(getStateColor(each, true)) : nullptr;
            }
        } else {
            mOverlays[normal] = load("/Overlay-normal.png");
            mOverlays[hover] = load("/Overlay-over.png");
            mOverlays[on] = load("/Overlay-pressed.png");
            mOverlays[pressed] = load("/Overlay-pressed.png");
            mOverlays[inactive] = load("/Overlay-inactive.png");
        }
    }
    return mOverlays[state].get();
}

const NativePicture* Button::getThumbnailWithOutline(ButtonStates state) const
{
    enum { kSelected, kHover, kNormal };
    if (state == hover)
        return mThumbnails[kHover].get();
    if (state == on || state == pressed)
        return mThumbnails[kSelected].get();
    return mThumbnails[kNormal].get();
}

const NativePicture* Button::getDragDropPicture() const
{
    return getThumbnailWithOutline(normal);
}

float Button::getThumbnailOutlineWidth() const
{
    return 0.001f * static_cast<float>(Utility::Rect::getScreenRect().height);
}

void Button::onBackgroundColorChanged(const DataBinding::IDataSource* source)
{
    if (const auto* color = typedSource<unsigned int>(source))
        mTraits.setColor(Utility::Trait::BackgroundColor, Utility::Color::FromPixel(color->getValue()));
    refreshView();
}

unsigned int Button::getBackgroundColor() const
{
    return mTraits.getColor(Utility::Trait::BackgroundColor, kTransparentWhite).ToPixel();
}

void Button::updateBounds()
{
    if (getControlSize() == ControlSizes::SizeToFit && mImageAlign != kAlignFit) {
        int width = orZero(mWidth);
        int height = orZero(mHeight);
        auto grow = [&](const NativePicture* picture) {
            if (picture && picture->Valid()) {
                width = std::max(width, picture->getWidth());
                height = std::max(height, picture->getHeight());
            }
        };
        if (mPicture) {
            width = mPicture->getWidth();
            height = mPicture->getHeight();
        }
        grow(mOverlayPicture.get());
        if (mDrawsBackground) {
            for (const ButtonStates state : {normal, hover, on, pressed, inactive})
                grow(getBackground(mPicture.get(), state));
        }
        mWidth = width;
        mHeight = height;
    }
    Object::updateBounds();
}

void Button::sizeToFit(float& x, float& y, float& width, float& height, float aspect) const
{
    const float buttonWidth = static_cast<float>(orZero(mWidth));
    const float buttonHeight = static_cast<float>(orZero(mHeight));
    height = buttonHeight;
    width = buttonWidth;
    if (aspect > buttonWidth / buttonHeight)
        height = buttonWidth / aspect;
    else
        width = buttonHeight * aspect;
    // A picture or a button without an area has no aspect to keep.
    width = finiteOrZero(width);
    height = finiteOrZero(height);
    x = finiteOrZero((buttonWidth - width) * 0.5f);
    y = finiteOrZero((buttonHeight - height) * 0.5f);
}

void Button::calculateImagePosition(ImageAlignOptions align, int margin, float& x, float& y, float& width,
    float& height, float& offsetX, float& offsetY, float& scale) const
{
    const float buttonWidth = static_cast<float>(orZero(mWidth));
    const float buttonHeight = static_cast<float>(orZero(mHeight));
    const float m = static_cast<float>(margin);
    x = y = offsetX = offsetY = 0;
    float fitWidth = 0;
    float fitHeight = 0;
    auto fit = [&] { sizeToFit(x, y, fitWidth, fitHeight, width / height); };

    switch (align) {
    case kAlignFit:
        fit();
        width = fitWidth;
        height = fitHeight;
        break;
    case kAlignFitWithOffsets:
        fit();
        if (mPicture && mPicture->Valid()) {
            const float pictureWidth = static_cast<float>(mPicture->getWidth());
            const float pictureHeight = static_cast<float>(mPicture->getHeight());
            offsetX = (buttonWidth / pictureWidth) * (width - pictureWidth) * 0.5f;
            offsetY = (buttonHeight / pictureHeight) * (height - pictureHeight) * 0.5f;
        }
        width = fitWidth;
        height = fitHeight;
        break;
    case kAlignRight:
        y = (buttonHeight - height) * 0.5f;
        x = buttonWidth - width - m;
        break;
    case kAlignBottomRight:
        y = buttonHeight - height - m;
        x = buttonWidth - width - m;
        break;
    case kAlignBottomLeft:
        y = buttonHeight - height - m;
        x = m;
        break;
    case kAlignFitScaleTop:
        fit();
        width = fitWidth * scale;
        height = fitHeight * scale;
        x = (buttonWidth - width) * 0.5f;
        y = buttonHeight - height - y;
        break;
    case kAlignFitScaleBottom:
        fit();
        width = fitWidth * scale;
        height = fitHeight * scale;
        x = (buttonWidth - width) * 0.5f;
        break;
    case kAlignCenter:
        y = (buttonHeight - height) * 0.5f;
        x = (buttonWidth - width) * 0.5f;
        break;
    default:
        y = (buttonHeight - height) * 0.5f;
        break;
    }

    const Object* parent = mParent ? mParent->asObject() : nullptr;
    if (mDrawsBackground && mPicture && mPicture->Valid() && parent && parent->isCircularFlow()) {
        offsetX -= width / 20;
        offsetY -= width / 20;
    }
    for (float* value : {&x, &y, &width, &height, &offsetX, &offsetY})
        *value = finiteOrZero(*value);
}

} // namespace Tavon::Ardenix::Framework
