// A toggle button beside which a separately loaded tree of content is placed. The popup has no view: it builds an
// iconic toggle button under its own parent, bound to a bool source that the host makes for it, and loads its content
// from a file of the "Framework/Popups" folder. Each click of the button, a simple or a picture button, places the
// content beside it.
//
// The popup owns its toggle source and its content; the button belongs to the parent.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/EscapeWatch.h"

#include <cstdint>
#include <memory>

namespace Tavon::Ardenix::Framework {

class Button;
class IButton;

class Popup : public Object {
public:
    enum ContentPosition : std::uint8_t { kNoPosition, kTopLeft, kBottomCenter };

    explicit Popup(IFrameworkObject* parent);
    ~Popup() override;

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void postCreate() override;
    /// While the toggle source holds true, Escape writes false to it, as the button would.
    void onSourceChanged(const DataBinding::IDataSource* source) override;

    /// Places the content at the button; nothing without a content, a position or a toggle source.
    void onClickAndHold(const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments);

    /// Null when it was not built as a picture button, or has gone.
    Button* button() const;
    /// Null when the file was not found.
    IFrameworkObject* content() const { return mContent; }
    DataBinding::IDataSource* toggleSource() const { return mToggleSource.get(); }

private:
    std::unique_ptr<DataBinding::IDataSource> mToggleSource;
    Button* mButton = nullptr;
    /// The button whatever its kind, which the content is placed at.
    IButton* mClicked = nullptr;
    Platform::Liveness::Token mButtonLife;
    DataBinding::EventHandler<Popup> mClickHandler{this, &Popup::onClickAndHold};
    std::string mContentName;
    IFrameworkObject* mContent = nullptr;
    ContentPosition mContentPosition = kNoPosition;
    Utility::Point mContentOffset{0, 0};
    std::string mImageFile;
    std::string mOverlay;
    std::string mEnabledText;
    std::string mToolTipText;
    std::string mToggleSourceName;
    std::unique_ptr<EscapeWatch> mEscapeWatch;
};

} // namespace Tavon::Ardenix::Framework
