// The "searchbox" element.
#pragma once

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
};

} // namespace Tavon::Ardenix::Framework::Cocoa
