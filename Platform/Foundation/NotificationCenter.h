#pragma once

#include "Platform/Foundation/Signal.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tavon::Ardenix::Platform {

/// What an observer is told. It is valid only during the call.
struct Notification {
    std::string_view name;
    /// The sender. Poster and observer must name it through the same class, as the address is all that is compared.
    const void* object = nullptr;
    std::any userInfo;
};

/// Delivers named notifications, at once and in the order of registration, between objects that do not know each other.
class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    /// Observes the notifications of that name from `object`, or from every sender if it is null.
    Handle addObserver(std::string_view name, const void* object, Observer observer);

    void post(std::string_view name, const void* object = nullptr, std::any userInfo = {}) const;

private:
    std::map<std::string, Signal<Notification>, std::less<>> mSignals;
};

} // namespace Tavon::Ardenix::Platform
