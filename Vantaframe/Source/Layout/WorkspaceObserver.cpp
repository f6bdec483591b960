/*
 * Registers one shared handler for two desktop notifications and keeps the handles it gets in
 * return. The handler holds no pointer to the observer and reaches the docks through the item
 * factory.
 */
#include "Vantaframe/Source/Layout/WorkspaceObserver.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Source/ItemFactory.h"

namespace Tavon::Ardenix::Framework {

namespace {

// A notification that arrives without an item factory is dropped, not kept for later.
Platform::Handle refreshDocksOn(std::string_view notification)
{
    return Platform::NotificationCenter::defaultCenter().addObserver(
        notification, nullptr, [](const Platform::Notification&) {
            // Nothing is docked before the framework starts or after it ends.
            if (ItemFactory::exists())
                ItemFactory::instance()->refreshDockingPalettes();
        });
}

} // namespace

WorkspaceObserver::WorkspaceObserver()
    : mActiveSpaceObservation(refreshDocksOn(Platform::kActiveSpaceDidChangeNotification))
    , mScreensObservation(refreshDocksOn(Platform::kScreensDidChangeNotification))
{
}

} // namespace Tavon::Ardenix::Framework
