#include "Platform/Foundation/File.h"

#include "Platform/Foundation/Internal/FilePaths.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavon::Ardenix::Platform {

namespace {

FileContents failed(FileFault fault, std::size_t limit, int error = 0)
{
    return {.bytes = {}, .fault = fault, .limit = limit, .error = error};
}

std::string megabytes(std::size_t bytes)
{
    constexpr std::size_t kMegabyte = 1 << 20;
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes) + " bytes";
}

/// What a test does right before a read opens a file (whileOpeningFiles).
std::function<void(const std::string&)>& beforeOpening()
{
    static std::function<void(const std::string&)> call;
    return call;
}

/// How often a read begins again when what it looked at was replaced by a link before it was opened.
constexpr int kMostReadings = 3;

/// With `cut`, a larger file gives its first `limit` bytes instead of being refused. `replaced` is set when a link was
/// put in the place of a file kept in its folder between the look at it and its opening, which nothing then reads.
FileContents readRegularFileOnce(const std::string& path, std::size_t limit, bool cut, bool& replaced)
{
    // A file is kept in its folder by what its name names, also when the name climbs into the folder from elsewhere.
    const std::string named = path.empty() ? path : lexicallyNormal(path);
    if (!path.empty() && !isFolderWhereItBelongs(named))
        return failed(FileFault::FolderOutside, limit);
    // A file kept in its folder is read only where a save would write it, and is opened as what was looked at: no link
    // that another program puts in its place afterwards is followed.
    std::string opened = path;
    const bool isKept = !path.empty() && confinementOf(named);
    if (isKept && isLink(path)) {
        const auto real = realPath(path);
        const auto home = realPath(folderOf(path));
        if (real && (!home || !isWithinFolder(*real, *home)))
            return failed(FileFault::LinkOutside, limit);
        if (real)
            opened = *real;
    }

    // Looked at before it is opened: opening a pipe would wait for a writer, and a device may do something.
    struct stat status {};
    if (path.empty() || ::stat(opened.c_str(), &status) != 0) {
        const int error = errno;
        if (!path.empty() && error == ENOENT && isLink(path))
            return failed(FileFault::LinkToNothing, limit);
        if (path.empty() || error == ENOENT || error == ENOTDIR)
            return failed(FileFault::Missing, limit);
        // Asked by a look into it, which the system judges as it judges the reading, not by access().
        if (struct stat folder{}; error == EACCES && ::stat((folderOf(opened) + "/.").c_str(), &folder) != 0)
            return failed(FileFault::FolderUnreadable, limit, error);
        return failed(error == ELOOP ? FileFault::LinkLoop : FileFault::Unreadable, limit, error);
    }
    if (!S_ISREG(status.st_mode))
        return failed(FileFault::NotRegular, limit);
    if (static_cast<std::size_t>(status.st_size) > limit && !cut)
        return failed(FileFault::TooLarge, limit);

    if (beforeOpening())
        beforeOpening()(path);
    // Asked again of what was opened, which may since have been put in the path's place.
    // A file kept in its folder is opened from that folder down, so that a folder on its way swapped for a link out
    // meanwhile opens nothing outside.
    const Descriptor file(isKept ? openKept(opened, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW)
                                 : ::open(opened.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) {
        const int error = errno;
        replaced = isKept && (error == ELOOP || error == EXDEV);
        return failed(error == EXDEV ? FileFault::FolderOutside : FileFault::Unreadable, limit, error);
    }
    // Nor through a folder on its way that was swapped for a link out meanwhile.
    if (isKept && !isOpenedWhereItBelongs(named, file.get())) {
        replaced = true;
        return failed(FileFault::FolderOutside, limit);
    }
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return failed(FileFault::NotRegular, limit);

    // A file that grows meanwhile, or whose size the system does not know, is read no further than the limit.
    FileContents contents{.bytes = {}, .fault = FileFault::None, .limit = limit, .error = 0};
    contents.bytes.resize(std::min(static_cast<std::size_t>(status.st_size), limit) + 1);
    std::size_t length = 0;
    while (true) {
        if (length == contents.bytes.size()) {
            if (length > limit && cut)
                break;
            if (length > limit)
                return failed(FileFault::TooLarge, limit);
            contents.bytes.resize(std::min(2 * length, limit + 1));
        }
        const ssize_t read = ::read(file.get(), contents.bytes.data() + length, contents.bytes.size() - length);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return failed(FileFault::Unreadable, limit, errno);
        if (read == 0)
            break;
        length += static_cast<std::size_t>(read);
    }
    if (length > limit && !cut)
        return failed(FileFault::TooLarge, limit);
    contents.bytes.resize(std::min(length, limit));
    return contents;
}

FileContents readRegularFile(const std::string& path, std::size_t limit, bool cut)
{
    FileContents contents;
    for (int reading = 0; reading < kMostReadings; ++reading) {
        bool replaced = false;
        contents = readRegularFileOnce(path, limit, cut, replaced);
        if (!replaced)
            return contents;
    }
    // Replaced again at each reading, by a link that is looked at next time.
    return contents;
}

} // namespace

std::string refusalOfReading(const std::string& path, std::size_t limit)
{
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode))
        return failed(FileFault::NotRegular, limit).reason();
    if (static_cast<std::size_t>(status.st_size) > limit)
        return failed(FileFault::TooLarge, limit).reason();
    return {};
}

std::string FileContents::reason() const
{
    switch (fault) {
    case FileFault::None:
        return {};
    case FileFault::Missing:
        return "it does not exist";
    case FileFault::NotRegular:
        return "it is not a regular file";
    case FileFault::TooLarge:
        return "it is larger than " + megabytes(limit);
    case FileFault::LinkLoop:
        return "it is a link that leads round in a loop";
    case FileFault::LinkToNothing:
        return "it is a link to a file that does not exist";
    case FileFault::LinkOutside:
        return "it is a link to a file outside its folder";
    case FileFault::FolderOutside:
        return "a folder on its way is a link to a place outside the folder that it belongs to";
    case FileFault::FolderUnreadable:
        return "the permissions of its folder do not let this program read it";
    case FileFault::Unreadable:
        break;
    }
    switch (error) {
    case EACCES:
    case EPERM:
        return "its permissions do not let this program read it";
    case EIO:
        return "the disk failed to read it";
    case ENAMETOOLONG:
        return "its path is longer than the 4,095 bytes that the system takes, or a name on it longer than 255";
    default:
        break;
    }
    return "the system refused to read it: " + systemWords(error);
}

FileContents readFile(const std::string& path, std::size_t limit)
{
    return readRegularFile(path, limit, false);
}

FileContents readFileStart(const std::string& path, std::size_t bytes)
{
    return readRegularFile(path, bytes, true);
}

Handle whileOpeningFiles(std::function<void(const std::string& path)> call)
{
    beforeOpening() = std::move(call);
    return Handle([] { beforeOpening() = nullptr; });
}

std::optional<FileStamp> stampOf(const std::string& path)
{
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStamp{.device = static_cast<std::uint64_t>(status.st_dev),
        .number = static_cast<std::uint64_t>(status.st_ino),
        .size = static_cast<std::uint64_t>(status.st_size),
        .seconds = status.st_mtim.tv_sec,
        .nanoseconds = status.st_mtim.tv_nsec,
        .changeSeconds = status.st_ctim.tv_sec,
        .changeNanoseconds = status.st_ctim.tv_nsec};
}

} // namespace Tavon::Ardenix::Platform
