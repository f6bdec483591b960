// The "searchbox" element.
#pragma once

#include "Platform/Foundation/Handle.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Popups/TASearchBoxController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class SearchBox final : public CallAdapter<Framework::SearchBox, Platform::View, TASearchBoxController> {
public:
    using CallAdapter::CallAdapter;

    Utility::Rect getGlobalRect() const override;
    /// Makes the field's window the key window.
    void setFocusToEditBox() const override;
    using Object::notify;
    /// A palette that is shown or hidden closes the results first.
    void notify(const std::string& message, AttributeMap& arguments) override;
    /// While the results show, a press anywhere but on them and the field closes them, as it closes a menu: also the
    /// press that starts to move the field's palette, which would leave them behind.
    void positionAndDisplayFlyout() override;
    /// A result picked in the results, once they have the keyboard, gives it back to the field.
    void onResultsChanged(
        const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments) override;
    /// Down in the field has given the results the keyboard: Escape there closes them, as it does in the field, and
    /// what the painter types there goes on into the field.
    void resultsTookTheKeyboard();

private:
    bool closeForAPressAt(Platform::Point onScreen);
    bool followKeyInTheResults(const Platform::Event& event);
    bool resultsHaveTheKeyboard() const;
    void giveTheFieldTheKeyboard() const;

    Platform::Handle mPressWatch;
    Platform::Handle mKeysWatch;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
