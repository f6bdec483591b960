/*
 * Makes a uniquely named folder under the system's temporary directory and joins the names it is
 * given to that path as plain text. Failing to create it throws, while errors during its removal
 * are dropped.
 */
#include "Tests/Support/TemporaryFolder.h"

#include "Platform/Foundation/File.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Tavon::Ardenix::Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
    : mPath(fs::temp_directory_path() / "vantaframe-XXXXXX")
{
    // mkdtemp() replaces the X's in place, so mPath holds the real name from here on.
    if (!mkdtemp(mPath.data()))
        throw std::system_error(errno, std::generic_category(), mPath);
    mPath += '/';
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view contents) const
{
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream file;
    // Set before open(), so that a failed open throws too, not only a failed write.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path(name), std::ios::binary);
    file << contents << std::flush;
    return path(name);
}

std::string TemporaryFolder::makeFolder(const std::string& name) const
{
    fs::create_directories(path(name));
    return path(name);
}

std::string TemporaryFolder::read(const std::string& name) const
{
    return Platform::readFile(path(name), std::size_t{1} << 30).bytes;
}

bool TemporaryFolder::exists(const std::string& name) const
{
    return fs::exists(path(name));
}

} // namespace Tavon::Ardenix::Testing
