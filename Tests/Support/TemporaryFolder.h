#pragma once

#include <string>
#include <string_view>

namespace Tavon::Ardenix::Testing {

/// A new, empty folder that is removed with all it holds when the object is destroyed. Names are UTF-8, relative to
/// the folder, and may lead into subfolders.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// The full path of `name`. That of the folder itself ends in '/'.
    std::string path(const std::string& name = {}) const { return mPath + name; }

    /// Both make the folders on the way, and return the full path.
    std::string write(const std::string& name, std::string_view contents) const;
    std::string makeFolder(const std::string& name) const;

    /// Empty if there is no such file.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string mPath;
};

} // namespace Tavon::Ardenix::Testing
