#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_SearchBox.h"

#include "Platform/Views/Window.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<SearchBox> sCreator{"searchbox"};
} // namespace

Utility::Rect SearchBox::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect(0, 0, 0, 0);
}

void SearchBox::setFocusToEditBox() const
{
    if (Platform::Window* window = mView ? mView->window() : nullptr)
        Platform::retain(window)->makeKeyWindow();
}

void SearchBox::notify(const std::string& message, AttributeMap& arguments)
{
    const auto alive = livenessToken();
    if (message == Messages::kPalette_Visibility_Change)
        onCloseFlyoutEvent(nullptr, nullptr);
    if (alive)
        Framework::SearchBox::notify(message, arguments);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
