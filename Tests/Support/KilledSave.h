#pragma once

#include <string>

namespace Tavon::Ardenix::Testing {

/// Saves the file in a program of its own that the system kills in the middle of the save, and answers the name of
/// what that save left beside the file; empty, with a test failure, when it left nothing or was not killed.
std::string leaveAKilledSave(const std::string& path);

} // namespace Tavon::Ardenix::Testing
