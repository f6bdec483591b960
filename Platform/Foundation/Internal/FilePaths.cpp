/*
 * Takes paths apart and puts them together as text; only isLink and realPath ask the file system.
 */
#include "Platform/Foundation/Internal/FilePaths.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace Tavon::Ardenix::Platform {

std::string systemWords(int error)
{
    const char* words = strerrordesc_np(error);
    return words ? std::string(words) : "error " + std::to_string(error);
}

bool isLink(const std::string& path)
{
    struct stat status {};
    // lstat() looks at the link itself, so a link that leads nowhere counts too; a path that
    // cannot be looked at does not.
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/a" gives "/" and not an empty string; "/a/b" gives "/a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutSeparator(std::string path)
{
    // Stops at one character, so that "/" stays the root.
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

std::string withSeparator(std::string folder)
{
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::string lexicallyNormal(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().string();
}

std::optional<std::string> realPath(const std::string& path)
{
    char* const real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return std::nullopt;
    std::string result(real);
    std::free(real);
    return result;
}

bool isWithinFolder(const std::string& path, const std::string& folder)
{
    // With the separator, "/ab/c" is not within "/a"; nor is "/a" itself.
    return path.starts_with(withSeparator(folder));
}

} // namespace Tavon::Ardenix::Platform
