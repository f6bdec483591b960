/*
 * Turns an element's attributes into the button's settings and ties them to two data sources, one
 * for its value and one for its pictures. initializeAttributes() fills the fields, create() then
 * settles what the click text means, and postCreate() writes out the value of a button pushed by
 * default. That value leaves through updateDataSource() and returns through onSourceChanged(); for
 * both, a command id of -1 means that there is none. Picture names reach the entries listener,
 * which hands a path under mLocation to showImagesNamed(). Where foreign code may delete the
 * button during a call, a liveness token is tested before members are used again.
 */
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;
using Tokens = Utility::String::Tokenizer<char>;
using WideTokens = Utility::String::Tokenizer<wchar_t>;

namespace {

/// The number that the text begins with, read without the user's locale; `fallback` when there is none. A number out
/// of range is held at the nearest end.
template <class T>
T numberIn(const std::string& text, T fallback)
{
    std::istringstream stream(text);
    // A new stream takes the global locale, under which "0.5" could be misread where the comma is
    // the decimal sign. Reading stops at the first character that does not fit, so "250ms" gives
    // 250, and "70000" read as a short gives 32767.
    stream.imbue(std::locale::classic());
    T number = fallback;
    stream >> number;
    return number;
}

bool contains(const std::string& text, const char* word)
{
    // Matches any substring, not whole words: "colorize-static" answers to both "colorize" and
    // "static". A new keyword must therefore not contain an existing one by accident.
    return text.find(word) != std::string::npos;
}

bool contains(const std::wstring& text, const wchar_t* word)
{
    return text.find(word) != std::wstring::npos;
}

/// The value of the item `key` of a ';'-separated list.
std::optional<std::string> item(const std::string& text, const std::string& key)
{
    std::string value;
    if (!Tokens::getToken(text, key, ';', value))
        return std::nullopt;
    return value;
}

std::optional<std::wstring> item(const std::wstring& text, const std::wstring& key)
{
    std::wstring value;
    if (!WideTokens::getToken(text, key, L';', value))
        return std::nullopt;
    return value;
}

std::wstring widened(const std::string& text)
{
    return TVXStringUTF8(text);
}

} // namespace

Button::Button(IFrameworkObject* parent)
    : Object(parent)
    , mTraits(parent ? parent->asObject() : nullptr)
{
    mTextStyle = Utility::TextAlignment(Utility::TextAlignment::kCenter | Utility::TextAlignment::kEllipsis);
}

Button::~Button() = default;

// The order of the readers settles who decides mDrawsBackground: the type sets it first, a
// "4-State" picture source turns it on again, and readImageButtonType() turns it off last when the
// button colourises.
void Button::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    // These hold one picture per state, so those made under earlier attributes must not survive a
    // new reading.
    mBackgrounds = {};
    mOverlays = {};
    mColorizedPictures = {};

    mCommand = valueOf(attributes, "command");
    // A command wins over an id: with both given, the id is ignored and mCommandId keeps its
    // present value, initially -1.
    if (const std::string& id = valueOf(attributes, "command-id"); mCommand.empty() && !id.empty())
        mCommandId = numberIn<short>(id, 0);
    // Only stored here; create() tries to connect it. The double click, by contrast, is connected
    // at once.
    mOnClick.set(valueOf(attributes, "onClick"));
    _AppServices()->connectEvent(valueOf(attributes, "onDoubleClick"), &mDoubleClickEvent);

    const std::string& behaviour = valueOf(attributes, "behaviour");
    mToggle = contains(behaviour, "toggle");
    mSticky = contains(behaviour, "sticky");
    mRetainFocus = contains(behaviour, "retain-focus");
    mDragDrop = contains(behaviour, "drag-drop");

    const std::string& type = valueOf(attributes, "image-button-type");
    mDrawsBackground = !contains(type, "no-background");
    // "icon" wins when both words are present. The square constraint is read for these two types
    // alone, and a type with none of the three words leaves mButtonType as it was.
    if (contains(type, "icon") || contains(type, "touchsmart")) {
        mButtonType = contains(type, "icon") ? kIconButton : kTouchButton;
        mSquare = valueOf(attributes, "constrain-square") == "true";
    } else if (contains(type, "pushbutton")) {
        mButtonType = kPushButton;
    }

    readImageFile(valueOf(attributes, "image-file"));
    readOverlay(valueOf(attributes, "overlay"));

    // Read after the image file, so a recognised value replaces the top-centre alignment that the
    // file's text may have set. Other values leave that alignment standing.
    const std::string& align = valueOf(attributes, "image-align");
    if (align == "left")
        mImageAlign = kAlignLeft;
    else if (align == "size-to-fit")
        mImageAlign = kAlignFit;
    else if (align == "center-scale")
        mImageAlign = kAlignFitWithOffsets;

    if (const std::string& resolution = valueOf(attributes, "image-resolution"); !resolution.empty())
        mResolution = numberIn<int>(resolution, 0);
    // A resolution that is absent, zero or negative gives way to the button's width, so Object
    // must have read its attributes by now.
    if (mResolution < 1)
        mResolution = orZero(mWidth);

    const std::string& crop = valueOf(attributes, "image-crop");
    if (contains(crop, "largest-square"))
        mImageCrop = kCropLargestSquare;
    else if (contains(crop, "to-center"))
        mImageCrop = kCropToCenter;

    mOverlayImagePath = widened(valueOf(attributes, "image-overlay"));
    readImageButtonType(type);

    mDefaultPushed = valueOf(attributes, "default-pushed") == "true";
    // On unless the text is exactly "false", whereas the flags around it are off unless it is
    // exactly "true".
    mHighQuality = valueOf(attributes, "high-quality") != "false";
    mTraits.setTraitsFromString(widened(valueOf(attributes, "color")));
    readBackgroundColor(valueOf(attributes, "bg-color"));

    if (mToggle) {
        mToggled = mDefaultPushed;
        if (mDefaultPushed)
            mState = on;
    }
    if (mDrawsBackground) {
        // "image-down" is the picture of the lasting on state and "image-pushed" that of the
        // momentary press. The inactive state has no attribute here. The test above needs the
        // final mDrawsBackground, so a colourised button ignores all four.
        constexpr std::pair<const char*, ButtonStates> kStateImages[] = {
            {"image-up", normal}, {"image-over", hover}, {"image-down", on}, {"image-pushed", pressed}};
        for (const auto& [name, state] : kStateImages) {
            if (const std::string& path = valueOf(attributes, name); !path.empty())
                mStateImagePaths[state] = namedImagePath(path);
        }
    }

    // An absent attribute keeps the default: -1 for the hold time, 0 for the interval. The opacity
    // is also held within 0 to 1, so "1.5" gives 1.
    if (const std::string& hold = valueOf(attributes, "hold-time"); !hold.empty())
        mHoldTime = numberIn<int>(hold, mHoldTime);
    if (const std::string& interval = valueOf(attributes, "interval-time"); !interval.empty())
        mIntervalTime = numberIn<int>(interval, mIntervalTime);
    if (const std::string& opacity = valueOf(attributes, "disabled-opacity"); !opacity.empty())
        mDisabledOpacity = std::clamp(numberIn<float>(opacity, mDisabledOpacity), 0.0f, 1.0f);
    mEmbed = valueOf(attributes, "embed") == "true";
    mClickOnTouch = valueOf(attributes, "click-on-touch") == "true";
}

// The text takes one of two forms: with "data-source:" the pictures come from a source and may
// change later, otherwise from fixed paths. The items after that branch apply to both.
void Button::readImageFile(const std::string& text)
{
    if (text.empty())
        return;

    // Read before the branch because both forms use it: as the folder of the pictures that a
    // source names, or as the path itself.
    if (auto location = item(text, "location:"))
        mLocation = *location;
    if (const auto name = item(text, "data-source:")) {
        // A type that matches nothing leaves mImageSetType alone; its initial value, kColorized,
        // shows a single "<name>.png".
        const std::string type = item(text, "type:").value_or("");
        if (type == "4-State") {
            // showImagesNamed() stores these four as the state backgrounds, so the background has
            // to be drawn for them to appear.
            mImageSetType = kFourImages;
            mDrawsBackground = true;
        } else if (type == "2-State") {
            mImageSetType = kTwoImages;
        } else if (type == "1-State") {
            mImageSetType = kOneImage;
        } else if (contains(type, "colorize")) {
            mColorize = mOverlayColorize = true;
            mImageSetType = contains(type, "static") ? kColorizedStatic : kColorized;
        }

        mImageSource = _AppServices()->getDataSource(*name, false);
        // A source of pictures delivers the picture itself. Any other source goes to the listener,
        // which acts only on text and takes it as a picture name.
        if (typedSource<Utility::NativePicture*>(mImageSource)) {
            mPictureBinding.bind(*name, nullptr, this, &Button::onPictureChanged);
        } else {
            // Created when missing, so that the listener has a source to follow before anyone else
            // has registered one.
            if (!mImageSource)
                mImageSource = _AppServices()->createDataSource(*name, TVXStringUTF8(), false);
            mEntriesListener.listenTo(mImageSource, true);
        }
    } else {
        const std::wstring wide = widened(text);
        const std::wstring type = item(wide, L"type:").value_or(L"");
        if (contains(type, L"colorize"))
            mColorize = mOverlayColorize = true;
        if (contains(type, L"static"))
            mImageSetType = kColorizedStatic;
        // The path is the "enabled:" item, else the location, else the whole text, so a plain
        // "play.png" works without any key.
        if (auto enabled = item(wide, L"enabled:"))
            mImagePath = *enabled;
        else
            mImagePath = mLocation.empty() ? wide : widened(mLocation);
    }

    if (auto disabled = item(text, "disabled:"))
        mDisabledImagePath = widened(*disabled);
    if (auto underlay = item(text, "underlay:")) {
        mUnderlayName = *underlay;
        // Loaded at once, unlike the main and disabled pictures, of which only the paths are kept
        // here.
        mUnderlayPicture = loadResolved(namedImagePath(mUnderlayName));
    }
    if (const auto scale = item(text, "scale:")) {
        mImageScale = numberIn<float>(*scale, mImageScale);
        // The position counts only beside a scale: "scale:0.5;position:top-center" sets both,
        // while the position alone changes nothing.
        if (item(text, "position:") == "top-center")
            mImageAlign = kAlignFitScaleTop;
    }
}

void Button::readOverlay(const std::string& text)
{
    if (text.empty())
        return;
    if (auto location = item(text, "location:"))
        mOverlayLocation = *location;
    if (const auto scale = item(text, "scale:")) {
        mOverlayScale = numberIn<float>(*scale, mOverlayScale);
        if (item(text, "position:") == "bottom-center")
            mOverlayAlign = kAlignFitScaleBottom;
    }
    // Any text at all gives the button an overlay, even one that names no location.
    mHasOverlay = true;
    // Runs after readImageFile(), which turns the overlay's tint on together with the picture's.
    // "colorize:false" can thus leave the picture tinted and the overlay plain.
    if (const auto colorize = item(text, "colorize:"))
        mOverlayColorize = *colorize != "false";
}

void Button::readImageButtonType(const std::string& text)
{
    mInactive = contains(text, "inactive");
    mOverlayBackground = contains(text, "overlay-background");
    // Joined with the earlier value, since the image file may already have asked for colourising
    // and this text must not cancel it.
    mColorize = mColorize || contains(text, "colorize");
    if (mColorize)
        mDrawsBackground = false;
    mShowBorder = contains(text, "show-border");
}

void Button::readBackgroundColor(const std::string& text)
{
    if (contains(text, "data-source:")) {
        mBackgroundColorBinding.bind(text, nullptr, this, &Button::onBackgroundColorChanged);
    } else if (!text.empty()) {
        // The digits are hexadecimal with or without the prefix: "0x10" and "10" both give 16.
        // Text without such digits gives 0.
        const std::string digits = text.starts_with("0x") || text.starts_with("0X") ? text.substr(2) : text;
        std::istringstream stream(digits);
        unsigned int pixel = 0;
        stream >> std::hex >> pixel;
        mTraits.setColor(Utility::Trait::BackgroundColor, Utility::Color::FromPixel(pixel));
    }
}

void Button::create()
{
    Object::create();
    // The click text either names an event that the services can connect or, failing that, is kept
    // as the command of the click.
    if (!mOnClick.get().empty() && !_AppServices()->connectEvent(mOnClick.get(), &mClickEvent))
        mClickCommand = mOnClick;
}

void Button::postCreate()
{
    // Object::postCreate() may set off listeners that delete the button, so the token is tested
    // before mDefaultPushed is read.
    const auto alive = livenessToken();
    Object::postCreate();
    if (!alive || !mDefaultPushed)
        return;
    // The source has just told a toggle its own value, which the button pushed by default is to replace.
    if (mToggle && !mToggled) {
        // Must precede updateDataSource(), which writes mToggled into a boolean source when there
        // is no command id.
        mToggled = true;
        setState(on);
    }
    updateDataSource();
}

void Button::notify(const std::string& message, AttributeMap& arguments)
{
    const auto alive = livenessToken();
    // The value is written again once the group has loaded. Writing it can run listeners that
    // delete the button, hence the test before the base is called.
    if (message == Messages::kGroup_FinishedLoading && mDefaultPushed)
        updateDataSource();
    else if (message == Messages::kApplication_Refresh)
        invalidate();
    if (alive)
        Object::notify(message, arguments);
}

void Button::updateDataSource()
{
    DataBinding::IDataSource* source = getDataSource();
    if (auto* number = typedSource<short>(source))
        number->setValue(mCommandId, nullptr);
    else if (auto* text = typedSource<TVXStringUTF8>(source))
        text->setValue(TVXStringUTF8(mCommand), nullptr);
    else if (auto* flag = typedSource<bool>(source))
        flag->setValue(mCommandId == -1 ? mToggled : mCommandId != 0, nullptr);
}

// Reads back what updateDataSource() writes and works out whether the source now holds this
// button's value. A source of a type that does not fit counts as off.
void Button::onSourceChanged(const DataBinding::IDataSource* source)
{
    bool isOn = false;
    if (const auto* text = typedSource<TVXStringUTF8>(source)) {
        if (!mCommand.empty())
            isOn = TVXStringUTF8(mCommand) == text->getValue();
        // In an image list the user data identifies the button, and its result replaces that of
        // the command.
        if (mThumbnailMode && mUserData)
            isOn = TVXStringUTF8(*mUserData) == text->getValue();
    }
    if (mCommandId == -1) {
        if (const auto* flag = typedSource<bool>(source))
            isOn = flag->getValue();
    } else if (const auto* number = typedSource<short>(source)) {
        isOn = number->getValue() == mCommandId;
    } else if (const auto* flag = typedSource<bool>(source)) {
        // The inverse of the write: id 0 is on while the flag is false, id 5 while it is true.
        isOn = flag->getValue() != (mCommandId == 0);
    }

    const auto alive = livenessToken();
    setToggleState(isOn);
    // isOn is tested rather than mToggled, because a button that is no toggle ignores
    // setToggleState() but still applies its externs here.
    if (alive && isOn && (mExternTriggers & kExternOnActivate))
        applyExtern();
}

void Button::setToggleState(bool isOn)
{
    if (!mToggle)
        return;
    // Nothing is written to the source here: this runs in answer to its changes, and a write would
    // answer each with another.
    mToggled = isOn;
    setState(isOn ? on : normal);
    invalidate();
}

void Button::setupImageListThumbnail()
{
    mThumbnailMode = mToggle = mSticky = true;
}

// Copies field by field, so a new setting must be added by hand. The state, hold times, scales,
// image set type and picture source are not copied; `other` keeps its own.
void Button::copyAttributesTo(Button* other) const
{
    if (!other)
        return;
    other->mAnchor = mAnchor.getValue();
    other->mCaption = mCaption.getValue();
    other->mToolTip = mToolTip.getValue();
    other->mVisible = mVisible.getValue();
    other->mDataSourceName = mDataSourceName.getValue();
    other->mOnClick = mOnClick;
    other->mStateImagePaths = mStateImagePaths;
    other->mToggle = mToggle;
    other->mSticky = mSticky;
    other->mButtonType = mButtonType;
    other->mToggled = mToggled;
    other->mCommandId = mCommandId;
    other->mCommand = mCommand;
    other->mDefaultPushed = mDefaultPushed;
    other->mClickCommand = mClickCommand;
    other->setPicture(mPicture.get());
    other->mRetainFocus = mRetainFocus;
    other->mImageAlign = mImageAlign;
    other->mOverlayAlign = mOverlayAlign;
    other->mDrawsBackground = mDrawsBackground;
    other->mOverlayBackground = mOverlayBackground;
    other->mColorize = mColorize;
    other->mOverlayColorize = mOverlayColorize;
    other->mTraits = mTraits;
    // Follows the assignment of the traits, because their host must be the parent of `other` and
    // not this button's.
    other->mTraits.attachHost(other->getParentPtr() ? other->getParentPtr()->asObject() : nullptr);
    other->mShowBorder = mShowBorder;
    other->mSquare = mSquare;
    // Last, because create() connects the click text that was copied above.
    other->create();
}

void Button::DynamicEntriesListener::onSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* text = typedSource<TVXStringUTF8>(source);
    if (!text || std::wstring(text->getValue()).empty())
        return;
    // With the location "icons" and the text "play" the base is "icons/play", to which the image
    // set adds its endings. Empty text is ignored and leaves the present pictures.
    mOwner->showImagesNamed(widened(mOwner->mLocation) + L"/" + std::wstring(text->getValue()));
}

void Button::showImagesNamed(const std::wstring& base)
{
    auto resolved = [](const std::wstring& path) { return namedImagePath(path, true); };
    switch (mImageSetType) {
    case kColorized:
    case kColorizedStatic:
        // Tested before anything is dropped, so a name without a picture leaves the old one on
        // view. The caches must go because they were made from the old main picture.
        if (!resolved(base + L".png").empty()) {
            dropPictureCaches();
            setImage(base + L".png");
            refreshView();
        }
        break;
    case kFourImages:
        if (const std::wstring normalPath = resolved(base + L"-normal.png"); !normalPath.empty()) {
            dropPictureCaches();
            // The on and pressed states share one picture. Only the normal picture is required;
            // the path of another that is missing becomes empty.
            mStateImagePaths[on] = mStateImagePaths[pressed] = resolved(base + L"-pressed.png");
            mStateImagePaths[hover] = resolved(base + L"-over.png");
            mStateImagePaths[normal] = normalPath;
            refreshView();
        }
        mDisabledImagePath = resolved(base + L"-inactive.png");
        break;
    case kTwoImages:
        mDisabledImagePath = resolved(base + L"-inactive.png");
        // Needs no test of its own, since setImage() ignores a path that does not resolve.
        setImage(base + L"-normal.png");
        break;
    case kOneImage:
        setImage(base + L"-normal.png");
        break;
    }
}

} // namespace Tavon::Ardenix::Framework
