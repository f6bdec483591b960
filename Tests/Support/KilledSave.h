#pragma once

#include <optional>
#include <string>

namespace Tavon::Ardenix::Testing {

/// Where a killed save is killed.
enum class KilledWhile {
    /// As it writes its new file.
    Writing,
    /// As it first gives a file a name, or renames one.
    Naming,
    /// As it renames its new file over the old one.
    Replacing,
};

/// Saves the file in a program of its own that the system kills in the middle of the save, and answers the name of
/// what that save left beside the file, or nothing when it left nothing; nothing, with a test failure, when it was not
/// killed or left more than one file.
std::optional<std::string> leaveAKilledSave(const std::string& path, KilledWhile when = KilledWhile::Writing);

} // namespace Tavon::Ardenix::Testing
