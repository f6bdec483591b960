/*
 * Keeps the switches of the application and turns what the framework reports into notices. Alerts
 * also reach an observer if one is set, and changes of the modal state are broadcast.
 */
#include "Examples/Host/AppState.h"

#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantakit/Public/StringUtility.h"

#include <utility>

namespace Tavon::Ardenix::Example {

void AppState::setFeatureEnabled(const std::string& name, bool enabled)
{
    if (enabled)
        mFeatures.insert(name);
    else
        mFeatures.erase(name);
}

void AppState::recordUsageEvent(const std::wstring& name)
{
    notice("recordUsageEvent", {w_to_utf8(name)});
}

void AppState::selectorFlyoutWillShow()
{
    notice("selectorFlyoutWillShow");
}

void AppState::reportMessage(const std::wstring& text)
{
    notice("reportMessage", {w_to_utf8(text)});
}

void AppState::showAlert(int alertId)
{
    notice("showAlert", {std::to_string(alertId)});
    if (onAlert)
        onAlert(alertId);
}

void AppState::setModal(bool modal)
{
    using namespace Framework::Messages;
    // The state is stored before the broadcast, so a listener that asks isModal() gets the new
    // answer. Setting the same state twice sends nothing, and calls are not counted: one false
    // ends any number of trues.
    if (std::exchange(mModal, modal) != modal)
        Framework::ItemFactory::instance()->notify(modal ? kShowModalDialog : kCloseModalDialog);
}

} // namespace Tavon::Ardenix::Example
