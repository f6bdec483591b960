// A search field with a pop-up of results. What the user types goes into the host's "query" source; when the host
// fills its "results" list, the pop-up, loaded from a file of the "Framework/Popups" folder, opens under the field. It
// closes when the user picks a real result, or when an event reaches the "close-flyout" responder.
//
// The search box owns the pop-up, which is a top-level object of its own, and the responder.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "Vantaframe/Source/Objects/Controls/ObjectWithCornersFromAppDefaut.h"

#include <memory>

namespace Tavon::Ardenix::Framework {

class SearchBox : public ObjectWithCornersFromAppDefaut {
public:
    explicit SearchBox(IFrameworkObject* parent);
    ~SearchBox() override;

    void create() override;
    void postCreate() override;

    /// The field's rectangle on the screen, with y down.
    virtual Utility::Rect getGlobalRect() const = 0;
    /// Gives the keyboard back to the field.
    virtual void setFocusToEditBox() const = 0;

    virtual void onResultsChanged(
        const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments);
    /// Opens the pop-up where the host places it, under the field.
    virtual void positionAndDisplayFlyout();
    virtual void onCloseFlyoutEvent(
        const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments);
    /// The hint in the empty field, the same for every search box, read from the string table once.
    virtual std::wstring GetSearchBoxEmptyText() const;
    /// The user has changed the text. Even the same text again runs the search again.
    virtual void SearchQueryUpdated(const std::wstring& query);

    /// Null without the file.
    IFrameworkObject* flyout() const { return mFlyout; }

private:
    DataBinding::Attribute<std::string> mFlyoutName{"flyout", {}, this};
    DataBinding::Attribute<std::string> mQueryName{"query", {}, this};
    DataBinding::Attribute<std::string> mResultsName{"results", {}, this};
    DataBinding::Attribute<std::string> mCloseFlyoutName{"close-flyout", {}, this};

    std::unique_ptr<DataBinding::EventHandler<SearchBox>> mCloseResponder;
    IFrameworkObject* mFlyout = nullptr;
    DataBinding::IDataSource* mResultsSource = nullptr;
    DataBinding::IDataSource* mQuerySource = nullptr;
    DataBinding::EventHandler<SearchBox> mResultsHandler{this, &SearchBox::onResultsChanged};
};

} // namespace Tavon::Ardenix::Framework
