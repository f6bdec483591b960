#pragma once

#include <string>

namespace Tavon::Ardenix {

/// The application's defaults: theme colours, metrics and switches, by key.
class IAppDefaults {
public:
    virtual ~IAppDefaults() = default;

    /// Empty when nothing is stored under the key.
    virtual std::string getString(const std::string& key) = 0;
    /// `fallback` when nothing is stored under the key.
    virtual float getFloat(const std::string& key, float fallback) = 0;
    /// `fallback` when nothing is stored under the key.
    virtual bool getBool(const std::string& key, bool fallback) = 0;

    /// Judges the value of an "enable-key" attribute. False leaves the element out.
    virtual bool isKeyEnabled(const std::string& key) = 0;
};

} // namespace Tavon::Ardenix
