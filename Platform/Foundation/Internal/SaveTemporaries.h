// The new files that saves write beside their targets before they rename them, and what killed saves left of them.
#pragma once

#include <string>
#include <sys/types.h>

namespace Tavon::Ardenix::Platform {

/// A new file of a save's own, beside its target: its descriptor, which the caller closes, and its name in the folder;
/// or the system's error.
struct NewFile {
    int descriptor = -1;
    std::string name;
    int error = 0;
};

/// Creates the new file for a save of the file named `name` in `folder` (a descriptor of it), under a name of the form
/// ".<name>.saving-XXXXXX" that only this save gives and from which a later one can tell it.
NewFile createTemporary(int folder, const std::string& name, mode_t permissions);

/// Removes from `folder` what killed saves of `name` left: only files that a save made, and none of the user's own
/// under a like name.
void removeLeftovers(int folder, const std::string& name);

} // namespace Tavon::Ardenix::Platform
