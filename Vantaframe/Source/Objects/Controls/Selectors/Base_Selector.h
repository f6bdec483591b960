// A small button that shows the current value of its data source as a picture, and opens a palette under itself in
// which the user picks another. The picture is the host's for a text, a colour's, or the icon of an image list's
// selected entry.
//
// The palette is loaded from "Framework/Popups" when the selector is created, and belongs to it. It closes when the
// value changes, when the named close event comes, or when it is hidden otherwise; its size can be kept in a host
// source for the next time.
#pragma once

#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/IDataListener.h"
#include "DataBinding/Client/MemoryBuffer.h"
#include "DataBinding/Client/TypedDataSource.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageControl.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"
#include "Vantaframe/Source/Objects/Utility/EscapeWatch.h"
#include "Vantakit/Public/ImageBuffer.h"

namespace Tavon::Ardenix::Framework {

class Selector : public ImageControl, public DataBinding::IEventSender {
public:
    explicit Selector(IFrameworkObject* parent);
    ~Selector() override;

    void create() override;
    void postCreate() override;
    bool flow() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    IFrameworkObject* findByToolTip(const std::wstring& text) override;
    IFrameworkObject* findById(const std::string& id) override;

    /// Shows the encoded picture, in any format that the host returns.
    virtual void setImageFromBuffer(const DataBinding::MemoryBuffer& buffer) = 0;
    /// Opens the palette, or closes it when it is open.
    virtual void showFlyout();
    virtual void hideFlyout();
    virtual bool isOpen() const { return mIsOpen; }
    /// Null when its file was not found.
    virtual IFrameworkObject* flyoutPalette() const { return mFlyoutPalette; }
    /// Something dragged out of the button was dropped at the point on the screen.
    virtual void drop(double x, double y);
    virtual void gotFocus();
    virtual void lostFocus();
    /// The button on the screen, with y growing downwards.
    virtual Utility::Rect getGlobalRect() const = 0;

    // The colours of the button's outline, in the direct form.
    unsigned int outlineColor() const { return mOutlineColor.getValue(); }
    unsigned int outlineHoverColor() const { return mOutlineHoverColor.getValue(); }
    unsigned int outlinePressedColor() const { return mOutlinePressedColor.getValue(); }

protected:
    /// A platform may show the flag; it must store it here too.
    virtual void setIsOpen(const bool& open) { mIsOpen = open; }

private:
    /// Follows the "close-data-source", whose changes close the palette.
    class FlyoutDataListener : public DataBinding::IDataListener {
    public:
        explicit FlyoutDataListener(Selector& owner);

        void onSourceChanged(const DataBinding::IDataSource* source) override;
        void registerDataSourceForChangeNotifications();
        bool hasSource() const { return getDataSource() != nullptr; }
        bool isSource(const DataBinding::IDataSource* source) const { return source && source == getDataSource(); }

    private:
        Selector& mOwner;
        DataBinding::Attribute<std::string> mCloseDataSource;
        std::wstring mLastOverride;
    };

    using Text = DataBinding::Attribute<std::string>;

    void connectFocusEvents();
    void loadFlyout();
    Utility::Size paletteSize() const;
    void findSizeSource();
    void pleaseCloseTheFlyout(const DataBinding::IEventSender*, const DataBinding::IEventArguments*);
    void onFlyoutHidden(const DataBinding::IEventSender*, const DataBinding::IEventArguments*);
    void releaseCloseEvent();

    void showSourceWithCloseSource(const DataBinding::IDataSource* source);
    void showSource(const DataBinding::IDataSource* source);
    void closeUnlessACloseEventIsBound();
    void showTextItem(const std::wstring& item);
    void setImageFromColor(unsigned int color);
    /// Shows the picture encoded as JPEG. One that cannot be encoded is not shown.
    void showEncoded(const Utility::ImageBuffer& picture);

    DataBinding::VirtualEventRelayer mRelayer;
    /// Where the close event's handler goes when it is released during its own call.
    DataBinding::VirtualEventRelayer* mReleasedHandlers = nullptr;

    ColorAttribute mTriangleActiveFill;
    ColorAttribute mTriangleActiveOutline;
    ColorAttribute mTriangleInactiveFill;
    ColorAttribute mTriangleInactiveOutline;
    ColorAttribute mTriangleMouseOverFill;
    ColorAttribute mTriangleMouseOverOutline;
    ColorAttribute mTriangleFocusedFill;
    ColorAttribute mTriangleFocusedOutline;
    ColorAttribute mTriangleSelectedFill;
    ColorAttribute mTriangleSelectedOutline;
    ColorAttribute mOutlineColor;
    ColorAttribute mDisabledColor;
    ColorAttribute mOutlinePressedColor;
    ColorAttribute mOutlineHoverColor;
    Text mFlyout{"flyout", {}, this};
    Text mFlyoutCloseEvent{"flyout-close-event", {}, this};

    IFrameworkObject* mFlyoutPalette = nullptr;
    FlyoutDataListener mFlyoutListener{*this};
    DataBinding::EventHandler<Selector> mFlyoutHiddenHandler{this, &Selector::onFlyoutHidden};
    DataBinding::Event mGotFocusEvent;
    DataBinding::Event mLostFocusEvent;
    bool mIsOpen = false;
    DataBinding::Attribute<bool> mRememberSize{"remember-size", true, this};
    DataBinding::Attribute<Utility::Size> mDefaultFlyoutSize{"default-flyout-size", {210, 340}, this};
    Text mOnGotFocus{"onGotFocus", {}, this};
    Text mOnLostFocus{"onLostFocus", {}, this};
    /// The host's; null unless "remember-size" found or made one.
    DataBinding::TypedDataSource<Utility::Size>* mSizeSource = nullptr;
    /// The palette's size as it was made and as it last showed, which the screen or a theme may have cut: only a size
    /// that the painter has changed since is kept.
    Utility::Size mGivenSize;
    DataBinding::Attribute<bool> mTracking{"IPP-Tracking", false, this};
    /// While the flyout shows, Escape closes it.
    std::unique_ptr<EscapeWatch> mEscapeWatch;
};

} // namespace Tavon::Ardenix::Framework
