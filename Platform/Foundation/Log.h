#pragma once

#include "Platform/Foundation/Handle.h"

#include <functional>
#include <string_view>

namespace Tavon::Ardenix::Platform {

/// Writes one plain sentence, in UTF-8 and without a line break, to standard error. It is for the developer of the
/// host or of its UI files; the user is never shown it.
void log(std::string_view sentence);

/// Sends the log to `sink` instead, for as long as the handle lives. The latest sink gets the lines.
Handle redirectLog(std::function<void(std::string_view sentence)> sink);

} // namespace Tavon::Ardenix::Platform
