// Stands between a text field and what the user types into it. The field shares its ownership.
#pragma once

#include "Platform/Foundation/String.h"

namespace Tavon::Ardenix::Platform {

class Formatter {
public:
    virtual ~Formatter() = default;

    /// Is asked before every edit, typed or pasted, with the whole text as it would be and as it still is. An edit
    /// that is refused leaves no trace.
    virtual bool isPartialStringValid(const String& /*partial*/, const String& /*original*/) const { return true; }
};

} // namespace Tavon::Ardenix::Platform
