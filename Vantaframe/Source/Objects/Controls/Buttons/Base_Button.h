// A button drawn from pictures: one picture or one a state, an overlay and state backgrounds, tinted by state, which
// toggles, sticks, repeats while held and writes its value into its data source. The platform supplies its view, its
// hold timer and its thumbnails. No element builds one: a control that holds such children reaches them by casting.
//
// Base_Button.cpp reads the element and keeps the data source; ButtonStates.cpp holds the states, the mouse road and
// the events; ButtonPictures.cpp the pictures, their caches and the geometry. Every picture belongs to the button.
#pragma once

#include "DataBinding/Client/AttributeBinding.h"
#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/HeldValue.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/MouseResponder.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantakit/Public/NativePicture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Tavon::Ardenix::Framework {

class Button : public Object, public DataBinding::IEventSender, public MouseResponder, public IButton {
public:
    enum ButtonStates : std::uint8_t { normal, hover, on, pressed, inactive, kStateCount };
    /// Where a picture goes in the button; calculateImagePosition() gives their geometry.
    enum ImageAlignOptions : std::uint8_t {
        kAlignCenter,
        kAlignLeft,
        kAlignFit,
        kAlignFitWithOffsets,
        kAlignRight,
        kAlignBottomRight,
        kAlignBottomLeft,
        kAlignFitScaleTop,
        kAlignFitScaleBottom,
    };
    enum ButtonType : std::uint8_t { kPushButton, kIconButton, kDefaultButton, kTouchButton };
    /// How many pictures the images come in.
    enum ImageSetType : std::uint8_t {
        kOneImage = 0,
        kTwoImages = 1,
        kFourImages = 3,
        kColorized = 4,
        kColorizedStatic = 5,
    };
    enum ImageCrop : std::uint8_t { kNoCrop, kCropToCenter, kCropLargestSquare };

    using Picture = std::unique_ptr<Utility::NativePicture>;

    explicit Button(IFrameworkObject* parent);
    ~Button() override;

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void postCreate() override;
    using Object::notify;
    void notify(const std::string& message, AttributeMap& arguments) override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    void onEnabledChanged(const DataBinding::IDataSource* source) override;
    void updateBounds() override;
    Utility::IDrawingTraits* getTraits() const override { return const_cast<Utility::DrawingTraits*>(&mTraits); }

    // The data road.

    /// Writes the button's value into its source: the command id, the command, or the toggle.
    virtual void updateDataSource();
    /// Only a toggle button follows.
    void setToggleState(bool on);
    /// Copies the button's settings into `other`, then runs its create().
    void copyAttributesTo(Button* other) const;
    /// For image lists: toggles, sticks and outlines its picture.
    void setupImageListThumbnail();
    virtual const std::wstring* getUserData() const { return mUserData; }
    /// Borrowed. Its text travels in the arguments of the events.
    virtual void setUserData(const std::wstring* data) { mUserData = data; }

    // What the view and the hold timer report. Each may delete the button.

    virtual void onClick();
    virtual void onDoubleClick();
    virtual void onButtonDown();
    virtual void onButtonUp();
    virtual void onMouseOver();
    virtual void onMouseLeave();
    virtual void onDrag();
    virtual void onHoldTimer();

    void notify_onButtonDown(MouseResponder* sender) override;
    void notify_onButtonUp(MouseResponder* sender) override;
    void notify_onMouseOver(MouseResponder* sender) override;
    void notify_onMouseLeave(MouseResponder* sender) override;
    void notify_onMouseClick(MouseResponder*) override {}

    DataBinding::IEvent* clickEvent() override { return &mClickEvent; }
    DataBinding::IEvent* doubleClickEvent() { return &mDoubleClickEvent; }
    DataBinding::IEvent* dragEvent() { return &mDragEvent; }
    DataBinding::IEvent* clickAndHoldEvent() { return &mClickAndHoldEvent; }

    // State.

    ButtonStates getState() const { return mState; }
    /// Inactive, or any other value, changes nothing.
    void setState(ButtonStates state);
    bool isToggle() const { return mToggle; }
    bool isSticky() const { return mSticky; }
    bool isToggled() const { return mToggled; }
    bool retainsFocus() const { return mRetainFocus; }
    bool isDragDrop() const { return mDragDrop; }
    ButtonType getButtonType() const { return mButtonType; }
    ImageSetType getImageSetType() const { return mImageSetType; }
    short getCommandId() const { return mCommandId; }
    const std::string& getCommand() const { return mCommand; }
    int getHoldTime() const { return mHoldTime; }
    int getIntervalTime() const { return mIntervalTime; }
    float getDisabledOpacity() const { return mDisabledOpacity; }
    virtual void setDisabledAlpha(float opacity) { mDisabledOpacity = opacity; }
    bool drawsBackground() const { return mDrawsBackground; }
    bool isColorized() const { return mColorize; }
    bool showsBorder() const { return mShowBorder; }
    ImageAlignOptions getImageAlign() const { return mImageAlign; }
    ImageAlignOptions getOverlayAlign() const { return mOverlayAlign; }
    float getImageScale() const { return mImageScale; }
    float getOverlayScale() const { return mOverlayScale; }
    ImageCrop getImageCrop() const { return mImageCrop; }
    int getResolution() const { return mResolution; }

    // Pictures. Null stands for none; the button keeps what it answers.

    const std::wstring& getImagePath() const { return mImagePath; }
    const std::wstring& getBackgroundImagePath(ButtonStates state);
    const Utility::NativePicture* getRawPicture() const { return mPicture.get(); }
    const Utility::NativePicture* getUnderlayPicture() const { return mUnderlayPicture.get(); }
    const Utility::NativePicture* getOverlayPicture() const { return mOverlayPicture.get(); }
    /// The main picture, tinted for the state when the button colourises.
    const Utility::NativePicture* getPicture(ButtonStates state);
    const Utility::NativePicture* getDisabledPicture();
    const Utility::NativePicture* getBackground(const Utility::NativePicture* picture, ButtonStates state);
    /// A glow of the picture for the hover, on and pressed states.
    Picture getBackgroundEffect(const Utility::NativePicture* picture, ButtonStates state) const;
    const Utility::NativePicture* getOverlay(ButtonStates state);
    unsigned int getStateColor(ButtonStates state, bool keepState) const;

    void initPictureSource();
    virtual void loadPicture();
    virtual void loadOverlay();
    /// A path that does not resolve changes nothing.
    void setImage(const std::wstring& path);
    /// Keeps a copy.
    void setPicture(const Utility::NativePicture* picture);
    virtual void onPictureChanged(const DataBinding::IDataSource* source);
    void setOverlayImage(const std::wstring& path);
    void setOverlayImage(const Utility::NativePicture* picture);
    virtual void setPictureResolution(int resolution, bool byWidth);
    virtual const Utility::NativePicture* getThumbnailWithOutline(ButtonStates state) const;
    float getThumbnailOutlineWidth() const;
    virtual const Utility::NativePicture* getDragDropPicture() const;
    virtual void onBackgroundColorChanged(const DataBinding::IDataSource* source);
    /// In pixel form.
    unsigned int getBackgroundColor() const;
    virtual void redraw() { invalidate(); }
    virtual void setButtonAsDragSubviewTarget() {}

    // Geometry, in the button's pixels. A result that is not finite is 0.

    /// Fits a picture of the aspect into the button, centred.
    void sizeToFit(float& x, float& y, float& width, float& height, float aspect) const;
    /// On entry `width` and `height` hold the picture's size.
    void calculateImagePosition(ImageAlignOptions align, int margin, float& x, float& y, float& width, float& height,
        float& offsetX, float& offsetY, float& scale) const;

protected:
    /// Has onHoldTimer() called after the hold time and then, with an interval, every interval until stopped.
    virtual void startHoldTimer() = 0;
    virtual void stopHoldTimer() = 0;
    /// The view must be drawn again from the present pictures and state.
    virtual void refreshView() = 0;
    /// Makes the three outlined thumbnails of the main picture: selected, hover and normal.
    virtual void buildThumbnails() = 0;

    /// Drops the state backgrounds and the tinted pictures, which were made from the main picture.
    void dropPictureCaches();

    std::array<Picture, 3> mThumbnails;

private:
    /// Follows a text source that names the button's images.
    class DynamicEntriesListener : public DataBinding::IDataListener {
    public:
        explicit DynamicEntriesListener(Button* owner)
            : mOwner(owner)
        {
        }
        void onSourceChanged(const DataBinding::IDataSource* source) override;

    private:
        Button* mOwner;
    };

    void readImageFile(const std::string& text);
    void readOverlay(const std::string& text);
    void readImageButtonType(const std::string& text);
    void readBackgroundColor(const std::string& text);
    void showImagesNamed(const std::wstring& name);
    void fire(DataBinding::Event& event, bool atButton);
    Picture loadResolved(const std::wstring& path) const;

    Picture mDisabledPicture;
    DataBinding::HeldValue<std::string> mOnClick;
    std::wstring mImagePath;
    std::wstring mDisabledImagePath;
    std::wstring mOverlayImagePath;
    std::array<std::wstring, kStateCount> mStateImagePaths;
    std::string mUnderlayName;
    bool mToggle = false;
    bool mSticky = false;
    ButtonType mButtonType = kDefaultButton;
    bool mToggled = false;
    short mCommandId = -1;
    std::string mCommand;
    DataBinding::HeldValue<std::string> mClickCommand;
    bool mEmbed = false;
    ImageCrop mImageCrop = kNoCrop;
    bool mThumbnailMode = false;
    bool mDefaultPushed = false;
    bool mSquare = false;
    Picture mPicture;
    Picture mUnderlayPicture;
    Picture mOverlayPicture;
    std::array<Picture, kStateCount> mBackgrounds;
    std::array<Picture, kStateCount> mOverlays;
    std::array<Picture, kStateCount> mColorizedPictures;
    bool mRetainFocus = false;
    const std::wstring* mUserData = nullptr;
    ImageAlignOptions mImageAlign = kAlignCenter;
    ImageAlignOptions mOverlayAlign = kAlignFitScaleBottom;
    bool mDrawsBackground = true;
    bool mHasOverlay = false;
    bool mOverlayBackground = false;
    bool mColorize = false;
    bool mOverlayColorize = false;
    bool mShowBorder = false;
    bool mInactive = false;
    bool mHighQuality = true;
    int mHoldTime = -1;
    int mIntervalTime = 0;
    bool mDragDrop = false;
    int mResolution = 0;
    float mDisabledOpacity = 1.0f;
    Utility::DrawingTraits mTraits;
    DataBinding::EventClick mClickEvent;
    DataBinding::EventDoubleClick mDoubleClickEvent;
    DataBinding::EventDrag mDragEvent;
    DataBinding::EventClickAndHold mClickAndHoldEvent;
    DataBinding::AttributeBinding<Utility::NativePicture*, Button> mPictureBinding;
    DataBinding::AttributeBinding<unsigned int, Button> mBackgroundColorBinding;
    ButtonStates mState = normal;
    ImageSetType mImageSetType = kColorized;
    std::string mLocation;
    std::string mOverlayLocation;
    /// The host's.
    DataBinding::IDataSource* mImageSource = nullptr;
    float mImageScale = 1.0f;
    float mOverlayScale = 1.0f;
    DynamicEntriesListener mEntriesListener{this};
    bool mClickOnTouch = false;
};

} // namespace Tavon::Ardenix::Framework
