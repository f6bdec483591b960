// A button that is drawn as a picture, as in a toolbox. A click, a hold, a right click, a press and a double click each
// fire an event and may run a command. A click also flips the toggle, which goes into the data source: buttons with
// different values of "dispatch-index" on one short source are a radio group.
//
// Whatever writes the source or fires an event may delete the button. ImageButtonPictures.cpp defines the part that
// loads the picture and tints it for each state.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageControl.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <memory>

namespace Tavon::Ardenix::Framework {

class ITimerCallback {
public:
    virtual ~ITimerCallback() = default;

    /// A timer that the object started has elapsed.
    virtual void timerDidFire() = 0;
};

class ImageButton : public ImageControl, public IButton, public DataBinding::IEventSender, public ITimerCallback {
public:
    explicit ImageButton(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void postCreate() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    void enable() override;
    void disable() override;
    void show() override;
    void hide() override;
    /// The size of the current picture; unset without one.
    int getDefaultWidth() const override;
    int getDefaultHeight() const override;
    Utility::IDrawingTraits* getTraits() const override { return const_cast<ImageButton*>(this); }

    virtual void updateDataSource();

    // What the view reports.

    virtual void mouseEntered();
    virtual void mouseExited();
    virtual void mouseDown();
    virtual void mouseUp();
    virtual void mouseDoubleClicked();
    virtual void rightMouseDown();
    virtual void rightMouseUp() {}
    void timerDidFire() override;

    // Events.

    virtual void onClick();
    virtual void onClickHold();
    virtual void onRightClick();
    virtual void onLeftButtonDown();
    DataBinding::IEvent* clickEvent() override { return &mClickEvent; }
    virtual DataBinding::IEvent* clickHoldEvent() { return &mClickHoldEvent; }
    void clickEventRegister(DataBinding::IEventResponder* responder) override;

    // The view uses what nobody handles to pop up its menu.

    bool isClickHandled() const { return mClickHandled || !mOnClick.getValue().empty(); }
    bool isLeftButtonDownHandled() const { return mLeftButtonDownHandled; }
    bool isLeftButtonHoldHandled() const { return mHoldHandled; }
    bool isRightButtonDownHandled() const { return mRightButtonDownHandled; }

    // Pictures.

    /// What to draw now; may be null.
    virtual Utility::ImageBuffer* currentPicture() const;
    virtual Utility::ImageBuffer* getRawImage() const { return mRawPicture.get(); }
    /// Shows a copy. Null changes nothing.
    virtual void setRawImage(Utility::ImageBuffer* picture);
    virtual void clearImageCache(bool withBorder);

    // State.

    virtual int getDispatchIndex() const { return mDispatchIndex.getValue(); }
    virtual void setDispatchIndex(short index);
    bool isHovering() const { return mHovering; }
    bool isPressed() const { return mPressed; }
    virtual bool isToggled() const { return mToggled; }
    /// Writes the source, which may delete the button.
    virtual void setToggled(bool toggled);
    virtual bool isFlyoutButton() const { return mFlyoutButton.getValue(); }
    virtual bool showDisclosureTriangle() const { return isFlyoutButton() || mDisclosureTriangle.getValue(); }

protected:
    /// The view must be drawn again.
    virtual void stateChanged() = 0;
    /// Has timerDidFire() called once after holdTime(), unless the timer is stopped first.
    virtual void startHoldTimer() = 0;
    virtual void stopHoldTimer() = 0;

    /// In milliseconds.
    int holdTime() const { return mHoldTime.getValue(); }

private:
    enum ImageButtonState { kNormal, kHover, kPressed, kToggled, kDisabled, kStateCount };

    /// An entry of "extern-list".
    struct Extern {
        std::string id;
        std::string source;
        std::int32_t triggers;
    };

    using Flag = DataBinding::Attribute<bool>;
    using Text = DataBinding::Attribute<std::string>;
    using Picture = std::unique_ptr<Utility::ImageBuffer>;

    static constexpr short kNoIndex = -1;
    static constexpr unsigned int kTransparent = 0xFF000000;

    void setHovering(bool hovering);
    void setPressed(bool pressed);
    void followSource(bool toggled);
    void buttonStateChanged();
    void applyExterns(ExternTrigger trigger) const;
    void fire(DataBinding::Event& event, const Text& command, const DataBinding::IEventArguments* arguments);
    void fireAtBottomEdge(DataBinding::Event& event, const Text& command);
    /// The source that the button listens to, unless it is that of the picture.
    DataBinding::IDataSource* toggleSource() const;

    void readPictureSource(const std::string& src);
    void loadBorderPicture();
    void updateImageCache();
    void adoptRawPicture(Picture picture);
    void ensurePicture(ImageButtonState state);
    bool showsToggled() const;
    ImageButtonState currentState() const;
    void onIconEnabledBindingChanged(const DataBinding::IDataSource*);

    Text mBorderSource{"border-src", {}, this};
    Flag mBorderColorize{"border-colorize", false, this};
    ColorAttribute mBorderColor{
        "border-color", traitColor(*this, Trait::ToolboxPropertyBarImageBorderColor, kTransparent), this};
    ColorAttribute mSelectedBackground{
        "selected-background-color", traitColor(*this, Trait::ButtonSelectedBackgroundColor, 0xFFFFFF), this};
    ColorAttribute mForeground{
        "foreground-color", traitColor(*this, Trait::ImagebuttonForegroundColor, kTransparent), this};
    Flag mInvertColors{
        "invert-colors", getApplicationDeafultsValue(Trait::ImagebuttonInvertColors, "false") == "true", this};
    DataBinding::Attribute<bool, ImageButton> mIconEnabled{
        "icon-enabled", true, this, this, &ImageButton::onIconEnabledBindingChanged};
    Flag mFlyoutButton{"flyout-button", false, this};
    Flag mDisclosureTriangle{"disclosure-triangle", false, this};

    // Each names one of the host's responders or, failing that, one of its commands. create() empties the former.
    Text mOnClick{"onClick", {}, this};
    Text mOnDoubleClick{"onDoubleClick", {}, this};
    Text mOnClickHold{"onClickHold", {}, this};
    Text mOnRightClick{"onRightClick", {}, this};
    Text mOnLeftButtonDown{"onLeftButtonDown", {}, this};

    DataBinding::Attribute<int> mHoldTime{"hold-time", 500, this};
    DataBinding::Attribute<short> mDispatchIndex{"dispatch-index", kNoIndex, this};
    Text mExternDelay{"extern-delay", {}, this};
    Flag mInvertToggle{"invert-toggle", false, this};
    Flag mInvisibleToggling{"invisible-toggling", false, this};
    Flag mToggleNone{"toggle-none", false, this};
    // Accepted, and not drawn: the view takes the triangle's colours from the traits.
    ColorAttribute mTriangleFill{"disclosure-triangle-active-fill-color",
        traitColor(*this, Trait::DisclosureTriangleActiveFillColor, 0x000000), this};
    ColorAttribute mTriangleOutline{"disclosure-triangle-active-outline-color",
        traitColor(*this, Trait::DisclosureTriangleActiveOutlineColor, 0xFFFFFF), this};

    DataBinding::EventClick mClickEvent;
    DataBinding::EventDoubleClick mDoubleClickEvent;
    DataBinding::EventClickAndHold mClickHoldEvent;
    DataBinding::EventRightClick mRightClickEvent;
    DataBinding::EventLeftButtonDown mLeftButtonDownEvent;
    std::vector<Extern> mExterns;

    /// Only ever compared, as it may have gone.
    const DataBinding::IDataSource* mPictureSource = nullptr;
    std::wstring mPicturePath;
    Picture mRawPicture;
    Picture mBorderPicture;
    std::array<Picture, kStateCount> mPictures;

    bool mHovering = false;
    bool mPressed = false;
    bool mToggled = false;
    bool mHoldFired = false;
    bool mLeftButtonDownHandled = false;
    bool mHoldHandled = false;
    bool mRightButtonDownHandled = false;
    bool mClickHandled = false;
};

} // namespace Tavon::Ardenix::Framework
