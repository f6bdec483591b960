// A tool button that opens a small window of further tools, loaded from a file of the "Framework/Popups" folder.
// Holding the button opens the window beside it, or closes it. Unless the element gives a picture of its own, the
// button shows the tool last chosen in the window.
//
// The button is built beside the flyout, under the same parent, which owns it. The flyout owns the window.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "Platform/Foundation/Liveness.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/EscapeWatch.h"

#include <cstdint>

namespace Tavon::Ardenix::Framework {

class ImageButton;

class Flyout : public Object {
public:
    /// The corner of the button at which the window opens.
    enum Anchor : std::uint8_t { kTopRight, kBottomRight, kBottomLeft };

    explicit Flyout(IFrameworkObject* parent);
    ~Flyout() override;

    void onSourceChanged(const DataBinding::IDataSource* source) override;
    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void postCreate() override;

    /// Moves the window beside the button and shows it.
    virtual void showFlyout();
    virtual void onClickAndHold(const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments);
    virtual void onClick(const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments);
    /// Null when the file was not found.
    virtual IFrameworkObject* flyoutWindow() const { return mFlyoutWindow; }
    /// The flyout's own rectangle on the screen, with y down.
    virtual Utility::Rect getGlobalRect() const = 0;

    /// Null when none was built, or once its parent has deleted it.
    ImageButton* button() const;
    Anchor anchor() const { return mAnchor; }

    static Anchor stringToFlyoutAnchor(const std::string& text);

private:
    /// The tool of the window that the button stands for at first, or null.
    ImageButton* chosenContentButton() const;
    /// Whether the button's index is what the flyout's short source holds.
    void followToggleState();
    void adoptLookOf(ImageButton& tool);

    DataBinding::EventHandler<Flyout> mHoldHandler{this, &Flyout::onClickAndHold};
    DataBinding::EventHandler<Flyout> mClickHandler{this, &Flyout::onClick};
    std::string mFlyoutName;
    IFrameworkObject* mFlyoutWindow = nullptr;
    ImageButton* mButton = nullptr;
    Platform::Liveness::Token mButtonLife;
    Anchor mAnchor = kTopRight;
    bool mImageFromContent = true;
    bool mRespectToggleState = false;
    /// While the window shows, Escape hides it.
    std::unique_ptr<EscapeWatch> mEscapeWatch;
};

} // namespace Tavon::Ardenix::Framework
