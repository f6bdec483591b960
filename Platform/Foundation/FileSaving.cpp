// File: saves, which write a new file beside their target and rename it, keeping the old one aside when asked.

#include "Platform/Foundation/File.h"

#include "Platform/Foundation/Internal/FilePaths.h"
#include "Platform/Foundation/Internal/SaveTemporaries.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavon::Ardenix::Platform {

namespace {

/// What a test does right before a save replaces its file (whileSavingFiles).
std::function<void(const std::string&)>& beforeReplacing()
{
    static std::function<void(const std::string&)> call;
    return call;
}

/// Why each folder that could not be made was not, by its path.
std::map<std::string, int>& unmadeFolders()
{
    static std::map<std::string, int> folders;
    return folders;
}

/// Why the folder of a save is not there: what stands in its place, or in the place of one on its way, is no folder;
/// or it is missing, and why it could not be made when that was tried.
SaveResult missingFolder(const std::string& folder)
{
    std::string path = withoutSeparator(folder);
    int whyUnmade = 0;
    for (;;) {
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                return {.fault = SaveFault::NotAFolder, .error = 0, .where = path};
            return {.fault = SaveFault::FolderMissing, .error = whyUnmade};
        }
        if (const auto unmade = unmadeFolders().find(path); unmade != unmadeFolders().end() && whyUnmade == 0)
            whyUnmade = unmade->second;
        const std::string outer = folderOf(path);
        if (outer == path || path.empty())
            return {.fault = SaveFault::FolderMissing, .error = whyUnmade};
        path = outer;
    }
}

/// Why the system said EPERM where no permission was missing: the file or its folder is marked immutable or
/// append-only, which the permissions do not show. Else the system's own error.
SaveResult refusal(int folder, const std::string& folderPath, const std::string& name, int error)
{
    const auto markOf = [error](int at, const char* path, int flags) -> std::optional<SaveFault> {
        struct statx status {};
        if (error != EPERM || ::statx(at, path, flags | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &status) != 0)
            return std::nullopt;
        if ((status.stx_attributes & status.stx_attributes_mask & STATX_ATTR_IMMUTABLE) != 0)
            return SaveFault::Immutable;
        if ((status.stx_attributes & status.stx_attributes_mask & STATX_ATTR_APPEND) != 0)
            return SaveFault::AppendOnly;
        return std::nullopt;
    };
    if (const auto mark = markOf(folder, name.c_str(), 0))
        return {.fault = *mark, .error = error};
    if (const auto mark = markOf(folder, "", AT_EMPTY_PATH))
        return {.fault = *mark, .error = error, .where = withoutSeparator(folderPath)};
    return {SaveFault::System, error};
}

/// The file that a save replaces: the path itself, or the file that a link there leads to within its own folder.
struct Target {
    std::string path;
    bool exists = false;
    mode_t permissions = 0;
    SaveResult fault;
};

Target targetOf(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return {.path = path, .exists = false, .permissions = 0, .fault = {}};
        return {.path = path, .exists = false, .permissions = 0, .fault = {SaveFault::System, errno}};
    }

    std::string file = path;
    if (S_ISLNK(status.st_mode)) {
        const auto real = realPath(path);
        if (!real) {
            const SaveResult fault = errno == ELOOP ? SaveResult{SaveFault::LinkLoop}
                : errno == ENOENT                   ? SaveResult{SaveFault::LinkToNothing}
                                                    : SaveResult{SaveFault::System, errno};
            return {.path = path, .exists = false, .permissions = 0, .fault = fault};
        }
        const auto home = realPath(folderOf(path));
        if (!home || !real->starts_with(withSeparator(*home)))
            return {.path = path, .exists = false, .permissions = 0, .fault = {SaveFault::LinkOutside}};
        file = *real;
        if (::stat(file.c_str(), &status) != 0)
            return {.path = path, .exists = false, .permissions = 0, .fault = {SaveFault::System, errno}};
    }
    // The superuser could replace a device too, or a file that nobody is meant to write.
    if (!S_ISREG(status.st_mode))
        return {.path = file, .exists = true, .permissions = 0, .fault = {SaveFault::NotRegular}};
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return {.path = file, .exists = true, .permissions = 0, .fault = {SaveFault::WriteProtected}};
    return {.path = file, .exists = true, .permissions = status.st_mode & 07777, .fault = {}};
}

std::string asideCandidate(const std::string& name, std::string_view why, int number)
{
    return name + '.' + std::string(why) + (number == 1 ? std::string() : '-' + std::to_string(number));
}

/// The old file, kept under its name aside before the new one takes its place, and how.
struct Aside {
    std::string name;
    /// A second name of the same file, which leaves the file where it is; else it was renamed.
    bool isLinked = false;
    int error = 0;
    /// Whether all the names aside are taken, so that nothing was kept.
    bool isFull = false;
};

SaveResult tooManyKeptAside(const std::string& folderPath, const std::string& name, std::string_view why)
{
    return {SaveFault::TooManyKeptAside, 0, withSeparator(folderPath) + asideCandidate(name, why, kMostKeptAside)};
}

/// A file is given a second name where the system can, so that it is never without its own; what is no file is
/// renamed. A name that is taken is never replaced.
Aside keepAside(int folder, const std::string& name, std::string_view why, bool isFile)
{
    for (int number = 1;; ++number) {
        if (number > kMostKeptAside)
            return {.name = {}, .isLinked = false, .error = 0, .isFull = true};
        const std::string aside = asideCandidate(name, why, number);
        if (isFile && ::linkat(folder, name.c_str(), folder, aside.c_str(), 0) == 0)
            return {.name = aside, .isLinked = true, .error = 0};
        if (isFile && errno == EEXIST)
            continue;
        if (isFile && errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS)
            return {.name = {}, .isLinked = false, .error = errno};
        if (::renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0)
            return {.name = aside, .isLinked = false, .error = 0};
        if (errno != EEXIST)
            return {.name = {}, .isLinked = false, .error = errno};
    }
}

bool isNoFileToReplace(SaveFault fault)
{
    return fault == SaveFault::NotRegular || fault == SaveFault::LinkLoop || fault == SaveFault::LinkToNothing
        || fault == SaveFault::LinkOutside;
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Why nothing may be saved at the path, whatever stands there.
SaveResult placeFault(const std::string& path)
{
    if (path.empty())
        return {SaveFault::NoPath};
    if (isInRefusedFolder(path))
        return {SaveFault::KeptOut};
    if (const auto moved = movedFolderOf(path))
        return {.fault = SaveFault::FolderMoved, .error = 0, .where = *moved};
    if (!isFolderWhereItBelongs(path))
        return {SaveFault::FolderOutside};
    return {};
}

SaveResult save(const std::string& path, std::string_view contents, std::string_view keepAsideAs)
{
    if (SaveResult refused = placeFault(path); !refused)
        return refused;
    Target target = targetOf(path);
    if (target.fault.fault == SaveFault::System && target.fault.error == ENOTDIR)
        return missingFolder(folderOf(path));
    // What stands in the file's place, and is no file to replace, is itself what is kept aside.
    const bool isNoFile = !keepAsideAs.empty() && isNoFileToReplace(target.fault.fault);
    if (isNoFile)
        target = {.path = path, .exists = true, .permissions = 0, .fault = {}};
    if (target.fault.fault != SaveFault::None)
        return target.fault;

    // Held by its place alone, so that a folder that lets this program write in it but not list it takes the save.
    const Descriptor folder(openKept(folderOf(target.path), O_PATH | O_DIRECTORY));
    if (folder.get() < 0 && (errno == ENOENT || errno == ENOTDIR))
        return missingFolder(folderOf(target.path));
    if (folder.get() < 0)
        return errno == EXDEV ? SaveResult{SaveFault::FolderOutside} : SaveResult{SaveFault::System, errno};
    // Looked at again as it was opened: a link on its way that another program swapped since leads no save out.
    if (!isOpenedWhereItBelongs(path, folder.get()))
        return {SaveFault::FolderOutside};
    const std::string name = nameOf(target.path);
    removeLeftovers(folder.get(), name);

    const NewFile created = createTemporary(folder.get(), name, target.exists && !isNoFile ? S_IRUSR | S_IWUSR : 0666);
    if (created.descriptor < 0)
        return refusal(folder.get(), folderOf(target.path), name, created.error);
    const std::string& temporary = created.name;
    const int descriptor = created.descriptor;
    Descriptor file(descriptor);
    const auto fail = [&](int error) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return refusal(folder.get(), folderOf(target.path), name, error);
    };
    if (!writeAll(file.get(), contents))
        return fail(errno);
    if (target.exists && !isNoFile && ::fchmod(file.get(), target.permissions) != 0)
        return fail(errno);
    // A failure to write out the last bytes is told only here.
    if (::fsync(file.get()) != 0 || !file.close())
        return fail(errno);
    if (beforeReplacing())
        beforeReplacing()(path);
    Aside aside;
    if (!keepAsideAs.empty() && target.exists) {
        aside = keepAside(folder.get(), name, keepAsideAs, !isNoFile);
        if (aside.isFull) {
            ::unlinkat(folder.get(), temporary.c_str(), 0);
            return tooManyKeptAside(folderOf(target.path), name, keepAsideAs);
        }
        if (aside.name.empty())
            return fail(aside.error);
    }
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        const int error = errno;
        if (aside.isLinked)
            ::unlinkat(folder.get(), aside.name.c_str(), 0);
        else if (!aside.name.empty())
            ::renameat2(folder.get(), aside.name.c_str(), folder.get(), name.c_str(), RENAME_NOREPLACE);
        return fail(error);
    }
    SaveResult saved;
    if (!aside.name.empty())
        saved.keptAs = withSeparator(folderOf(target.path)) + aside.name;
    return saved;
}

/// The fault of the last save of each file that failed.
std::map<std::string, std::pair<SaveFault, int>>& lastFaults()
{
    static std::map<std::string, std::pair<SaveFault, int>> faults;
    return faults;
}

/// Notes whether the last save of the file failed for the same reason.
SaveResult remembered(const std::string& path, SaveResult result)
{
    auto& faults = lastFaults();
    if (result) {
        faults.erase(path);
        return result;
    }
    result = withReach(path, std::move(result));
    // A folder that may not be looked into keeps out the saves as it keeps out the reads: its one line tells both.
    const bool isPermissions = result.fault == SaveFault::OutOfReach
        || (result.fault == SaveFault::System && (result.error == EACCES || result.error == EPERM));
    if (const auto outOfReach = isPermissions ? folderOutOfReach(folderOf(path)) : std::nullopt) {
        tellFolderKeptOut(*outOfReach);
        result.isRepeated = true;
        return result;
    }
    const std::pair fault(result.fault, result.error);
    const auto [last, isNew] = faults.try_emplace(path, fault);
    result.isRepeated = !isNew && last->second == fault;
    last->second = fault;
    return result;
}

/// Whether the folder, a link that leads to nothing, would lead out of the folder that it is kept in (keepLinksIn).
bool leadsOutOfItsFolder(const std::string& folder)
{
    const auto confinement = confinementOf(withSeparator(folder));
    if (!confinement || !isLink(folder))
        return false;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(folder.c_str(), target.data(), target.size());
    if (length <= 0)
        return false;
    target.resize(static_cast<std::size_t>(length));
    std::string lead = lexicallyNormal(target.starts_with('/') ? target : withSeparator(folderOf(folder)) + target);
    // Where the part of its way that is there lies says where the rest would.
    std::string rest;
    for (;;) {
        if (const auto real = realPath(lead))
            return !isWithinFolder(withSeparator(*real) + rest, *confinement);
        const std::string outer = folderOf(lead);
        if (outer == lead || outer.empty())
            return true;
        rest = nameOf(lead) + '/' + rest;
        lead = outer;
    }
}

/// Why the system would not make or show the folder: one on its way out of reach, or its own error.
SaveResult unmade(const std::string& folder, int error)
{
    if (const auto outOfReach = error == EACCES ? folderOutOfReach(folderOf(folder)) : std::nullopt)
        return {.fault = SaveFault::OutOfReach, .error = 0, .where = *outOfReach};
    return {.fault = SaveFault::System, .error = error};
}

} // namespace

SaveResult makeFolder(const std::string& path)
{
    const std::string folder = withoutSeparator(path);
    // Not made again where the user took it away, nor in one that stands there now.
    if (const auto moved = movedFolderOf(withSeparator(folder)))
        return {.fault = SaveFault::FolderMoved, .error = 0, .where = *moved};
    std::string made;
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = folder.find('/', at + 1);
        made = folder.substr(0, at);
        if (made.empty() || ::mkdir(made.c_str(), 0777) == 0 || errno == EEXIST)
            continue;
        const int error = errno;
        // A part that the system will not show is taken for one that is there; its inner folders tell the rest.
        if (error == EACCES && ::access(made.c_str(), F_OK) == 0)
            continue;
        if (error == ENOTDIR)
            return missingFolder(made);
        if (error == ENOENT && leadsOutOfItsFolder(folderOf(made)))
            return {SaveFault::FolderOutside};
        const SaveResult refused = unmade(made, error);
        if (refused.fault == SaveFault::System)
            unmadeFolders()[folder] = error;
        return refused;
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        const int error = errno;
        return error == ENOENT && leadsOutOfItsFolder(folder) ? SaveResult{SaveFault::FolderOutside}
                                                              : unmade(folder, error);
    }
    if (!S_ISDIR(status.st_mode))
        return {.fault = SaveFault::NotAFolder, .error = 0, .where = folder};
    // A link to a folder outside is there, but nothing is saved through it.
    if (!isFolderWhereItBelongs(withSeparator(folder) + "."))
        return {SaveFault::FolderOutside};
    unmadeFolders().erase(folder);
    return {};
}

SaveResult saveFile(const std::string& path, std::string_view contents)
{
    return saveFile(path, contents, {});
}

SaveResult saveFile(const std::string& path, std::string_view contents, std::string_view keepAsideAs)
{
    return remembered(path, save(path, contents, keepAsideAs));
}

SaveResult refuseToSave(const std::string& path, std::string why)
{
    return remembered(path, {.fault = SaveFault::Unreadable, .error = 0, .where = std::move(why)});
}

SaveResult keepFileAside(const std::string& path, std::string_view why)
{
    if (SaveResult refused = placeFault(path); !refused)
        return refused;
    const Descriptor folder(openKept(folderOf(path), O_PATH | O_DIRECTORY));
    if (folder.get() < 0 && (errno == ENOENT || errno == ENOTDIR))
        return missingFolder(folderOf(path));
    if (folder.get() < 0)
        return errno == EXDEV ? SaveResult{SaveFault::FolderOutside} : SaveResult{SaveFault::System, errno};
    if (!isOpenedWhereItBelongs(path, folder.get()))
        return {SaveFault::FolderOutside};
    const Aside aside = keepAside(folder.get(), nameOf(path), why, false);
    if (aside.isFull)
        return tooManyKeptAside(folderOf(path), nameOf(path), why);
    if (aside.name.empty())
        return refusal(folder.get(), folderOf(path), nameOf(path), aside.error);
    SaveResult kept;
    kept.keptAs = withSeparator(folderOf(path)) + aside.name;
    return kept;
}

SaveResult removeFile(const std::string& path)
{
    if (SaveResult refused = placeFault(path); !refused)
        return refused;
    const Descriptor folder(openKept(folderOf(path), O_PATH | O_DIRECTORY));
    if (folder.get() < 0)
        return errno == EXDEV ? SaveResult{SaveFault::FolderOutside} : SaveResult{SaveFault::System, errno};
    if (!isOpenedWhereItBelongs(path, folder.get()))
        return {SaveFault::FolderOutside};
    if (::unlinkat(folder.get(), nameOf(path).c_str(), 0) != 0)
        return refusal(folder.get(), folderOf(path), nameOf(path), errno);
    return {};
}

Handle whileSavingFiles(std::function<void(const std::string& path)> call)
{
    beforeReplacing() = std::move(call);
    return Handle([] { beforeReplacing() = nullptr; });
}

bool replaceFile(const std::string& path, std::string_view contents)
{
    return static_cast<bool>(saveFile(path, contents));
}

std::string keepingRefusal(const std::string& path, std::string_view keepAsideAs)
{
    if (std::string refusal = savesRefusal(path); !refusal.empty())
        return refusal;
    const SaveResult fault = targetOf(path).fault;
    if (fault.fault == SaveFault::WriteProtected)
        return fault.reason();
    const bool isFull = !keepAsideAs.empty() && asideName(path, keepAsideAs).empty();
    return isFull ? tooManyKeptAside(folderOf(path), nameOf(path), keepAsideAs).reason() : std::string();
}

std::string asideName(const std::string& path, std::string_view why)
{
    for (int number = 1; number <= kMostKeptAside; ++number) {
        std::string aside = asideCandidate(path, why, number);
        struct stat status {};
        if (::lstat(aside.c_str(), &status) != 0)
            return aside;
    }
    return {};
}

} // namespace Tavon::Ardenix::Platform
