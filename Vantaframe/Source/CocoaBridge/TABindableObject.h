// The four states that every control's view shows, as properties to which the view is bound. Each adapter owns one.
//
// It holds the states while there is no view yet. Every setter notifies, even of an equal value, so that a write also
// reaches a view whose cell has been replaced since the last.
#pragma once

#include "Platform/Foundation/Property.h"
#include "Platform/Foundation/String.h"

#include <any>
#include <map>
#include <string>

namespace Tavon::Ardenix {

class TABindableObject {
public:
    using UserData = std::map<std::string, std::any>;

    Platform::Property<Platform::String> title;
    Platform::Property<Platform::String> tooltip;
    Platform::Property<bool> enabled{false};
    Platform::Property<bool> hidden{false};

    const UserData& userData() const { return mUserData; }
    /// Empty when nothing is stored under the key.
    std::any boundValueForKey(const std::string& key) const;
    /// An empty value removes the key. Nobody is notified.
    void setBoundValue(std::any value, const std::string& key);

private:
    UserData mUserData;
};

} // namespace Tavon::Ardenix
