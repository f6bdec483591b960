/*
 * Keeps one signal for each observed name and passes a post to it at once.
 */
#include "Platform/Foundation/NotificationCenter.h"

namespace Tavon::Ardenix::Platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    // Never destroyed: objects with static lifetime may still post while the process ends.
    static auto* const center = new NotificationCenter;
    return *center;
}

Handle NotificationCenter::addObserver(std::string_view name, const void* object, Observer observer)
{
    // The first observer of a name creates its signal; the sender is compared at each delivery.
    return mSignals[std::string(name)].connect([object, call = std::move(observer)](const Notification& notification) {
        if (!object || object == notification.object)
            call(notification);
    });
}

void NotificationCenter::post(std::string_view name, const void* object, std::any userInfo) const
{
    // A name that nobody has observed has no signal, so the post is dropped without creating one.
    if (const auto found = mSignals.find(name); found != mSignals.end())
        found->second.send({name, object, std::move(userInfo)});
}

} // namespace Tavon::Ardenix::Platform
