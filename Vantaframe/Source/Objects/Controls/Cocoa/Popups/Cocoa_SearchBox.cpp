#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_SearchBox.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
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

void SearchBox::positionAndDisplayFlyout()
{
    const auto alive = livenessToken();
    Framework::SearchBox::positionAndDisplayFlyout();
    if (!alive || !flyout() || !flyout()->isVisible())
        return;
    using Platform::EventType;
    mPressWatch = Platform::Application::shared().addLocalMonitor(
        Platform::eventMask(EventType::LeftMouseDown, EventType::RightMouseDown),
        [this](const Platform::Event& event) { return closeForAPressAt(event.locationOnScreen); });
}

bool SearchBox::closeForAPressAt(Platform::Point onScreen)
{
    IFrameworkObject* results = flyout();
    const auto* shown = dynamic_cast<ICocoaObject*>(results);
    const Platform::Window* resultsWindow = shown ? shown->window() : nullptr;
    if (!resultsWindow || !results->isVisible()) {
        mPressWatch.cancel();
        return true;
    }
    const Platform::Window* own = mView ? mView->window() : nullptr;
    const bool onTheField =
        own && own->convertRectToScreen(mView->convertRectToView(mView->bounds(), nullptr)).contains(onScreen);
    if (onTheField || resultsWindow->frame().contains(onScreen))
        return true;
    mPressWatch.cancel();
    // The press goes on to what it was meant for, which takes the keyboard if it takes any.
    results->hide();
    return true;
}

} // namespace Tavon::Ardenix::Framework::Cocoa
