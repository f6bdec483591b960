#pragma once

#include <string>

namespace Tavon::Ardenix {

/// Where the framework stores what the user makes.
class IUserFolders {
public:
    virtual ~IUserFolders() = default;

    /// The folder that holds the folder of the user's layouts. Ends in '/'.
    virtual std::wstring userFolder() = 0;
    /// The folder of the preset files. The framework appends '/' and a file's name.
    virtual std::wstring presetsFolder() = 0;
};

} // namespace Tavon::Ardenix
