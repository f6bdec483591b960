// Where the files of images lie: the folders that hold an image's variants, and whether a file is one of the user's,
// whose images have a share of the bound of their own.
#include "Vantakit/Source/ImageFiles.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/FileIterator.h"
#include "Vantakit/Public/StringUtility.h"

#include <cerrno>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace Tavon::Ardenix::Utility {

namespace {

namespace fs = std::filesystem;

/// Whether `path` names something below `folder`, by their names alone.
bool isBelow(const fs::path& path, const fs::path& folder)
{
    std::string within = folder.lexically_normal().string();
    while (within.size() > 1 && within.back() == '/')
        within.pop_back();
    const std::string normal = path.lexically_normal().string();
    return within.size() > 1 && normal.size() > within.size() && normal.starts_with(within)
        && normal[within.size()] == '/';
}

/// The place itself, with the links on its way followed; as it stands when it cannot be.
fs::path realPlace(const fs::path& place)
{
    std::error_code error;
    fs::path real = fs::weakly_canonical(place, error);
    return error ? place : real;
}

} // namespace

bool isUsersImageFile(const std::string& path)
{
    IAppServices* services = _AppServices();
    if (!services)
        return false;
    for (const std::wstring& folder : {services->userFolder(), services->userUiFolder()}) {
        const fs::path place(w_to_utf8(folder));
        if (!folder.empty() && (isBelow(path, place) || isBelow(realPlace(path), realPlace(place))))
            return true;
    }
    return false;
}

std::string refusalOfUnreadable(const std::string& path, const Platform::FileContents& file)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0
        && errno == ELOOP)
        return "it is a link that leads round in a loop";
    return file.fault == Platform::FileFault::Missing ? std::string() : file.reason();
}

std::vector<TVXStringUTF8> filesInFolder(const TVXStringUTF8& folder)
{
    std::vector<TVXStringUTF8> files = FileIterator::List(folder);
    std::erase_if(files, [](const TVXStringUTF8& entry) { return entry.IsDirectory(); });
    return files;
}

void tellFolderWithoutImages(const TVXStringUTF8& folder)
{
    // Once, however many controls name it.
    static std::set<std::pair<std::string, std::int64_t>> told;
    struct stat status {};
    const std::int64_t changed = ::stat(folder.GetUTF8(), &status) == 0
        ? status.st_mtim.tv_nsec + status.st_mtim.tv_sec * std::int64_t{1'000'000'000}
        : 0;
    if (!told.emplace(folder.GetUTF8(), changed).second)
        return;
    Platform::log("The image " + fs::path(folder.GetUTF8()).lexically_normal().string()
        + " is a folder that holds no PNG or JPEG image.");
}

} // namespace Tavon::Ardenix::Utility
