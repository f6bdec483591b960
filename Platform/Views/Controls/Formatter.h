// Stands between a text field and what the user types into it. The field shares its ownership.
#pragma once

#include "Platform/Foundation/String.h"

#include <optional>

namespace Tavon::Ardenix::Platform {

class Formatter {
public:
    virtual ~Formatter() = default;

    /// Is asked before every edit, typed or pasted, with the whole text as it would be and as it still is. An edit
    /// that is refused leaves no trace.
    virtual bool isPartialStringValid(const String& /*partial*/, const String& /*original*/) const { return true; }

    /// The value that the field takes when editing ends. Without one it goes back to the text it had before.
    virtual std::optional<String> objectValueForString(const String& text) const { return text; }
};

} // namespace Tavon::Ardenix::Platform
