#pragma once

#include <string>

namespace Tavon::Ardenix::Platform {

/// A new random UUID in upper case, such as "68753A44-4D6F-4226-9C60-0050E4C00067".
std::string makeUUID();

} // namespace Tavon::Ardenix::Platform
