/*
 * Stores values by string key and never keeps an empty std::any, so an empty result can only mean
 * an absent key.
 */
#include "Vantaframe/Source/CocoaBridge/TABindableObject.h"

namespace Tavon::Ardenix {

std::any TABindableObject::boundValueForKey(const std::string& key) const
{
    const auto entry = mUserData.find(key);
    return entry != mUserData.end() ? entry->second : std::any();
}

void TABindableObject::setBoundValue(std::any value, const std::string& key)
{
    if (value.has_value())
        mUserData[key] = std::move(value);
    else
        mUserData.erase(key);
}

} // namespace Tavon::Ardenix
