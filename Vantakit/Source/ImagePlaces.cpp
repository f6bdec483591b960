// Where the files of images lie: the folders that hold an image's variants, and whether a file is one of the user's,
// whose images have a share of the bound of their own.
#include "Vantakit/Source/ImageFiles.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/FileIterator.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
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

namespace {

/// A folder as it stands now: one whose entries changed is another.
struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t modified = 0;

    auto operator<=>(const FolderIdentity&) const = default;
};

struct KeptFolder {
    FolderIdentity identity;
    std::shared_ptr<const std::vector<FolderImage>> images;
};

std::string shownFolder(const TVXStringUTF8& folder)
{
    return fs::path(folder.GetUTF8()).lexically_normal().string();
}

std::shared_ptr<const std::vector<FolderImage>> readFolder(const TVXStringUTF8& folder)
{
    std::vector<TVXStringUTF8> files = FileIterator::List(folder);
    std::erase_if(files, [](const TVXStringUTF8& entry) { return entry.IsDirectory(); });
    const std::size_t held = files.size();
    files.resize(std::min(held, kMostFilesOfVariants));
    // Files that are no image are passed over in silence: a folder of variants may hold a note beside them.
    auto images = std::make_shared<std::vector<FolderImage>>();
    for (const TVXStringUTF8& file : files) {
        if (const auto header = probeImageFile(file))
            images->push_back({header->width, header->height, file});
    }
    // One line for the folder, whatever is wrong with it.
    const std::string most = std::to_string(kMostFilesOfVariants);
    if (held > files.size()) {
        Platform::log("The image " + shownFolder(folder) + " is a folder that holds " + std::to_string(held)
            + " files, and a folder of an image's variants may hold at most " + most + ": only the first " + most
            + " by name are read" + (images->empty() ? ", and none of them is a PNG or JPEG image." : "."));
    } else if (images->empty()) {
        Platform::log("The image " + shownFolder(folder) + " is a folder that holds no PNG or JPEG image.");
    }
    return images;
}

} // namespace

std::shared_ptr<const std::vector<FolderImage>> imagesInFolder(const TVXStringUTF8& folder)
{
    // Remembered by name, the latest version of each: the folders that images name are as few as the files that
    // name them.
    static std::map<std::string, KeptFolder> kept;
    struct stat status {};
    if (::stat(folder.GetUTF8(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::make_shared<const std::vector<FolderImage>>();
    const FolderIdentity identity{
        status.st_dev, status.st_ino, std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
    KeptFolder& entry = kept[folder.GetUTF8()];
    if (!entry.images || entry.identity != identity)
        entry = {identity, readFolder(folder)};
    return entry.images;
}

} // namespace Tavon::Ardenix::Utility
